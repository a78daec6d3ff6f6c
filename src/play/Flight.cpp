/*
 * Builds each flight as a tween sequence: one or two legs relative to the start, then a leg to the
 * target, then the callback. The x and y axes are separate tweens with different easings, which
 * bends the path into a curve. The opening legs use local coordinates and the landing uses world
 * ones, so the start and the target may have different parents. The sequences run by themselves;
 * callers may drop the returned handle, as GameCoin does.
 */
#include "play/Flight.h"

#include <array>
#include <utility>

#include "core/GamePosController.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace rusket::flight {

namespace {

using rk::Ease;
using rk::Tween;

float Spread(rk::Component& owner, float min, float max) {
  return owner.GetEngine().GetRandom().Range(min, max);
}

// The last leg of most shapes: world x and y to the target together.
void AppendLanding(Tween& s, rk::GameObject& go, const glm::vec3& endPos, float duration) {
  // Join runs the x move beside the y move just appended, so both end together; a second Append
  // would make the object turn a corner. The target's z is not used.
  s.Append(Tween::MoveY(go, endPos.y, duration).SetEase(Ease::InSine))
      .Join(Tween::MoveX(go, endPos.x, duration).SetEase(Ease::InSine));
}

Tween Finish(Tween s, Done done) {
  s.OnComplete(std::move(done));
  return s;
}

}  // namespace

Tween BeltJump(rk::Component& owner, const glm::vec3& endPos, Done done) {
  rk::GameObject& go = owner.GetGameObject();
  const glm::vec3 p0 = go.LocalPosition();
  // Drawn once into a local, so later legs can refer to the same offset and the order of random
  // draws stays fixed.
  const float dx = Spread(owner, -30.f, 30.f);
  Tween s = Tween::Sequence(&owner);
  s.Append(Tween::LocalMoveY(go, p0.y + 100.f, 0.3f).SetEase(Ease::OutSine))
      .Join(Tween::LocalMoveX(go, p0.x + dx, 0.3f).SetEase(Ease::InSine))
      .Append(Tween::LocalMoveY(go, p0.y + 80.f, 0.1f).SetEase(Ease::InSine));
  // The legs last 0.3 + 0.1 + 0.2 = 0.6 s.
  AppendLanding(s, go, endPos, 0.2f);
  return Finish(s, std::move(done));
}

Tween BotCoin(rk::Component& owner, const glm::vec3& endPos, Done done) {
  rk::GameObject& go = owner.GetGameObject();
  const glm::vec3 p0 = go.LocalPosition();
  const float dy = Spread(owner, -100.f, 50.f);
  const float dx = Spread(owner, 50.f, 150.f);
  Tween s = Tween::Sequence(&owner);
  // The second leg goes back to half the offset: with dy -100 and dx 150 the coin swings to (-100
  // down, 150 right), then to (-50, 75), and flies to the target from there.
  s.Append(Tween::LocalMoveY(go, p0.y + dy, 0.4f).SetEase(Ease::InSine))
      .Join(Tween::LocalMoveX(go, p0.x + dx, 0.4f).SetEase(Ease::OutSine))
      .Append(Tween::LocalMoveY(go, p0.y + dy / 2.f, 0.2f).SetEase(Ease::OutSine))
      .Join(Tween::LocalMoveX(go, p0.x + dx / 2.f, 0.2f).SetEase(Ease::InSine));
  AppendLanding(s, go, endPos, 0.3f);
  return Finish(s, std::move(done));
}

Tween CenterCoin(rk::Component& owner, const glm::vec3& endPos, Done done) {
  rk::GameObject& go = owner.GetGameObject();
  const glm::vec3 p0 = go.LocalPosition();
  const float dx = Spread(owner, -100.f, 100.f);
  const float dy = Spread(owner, -100.f, 100.f);
  Tween s = Tween::Sequence(&owner);
  s.Append(Tween::LocalMoveX(go, p0.x + dx, 0.5f).SetEase(Ease::OutSine))
      .Join(Tween::LocalMoveY(go, p0.y + dy, 0.5f).SetEase(Ease::OutSine));
  AppendLanding(s, go, endPos, 0.3f);
  return Finish(s, std::move(done));
}

Tween Direct(rk::Component& owner, const glm::vec3& endPos, Done done) {
  const std::array<glm::vec3, 1> points{endPos};
  Tween t = Tween::Path(owner.GetGameObject(), points, 0.2f).SetEase(Ease::InOutCirc);
  return Finish(t, std::move(done));
}

Tween Drop(rk::Component& owner, Done done) {
  rk::GameObject& go = owner.GetGameObject();
  const glm::vec3 p0 = go.LocalPosition();
  const float x1 = Spread(owner, -200.f, 200.f);
  // The lower edge of the design area stands in when the botCenter marker is not there.
  float bottom = rk::Camera::DesignToWorld({0.f, rk::Camera::kDesignHeight}).y;
  if (const GamePosController* marks = GamePosController::Instance(); marks && marks->botCenter)
    bottom = marks->botCenter->Position().y;
  // The drift is outside the sequence and lasts 0.7 s, the same as the rise of 0.2 s and fall of
  // 0.5 s, so the sideways motion ends as the callback comes.
  Tween::LocalMoveX(go, x1, 0.7f).SetEase(Ease::InSine);
  Tween s = Tween::Sequence(&owner);
  s.Append(Tween::LocalMoveY(go, p0.y + 50.f, 0.2f).SetEase(Ease::OutSine))
      .Append(Tween::MoveY(go, bottom, 0.5f).SetEase(Ease::InSine));
  return Finish(s, std::move(done));
}

Tween TopRuby(rk::Component& owner, const glm::vec3& endPos, Done done) {
  rk::GameObject& go = owner.GetGameObject();
  const glm::vec3 p0 = go.LocalPosition();
  const float dy = Spread(owner, -100.f, 100.f);
  const float dx = Spread(owner, -150.f, 150.f);
  Tween s = Tween::Sequence(&owner);
  // The second y leg crosses to the other side of the start: a dy of 80 goes to 80 above, then 40
  // below. x holds its offset meanwhile.
  s.Append(Tween::LocalMoveY(go, p0.y + dy, 0.4f).SetEase(Ease::InSine))
      .Join(Tween::LocalMoveX(go, p0.x + dx, 0.4f).SetEase(Ease::OutSine))
      .Append(Tween::LocalMoveY(go, p0.y - dy / 2.f, 0.2f).SetEase(Ease::OutSine));
  AppendLanding(s, go, endPos, 0.3f);
  return Finish(s, std::move(done));
}

}  // namespace rusket::flight
