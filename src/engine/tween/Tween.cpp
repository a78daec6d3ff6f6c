/*
 * Builds tweens and steers them through handles, while TweenManager stores and plays them. A
 * factory picks the manager of the owner's engine, has it make a slot of some kind, and fills in
 * the TweenData with binding, target and keys. Later calls look that data up again by slot and
 * generation, so a stale handle finds nothing and does nothing. Settings write to the data
 * directly; kill, rewind, restart and adding children go through the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace rk {

using detail::kMaxKeys;
using detail::kNoSlot;
using detail::TweenData;
using detail::TweenKind;
using detail::TweenProp;

namespace {

TweenManager& ManagerOf(const GameObject& go) { return TweenManager::Of(go.GetEngine()); }
TweenManager& CurrentManager() { return TweenManager::Of(Engine::Current()); }

// Tweens on an object run in that object's engine.
TweenManager& ManagerFor(const Object* owner) {
  // A null owner fails both casts and falls through to the current engine, as does an object that
  // is neither a GameObject nor a Component.
  if (const auto* go = dynamic_cast<const GameObject*>(owner)) return ManagerOf(*go);
  if (const auto* c = dynamic_cast<const Component*>(owner)) return TweenManager::Of(c->GetEngine());
  return CurrentManager();
}

// `axes` is a bit mask of the components to drive: 1 is x, 2 is y, 7 is x, y and z. Colour tweens
// use 8 for alpha and 15 for all four channels.
void Bind(TweenData& t, GameObject& go, TweenProp prop, bool world, std::uint8_t axes) {
  t.go = &go;
  t.key = &go;
  t.life = go.Life();
  t.prop = prop;
  t.world = world;
  t.axes = axes;
}

void BindOwner(TweenData& t, const Object* owner) {
  // Without an owner the tween keeps the key and life it was made with, so no object's end stops
  // it.
  if (!owner) return;
  t.key = owner;
  t.life = owner->Life();
}

// Key end times: later swings last longer, as a struck spring slows down.
int SwingCount(TweenData& t, float duration, int vibrato) {
  // Vibrato is swings per second: 10 over 0.5 s gives 5. At least two are needed, one to swing out
  // and one to come back to rest, even for a zero duration.
  const int count =
      std::clamp(static_cast<int>(static_cast<float>(vibrato) * duration), 2, static_cast<int>(kMaxKeys));
  float sum = 0.f;
  for (int i = 0; i < count; ++i) sum += static_cast<float>(i + 1);
  float end = 0.f;
  for (int i = 0; i < count; ++i) {
    // Swing i takes i + 1 parts of the sum. Five swings have a sum of 15 and end at about 0.07,
    // 0.2, 0.4, 0.67 and 1 of the duration.
    end += static_cast<float>(i + 1) / sum;
    t.keyEnd[i] = end;
  }
  // The additions above may round to just off 1; the last key has to end exactly with the tween.
  t.keyEnd[count - 1] = 1.f;
  t.keyCount = static_cast<std::uint8_t>(count);
  return count;
}

// Shortens v to `max` but never lengthens it; a zero vector comes back as it is, without a
// division by zero.
glm::vec3 ClampLength(const glm::vec3& v, float max) {
  const float len = glm::length(v);
  return len > max && len > 0.f ? v * (max / len) : v;
}

}  // namespace

Tween::Tween(TweenManager& manager, std::uint32_t slot, std::uint32_t generation)
    : manager_(&manager), slot_(slot), generation_(generation) {}

// Looks the tween up on every call instead of keeping a pointer, since the tween may have ended in
// between. Callers must handle null.
TweenData* Tween::Data() const {
  TweenManager* m = manager_.Get();
  return m ? m->Get(slot_, generation_) : nullptr;
}

// Null also for a tween inside a sequence, which makes the control calls and SetDelay do nothing
// there: its timing belongs to the sequence.
TweenData* Tween::TopLevel() const {
  TweenData* t = Data();
  return t && t->parent == kNoSlot ? t : nullptr;
}

bool Tween::IsActive() const { return Data() != nullptr; }
bool Tween::IsPlaying() const {
  const TweenData* t = Data();
  return t && t->playing && !t->completed;
}
bool Tween::IsComplete() const {
  const TweenData* t = Data();
  return t && t->completed;
}
float Tween::Duration() const {
  const TweenData* t = Data();
  return t ? t->duration : 0.f;
}
float Tween::Elapsed() const {
  const TweenData* t = Data();
  return t ? t->position : 0.f;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* t = Data()) t->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Fixed once the tween has started, like loops and relative; a negative delay counts as none.
  if (TweenData* t = TopLevel(); t && !t->started) t->delay = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenData* t = Data(); t && !t->started) {
    // Any negative count means endless, and 0 becomes 1, so a tween plays at least once.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = type;
  }
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (TweenData* t = Data(); t && !t->started) t->relative = relative;
  return *this;
}
Tween& Tween::SetUpdate(bool independent) {
  if (TweenData* t = Data()) t->independent = independent;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenData* t = Data()) t->autoKill = autoKill;
  return *this;
}
// Each event holds one function: a second call replaces the first, here and in the callback
// setters below.
Tween& Tween::OnStart(std::function<void()> fn) {
  if (TweenData* t = Data()) t->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (TweenData* t = Data()) t->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (TweenData* t = Data()) t->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (TweenData* t = Data()) t->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (TweenData* t = Data()) t->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  // A non-null TopLevel() also proves that the manager is alive, so manager_ can be used without
  // another check.
  if (TopLevel()) manager_->KillSlot(slot_, complete);
}
void Tween::Rewind() {
  if (TopLevel()) manager_->RewindSlot(slot_);
}
void Tween::Restart() {
  if (TopLevel()) manager_->RestartSlot(slot_);
}
void Tween::Complete() {
  TweenData* t = TopLevel();
  // An endless tween has no end to jump to, and a completed one must not run its callbacks twice.
  if (!t || t->loops < 0 || t->completed) return;
  if (t->autoKill) {
    manager_->KillSlot(slot_, true);
  } else {
    // With auto-kill off the slot is kept: the tween is rendered at its full duration in place and
    // can be restarted later.
    t->playing = true;
    manager_->Render(slot_, manager_->FullDuration(*t));
  }
}
void Tween::Pause() {
  if (TweenData* t = TopLevel()) t->playing = false;
}
void Tween::Play() {
  // A completed tween does not resume from here; it needs Restart or Rewind first.
  if (TweenData* t = TopLevel(); t && !t->completed) t->playing = true;
}

Tween& Tween::Append(Tween child) {
  TweenData* s = TopLevel();
  // Both handles must be top-level and of the same manager, because children are linked by slot
  // number, which means nothing in another manager. Otherwise the call is ignored.
  if (!s || !child.TopLevel() || child.manager_.Get() != manager_.Get()) return *this;
  // Read before AddChild, which may lengthen the sequence. If it is 0.3 s long now, the child
  // starts at 0.3, and so does a Join that follows.
  const float at = s->duration;
  manager_->AddChild(slot_, child.slot_, at);
  // lastStart moves only if the manager really took the child; otherwise Join would line up with
  // an item that is not there.
  if (child.Data()->parent == slot_) s->lastStart = at;
  return *this;
}
Tween& Tween::Join(Tween child) {
  if (TweenData* s = TopLevel(); s && child.TopLevel() && child.manager_.Get() == manager_.Get())
    manager_->AddChild(slot_, child.slot_, s->lastStart);
  return *this;
}
Tween& Tween::Insert(float at, Tween child) {
  if (TopLevel() && child.TopLevel() && child.manager_.Get() == manager_.Get())
    manager_->AddChild(slot_, child.slot_, at);
  return *this;
}
Tween& Tween::AppendInterval(float seconds) {
  // The kind check keeps this from stretching an ordinary tween. lastStart stays put, so a Join
  // after an interval still starts with the last appended item, not after the gap.
  if (TweenData* s = TopLevel(); s && s->kind == TweenKind::Sequence) s->duration += std::max(0.f, seconds);
  return *this;
}
Tween& Tween::AppendCallback(std::function<void()> fn) {
  if (TweenData* s = TopLevel()) InsertCallback(s->duration, std::move(fn));
  return *this;
}
Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
  if (!TopLevel()) return *this;
  // A callback is a child tween of zero length whose completion runs `fn`, so it is ordered and
  // timed like any other item.
  Tween call = manager_->Make(TweenKind::Callback, 0.f);
  call.Data()->onComplete = std::move(fn);
  manager_->AddChild(slot_, call.slot_, at);
  return *this;
}

// ---- factories

Tween Tween::LocalMoveX(GameObject& go, float x, float duration) {
  // The zeros are fillers: mask 1 names x alone as the axis to drive.
  return MakeTransform(go, TweenKind::Move, TweenProp::Position, false, 1, {x, 0.f, 0.f}, duration);
}
Tween Tween::LocalMoveY(GameObject& go, float y, float duration) {
  return MakeTransform(go, TweenKind::Move, TweenProp::Position, false, 2, {0.f, y, 0.f}, duration);
}
Tween Tween::LocalMove(GameObject& go, const glm::vec3& to, float duration) {
  return MakeTransform(go, TweenKind::Move, TweenProp::Position, false, 7, to, duration);
}
Tween Tween::MoveX(GameObject& go, float x, float duration) {
  return MakeTransform(go, TweenKind::Move, TweenProp::Position, true, 1, {x, 0.f, 0.f}, duration);
}
Tween Tween::MoveY(GameObject& go, float y, float duration) {
  return MakeTransform(go, TweenKind::Move, TweenProp::Position, true, 2, {0.f, y, 0.f}, duration);
}
Tween Tween::Move(GameObject& go, const glm::vec3& to, float duration) {
  return MakeTransform(go, TweenKind::Move, TweenProp::Position, true, 7, to, duration);
}
Tween Tween::Scale(GameObject& go, const glm::vec3& to, float duration) {
  return MakeTransform(go, TweenKind::Scale, TweenProp::Scale, false, 7, to, duration);
}
Tween Tween::Scale(GameObject& go, float to, float duration) { return Scale(go, glm::vec3(to), duration); }
Tween Tween::LocalRotate(GameObject& go, const glm::vec3& euler, float duration) {
  return MakeTransform(go, TweenKind::Rotate, TweenProp::Rotation, false, 7, euler, duration);
}

// Sets the target only. The start value is left open until the tween starts, so one queued in a
// sequence sets off from where the item before it stopped.
Tween Tween::MakeTransform(GameObject& go, TweenKind kind, TweenProp prop, bool world, std::uint8_t axes,
                           const glm::vec3& to, float duration) {
  TweenManager& m = ManagerOf(go);
  Tween tween = m.Make(kind, duration);
  TweenData& t = *tween.Data();
  Bind(t, go, prop, world, axes);
  t.to = glm::vec4(to, 0.f);
  return tween;
}

// Fills the keys with offsets that alternate in sign and shrink to zero. A punch of length 1 with
// 5 swings and elasticity 0.5 gives 1, -0.4, 0.6, -0.2, 0.
Tween Tween::MakePunch(GameObject& go, TweenProp prop, const glm::vec3& punch, float duration, int vibrato,
                       float elasticity) {
  TweenManager& m = ManagerOf(go);
  Tween tween = m.Make(TweenKind::Punch, duration);
  TweenData& t = *tween.Data();
  Bind(t, go, prop, false, 7);
  // At 0 the odd keys are zero, so the object returns to its start without passing it; at 1 it
  // swings back with the full remaining strength.
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  const int count = SwingCount(t, duration, vibrato);
  float strength = glm::length(punch);
  const float decay = strength / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // The last key is zero whatever strength is left, which brings the object back to its start
    // value.
    if (i == count - 1)
      t.keys[i] = glm::vec3(0.f);
    else if (i == 0)
      t.keys[i] = punch;
    else if (i % 2 == 1)
      t.keys[i] = -ClampLength(punch, strength * elasticity);
    else
      t.keys[i] = ClampLength(punch, strength);
    strength -= decay;
  }
  return tween;
}

Tween Tween::PunchScale(GameObject& go, const glm::vec3& punch, float duration, int vibrato,
                        float elasticity) {
  return MakePunch(go, TweenProp::Scale, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchPosition(GameObject& go, const glm::vec3& punch, float duration, int vibrato,
                           float elasticity) {
  return MakePunch(go, TweenProp::Position, punch, duration, vibrato, elasticity);
}

Tween Tween::ShakePosition(GameObject& go, float duration, const glm::vec3& strength, int vibrato,
                           float randomness) {
  TweenManager& m = ManagerOf(go);
  Tween tween = m.Make(TweenKind::Shake, duration);
  TweenData& t = *tween.Data();
  Bind(t, go, TweenProp::Position, false, 7);
  const int count = SwingCount(t, duration, vibrato);
  // Only x and y count; a z strength is ignored.
  const glm::vec2 plane(strength.x, strength.y);
  float magnitude = glm::length(plane);
  // Splits the strength between the axes: (3, 4) has magnitude 5 and shares 0.6 and 0.8, so the
  // first swing reaches at most 3 in x and 4 in y. Zero strength takes the other branch to avoid
  // dividing by zero.
  const glm::vec2 share = magnitude > 0.f ? glm::abs(plane) / magnitude : glm::vec2(0.f);
  const float decay = magnitude / static_cast<float>(count);
  Random& random = m.GetEngine().GetRandom();
  // The first direction is free. With randomness 0 each later swing reverses exactly, and the
  // shake stays on one line.
  float angle = random.Range(0.f, 360.f);
  for (int i = 0; i < count; ++i) {
    if (i == count - 1) {
      t.keys[i] = glm::vec3(0.f);
      break;
    }
    // Each swing heads roughly back the way it came, as a shaken thing does.
    if (i > 0) angle = angle - 180.f + random.Range(-randomness, randomness);
    const float rad = glm::radians(angle);
    t.keys[i] = glm::vec3(std::cos(rad) * magnitude * share.x, std::sin(rad) * magnitude * share.y, 0.f);
    // Fades in even steps: magnitude 5 over 5 swings gives 5, 4, 3, 2 and then the zero key.
    magnitude -= decay;
  }
  return tween;
}

Tween Tween::ShakePosition(GameObject& go, float duration, float strength, int vibrato, float randomness) {
  // Equal strengths keep the limit per axis: 10 becomes magnitude 14.1 with shares of 0.71, so x
  // and y each reach at most 10.
  return ShakePosition(go, duration, glm::vec3(strength, strength, 0.f), vibrato, randomness);
}

Tween Tween::MakePath(GameObject& go, std::span<const glm::vec3> points, float duration, bool world) {
  TweenManager& m = ManagerOf(go);
  Tween tween = m.Make(TweenKind::Path, duration);
  TweenData& t = *tween.Data();
  Bind(t, go, TweenProp::Position, world, 7);
  // One key is reserved for the start, and points past the limit are dropped. The points are
  // copied, so the caller's span need only last for this call.
  const std::size_t n = std::min(points.size(), kMaxKeys - 1);
  for (std::size_t i = 0; i < n; ++i) t.keys[i + 1] = points[i];
  t.keyCount = static_cast<std::uint8_t>(n + 1);  // keys[0], the start, is taken when it starts
  return tween;
}

Tween Tween::LocalPath(GameObject& go, std::span<const glm::vec3> points, float duration) {
  return MakePath(go, points, duration, false);
}
Tween Tween::Path(GameObject& go, std::span<const glm::vec3> points, float duration) {
  return MakePath(go, points, duration, true);
}

Tween Tween::FadeOf(const Object& owner, ColorTarget& target, float alpha, float duration) {
  Tween tween = ColorOf(owner, target, glm::vec4(0.f, 0.f, 0.f, alpha), duration);
  // Narrows the colour tween to alpha; the zero red, green and blue passed above are then not
  // applied.
  if (TweenData* t = tween.Data()) t->axes = 8;
  return tween;
}

// `owner` and `target` are two views of one widget: ColorTarget has no Life(), so the lifetime has
// to come from the Object side. Passing different objects would leave `target` unguarded.
Tween Tween::ColorOf(const Object& owner, ColorTarget& target, const glm::vec4& rgba, float duration) {
  TweenManager& m = ManagerFor(&owner);
  Tween tween = m.Make(TweenKind::Color, duration);
  TweenData& t = *tween.Data();
  BindOwner(t, &owner);
  t.color = &target;
  t.axes = 15;
  t.to = rgba;
  return tween;
}

Tween Tween::To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
  TweenManager& m = ManagerFor(owner);
  Tween tween = m.Make(TweenKind::Float, duration);
  TweenData& t = *tween.Data();
  BindOwner(t, owner);
  // No start value is stored; it comes from the getter once the tween starts. With a null owner,
  // whatever both functions capture must outlive the tween.
  t.getter = std::move(get);
  t.setter = std::move(set);
  t.to.x = to;
  return tween;
}

Tween Tween::Value(const Object* owner, float from, float to, float duration,
                   std::function<void(float)> set) {
  TweenManager& m = ManagerFor(owner);
  Tween tween = m.Make(TweenKind::Value, duration);
  TweenData& t = *tween.Data();
  BindOwner(t, owner);
  t.setter = std::move(set);
  // The start is given here, so this kind needs no getter.
  t.from.x = from;
  t.to.x = to;
  return tween;
}

Tween Tween::Sequence(const Object* owner) {
  TweenManager& m = ManagerFor(owner);
  // Begins with zero length and grows as items are added.
  Tween tween = m.Make(TweenKind::Sequence, 0.f);
  BindOwner(*tween.Data(), owner);
  return tween;
}

Tween Tween::DelayedCall(const Object* owner, float delay, std::function<void()> fn) {
  TweenManager& m = ManagerFor(owner);
  // A zero-length tween with no setter: it waits out the delay, completes at once and so runs
  // `fn`. Killing the handle earlier cancels the call, unless it is killed with `complete`.
  Tween tween = m.Make(TweenKind::Value, 0.f);
  TweenData& t = *tween.Data();
  BindOwner(t, owner);
  t.delay = std::max(0.f, delay);
  t.onComplete = std::move(fn);
  return tween;
}

int Tween::Kill(const Object& target, bool complete) {
  const bool bound = dynamic_cast<const GameObject*>(&target) || dynamic_cast<const Component*>(&target);
  // Other objects rely on the current engine, so without one there is nothing to search. Game
  // objects and components know their own engine and skip this check.
  if (!bound && !Engine::HasCurrent()) return 0;
  return ManagerFor(&target).Kill(target, complete);
}

}  // namespace rk
