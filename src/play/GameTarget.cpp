/*
 * Moves a belt target through its two motions, the slide in Update and the fall-off in PlayDrop,
 * with isPlay deciding whether it slides. Each motion ends in an event that TargetController
 * answers by returning the target to its pool, so Play has to undo what the last use left behind.
 */
#include "play/GameTarget.h"

#include <array>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace rusket {

std::string_view GameTarget::GetTypeToString(KIND kind) {
  // Indexed by the enum value, so the names must stay in the order of KIND.
  static constexpr std::array<std::string_view, 9> kTemplates{"BeltCoin",  "BeltCoin2",   "BeltCoin3",
                                                              "BeltCoin4", "BeltCat",     "BeltRuby",
                                                              "BeltBomb",  "BeltBooster", "BeltPoison"};
  const auto i = static_cast<std::size_t>(kind);
  return i < kTemplates.size() ? kTemplates[i] : std::string_view{};
}

void GameTarget::Play(KIND k, float s, std::int64_t power) {
  // A fall left over from the last use would otherwise keep moving the target and raise DROP for
  // it in mid-ride.
  StopDrop();
  kind = k;
  rk::GameObject& go = GetGameObject();
  glm::vec3 p = go.LocalPosition();
  p.x = static_cast<float>(startX);
  go.SetLocalPosition(p);
  go.SetActive(true);
  speed = s;
  coinPower = power;
  isPlay = true;
}

void GameTarget::PlayDrop() {
  isPlay = false;
  StopDrop();
  rk::GameObject& go = GetGameObject();
  rk::Random& random = GetEngine().GetRandom();
  const glm::vec3 from = go.LocalPosition();
  // Past x = 100 it falls 100 to 200 to the right, elsewhere as far to the left.
  const float dx = from.x > 100.f ? static_cast<float>(random.Range(100, 200)) : random.Range(-200.f, -100.f);
  dropX_ = rk::Tween::LocalMoveX(go, from.x + dx, 0.6f).SetEase(rk::Ease::InSine);
  dropY_ = rk::Tween::Sequence(this);
  dropY_.Append(rk::Tween::LocalMoveY(go, from.y + 100.f, 0.3f).SetEase(rk::Ease::OutSine))
      .Append(rk::Tween::LocalMoveY(go, from.y - 100.f, 0.3f).SetEase(rk::Ease::InSine))
      .AppendCallback([this] { EventManager::Broadcast(EVENT::DROP, this); });
}

void GameTarget::StopDrop() {
  dropX_.Kill();
  dropY_.Kill();
}

void GameTarget::Update() {
  if (!isPlay) return;
  rk::GameObject& go = GetGameObject();
  glm::vec3 p = go.LocalPosition();
  p.x += speed * Defines::timeScale();
  go.SetLocalPosition(p);
  if (p.x >= static_cast<float>(endX)) {
    // Cleared before the event, so FINISH is raised once per ride. The handler may pool the
    // target, so nothing touches it afterwards.
    isPlay = false;
    EventManager::Broadcast(EVENT::FINISH, this);
  }
}

}  // namespace rusket
