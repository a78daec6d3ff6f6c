/*
 * Advances pooled tweens and writes their values to game objects, colour targets or setters. Tick
 * moves each playing top-level tween forward through Render, which splits the time into a loop and
 * a local time; RenderLocal then eases it for Apply, or renders a sequence's children through
 * Render again. A tween is known by slot and generation, and Release raises the generation, so
 * older handles and `active_` entries stop matching. Callbacks run in the middle of this and may
 * kill tweens, so code that goes on after Fire must first check inUse and generation.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace rk {

using detail::kNoSlot;
using detail::TweenData;
using detail::TweenKind;
using detail::TweenProp;

namespace {

// Only positions heed `world`; scale and rotation are local either way. WriteProp makes the same
// choice, so the two must change together.
glm::vec3 ReadProp(const TweenData& t) {
  switch (t.prop) {
    case TweenProp::Scale:
      return t.go->LocalScale();
    case TweenProp::Rotation:
      return t.go->LocalEulerAngles();
    case TweenProp::Position:
      break;
  }
  return t.world ? t.go->Position() : t.go->LocalPosition();
}

void WriteProp(const TweenData& t, const glm::vec3& v) {
  switch (t.prop) {
    case TweenProp::Scale:
      t.go->SetLocalScale(v);
      return;
    case TweenProp::Rotation:
      t.go->SetLocalEulerAngles(v);
      return;
    case TweenProp::Position:
      break;
  }
  if (t.world)
    t.go->SetPosition(v);
  else
    t.go->SetLocalPosition(v);
}

// Punch and shake offsets: piecewise between keys, each piece easing out.
glm::vec3 KeyOffset(const TweenData& t, float progress) {
  glm::vec3 previous(0.f);
  float segmentStart = 0.f;
  for (std::size_t i = 0; i < t.keyCount; ++i) {
    // The last key also takes any progress beyond its end. With ends 0.25 and 1, progress 0.625
    // falls in the second piece at s = 0.5.
    if (progress <= t.keyEnd[i] || i + 1 == t.keyCount) {
      const float span = t.keyEnd[i] - segmentStart;
      const float s = span > 0.f ? std::clamp((progress - segmentStart) / span, 0.f, 1.f) : 1.f;
      return previous + (t.keys[i] - previous) * EaseValue(Ease::OutQuad, s);
    }
    previous = t.keys[i];
    segmentStart = t.keyEnd[i];
  }
  return glm::vec3(0.f);
}

// Gives the curve neighbours beyond both ends by mirroring: points at x = 1 and x = 4 get an extra
// one at x = -2. Needs at least two keys.
glm::vec3 PathControl(const TweenData& t, int i) {
  const int n = t.keyCount;
  if (i < 0) return 2.f * t.keys[0] - t.keys[1];
  if (i >= n) return 2.f * t.keys[n - 1] - t.keys[n - 2];
  return t.keys[i];
}

// Passes through the points themselves: u = 0 gives p1 and u = 1 gives p2, while p0 and p3 only
// bend the curve between them.
glm::vec3 CatmullRom(const TweenData& t, int segment, float u) {
  const glm::vec3 p0 = PathControl(t, segment - 1), p1 = PathControl(t, segment);
  const glm::vec3 p2 = PathControl(t, segment + 1), p3 = PathControl(t, segment + 2);
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

void BuildArc(TweenData& t) {
  const std::size_t samples = (t.keyCount - 1) * detail::kPathResolution + 1;
  t.arc[0] = 0.f;
  glm::vec3 last = t.keys[0];
  for (std::size_t s = 1; s < samples; ++s) {
    // Using s - 1 puts a shared sample at the end of the earlier segment: s = 10 is segment 0 at u
    // = 1, so the final sample needs no segment past the last.
    const int segment = static_cast<int>((s - 1) / detail::kPathResolution);
    const float u = static_cast<float>(s - segment * detail::kPathResolution) / detail::kPathResolution;
    const glm::vec3 p = CatmullRom(t, segment, u);
    t.arc[s] = t.arc[s - 1] + glm::length(p - last);
    last = p;
  }
}

// The point at `progress` of the path's length: even speed whatever the spacing of the points.
glm::vec3 PathPoint(const TweenData& t, float progress) {
  if (t.keyCount < 2) return t.keys[0];
  const std::size_t samples = (t.keyCount - 1) * detail::kPathResolution + 1;
  const float total = t.arc[samples - 1];
  progress = std::clamp(progress, 0.f, 1.f);
  if (total <= 0.f || progress >= 1.f) return t.keys[t.keyCount - 1];
  const float want = progress * total;
  // Finds the first sample beyond the wanted length, so k is the one before it. With lengths 0, 2,
  // 6 and want = 3, k = 1, frac = 0.25 and param = 0.125. Since arc[0] is 0 and want is below
  // total, k and k + 1 both stay in range.
  const auto it = std::upper_bound(t.arc.begin(), t.arc.begin() + static_cast<std::ptrdiff_t>(samples), want);
  const std::size_t k = static_cast<std::size_t>(it - t.arc.begin()) - 1;
  const float piece = t.arc[k + 1] - t.arc[k];
  const float frac = piece > 0.f ? (want - t.arc[k]) / piece : 0.f;
  const float param = (static_cast<float>(k) + frac) / detail::kPathResolution;
  // Rounding can lift param to the last point's index; the limit keeps the segment valid and lets
  // u reach 1 instead.
  const int segment = std::min(static_cast<int>(param), t.keyCount - 2);
  return CatmullRom(t, segment, param - static_cast<float>(segment));
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) { engine_.AddSystem(FramePhase::Tweens, *this); }

TweenManager::~TweenManager() { engine_.RemoveSystem(*this); }

Tween TweenManager::Make(TweenKind kind, float duration) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    // Each tween has its own heap block, so references held during a callback stay valid when the
    // callback makes tweens and `slots_` grows.
    slots_.push_back(std::make_unique<TweenData>());
  }
  TweenData& t = At(slot);
  t.inUse = true;
  t.kind = kind;
  t.duration = std::max(0.f, duration);
  active_.push_back({slot, t.generation});
  return Tween(*this, slot, t.generation);
}

TweenData* TweenManager::Get(std::uint32_t slot, std::uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  TweenData& t = At(slot);
  return t.inUse && t.generation == generation ? &t : nullptr;
}

// Frees a tween and its children. inUse is cleared first, so a nested call returns at once and
// Unlink on a child skips the list of a parent that is going away.
void TweenManager::Release(std::uint32_t slot) {
  TweenData& t = At(slot);
  if (!t.inUse) return;
  t.inUse = false;
  Unlink(slot);
  for (std::uint32_t c = t.firstChild; c != kNoSlot;) {
    const std::uint32_t next = At(c).nextSibling;
    if (At(c).parent == slot) Release(c);
    c = next;
  }
  // onKill is saved before the reset and run last, when the slot is already free, so it may make a
  // tween that takes this very slot. `t` must not be used after it.
  std::function<void()> onKill = std::move(t.onKill);
  const std::uint32_t generation = t.generation + 1;
  t = TweenData{};
  t.generation = generation;
  free_.push_back(slot);
  if (onKill) onKill();
}

void TweenManager::Unlink(std::uint32_t slot) {
  TweenData& t = At(slot);
  if (t.parent == kNoSlot) return;
  TweenData& seq = At(t.parent);
  if (seq.inUse) {
    if (t.prevSibling != kNoSlot)
      At(t.prevSibling).nextSibling = t.nextSibling;
    else
      seq.firstChild = t.nextSibling;
    if (t.nextSibling != kNoSlot)
      At(t.nextSibling).prevSibling = t.prevSibling;
    else
      seq.lastChild = t.prevSibling;
  }
  t.parent = t.prevSibling = t.nextSibling = kNoSlot;
}

void TweenManager::Fire(std::uint32_t slot, std::function<void()> TweenData::*which) {
  TweenData& t = At(slot);
  if (!(t.*which)) return;
  // The callback may kill this tween and reuse its slot: run a moved-out copy.
  const std::uint32_t generation = t.generation;
  // While the callback runs its field is empty, so a nested Fire of it does nothing. It is put
  // back only if the same tween is still there and the callback has not installed a replacement.
  std::function<void()> fn = std::move(t.*which);
  t.*which = nullptr;
  fn();
  if (t.inUse && t.generation == generation && !(t.*which)) t.*which = std::move(fn);
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. An endless
// tween counts as one loop.
float TweenManager::FullDuration(const TweenData& t) const {
  return t.delay + t.duration * static_cast<float>(std::max(t.loops, 1));
}

// One dead target anywhere below a sequence makes the whole sequence count as dead.
bool TweenManager::TargetsAlive(const TweenData& t) const {
  if (t.life && !t.life->alive) return false;
  for (std::uint32_t c = t.firstChild; c != kNoSlot; c = At(c).nextSibling)
    if (!TargetsAlive(At(c))) return false;
  return true;
}

// Runs when the delay has passed, not when the tween is made, so start values reflect what earlier
// tweens have done. A path's first key is replaced here, which is why its arc lengths can't be
// built sooner.
bool TweenManager::Startup(TweenData& t) {
  switch (t.kind) {
    case TweenKind::Move:
    case TweenKind::Scale:
    case TweenKind::Rotate: {
      t.from = glm::vec4(ReadProp(t), 0.f);
      if (t.relative) t.to += t.from;
      break;
    }
    case TweenKind::Punch:
    case TweenKind::Shake:
      t.from = glm::vec4(ReadProp(t), 0.f);
      break;
    case TweenKind::Path:
      t.keys[0] = ReadProp(t);
      BuildArc(t);
      break;
    case TweenKind::Color:
      t.from = t.color->GetTweenColor();
      if (t.relative) t.to += t.from;
      break;
    case TweenKind::Float:
      t.from.x = t.getter ? t.getter() : 0.f;
      if (t.relative) t.to.x += t.from.x;
      break;
    case TweenKind::Value:
    case TweenKind::Callback:
    case TweenKind::Sequence:
      break;
  }
  return true;
}

void TweenManager::Apply(TweenData& t, float progress, float eased, int increments) {
  // Incremental loops shift the range by whole steps: from 0 to 10, loop 2 at eased 0.5 gives 25.
  const glm::vec4 value = t.from + (t.to - t.from) * (eased + static_cast<float>(increments));
  switch (t.kind) {
    case TweenKind::Move:
    case TweenKind::Scale:
    case TweenKind::Rotate: {
      // Starts from the current value so that axes this tween doesn't drive keep what others wrote
      // to them.
      glm::vec3 v = ReadProp(t);
      for (int i = 0; i < 3; ++i)
        if (t.axes & (1u << i)) v[i] = value[i];
      WriteProp(t, v);
      return;
    }
    case TweenKind::Punch:
    case TweenKind::Shake:
      // Takes raw progress, since KeyOffset eases each piece itself.
      WriteProp(t, glm::vec3(t.from) + KeyOffset(t, progress));
      return;
    case TweenKind::Path:
      WriteProp(t, PathPoint(t, eased));
      return;
    case TweenKind::Color: {
      glm::vec4 c = t.color->GetTweenColor();
      for (int i = 0; i < 4; ++i)
        if (t.axes & (1u << i)) c[i] = value[i];
      t.color->SetTweenColor(c);
      return;
    }
    case TweenKind::Float:
    case TweenKind::Value:
      if (t.setter) t.setter(value.x);
      return;
    case TweenKind::Callback:
    case TweenKind::Sequence:
      return;
  }
}

bool TweenManager::Render(std::uint32_t slot, float position) {
  TweenData& t = At(slot);
  const std::uint32_t generation = t.generation;
  const auto alive = [&] { return t.inUse && t.generation == generation; };
  t.position = position;
  if (position < t.delay) return true;
  const float p = position - t.delay;
  if (!t.started) {
    t.started = Startup(t);
    Fire(slot, &TweenData::onStart);
    if (!alive()) return false;
  }
  const bool forever = t.loops < 0;
  const int lastLoop = std::max(t.loops, 1) - 1;
  int loop = 0;
  float local = 0.f;
  bool done = false;
  // A zero duration would divide by zero below, so a finite tween jumps straight to the end of its
  // last loop.
  if (t.duration <= 0.f) {
    loop = forever ? 0 : lastLoop;
    done = !forever;
  } else {
    loop = static_cast<int>(std::floor(p / t.duration));
    // With duration 2 and 3 loops, p = 5 is loop 2 at local 1, but p = 6 would be loop 3, so it is
    // held at the end of loop 2 and marked done.
    if (!forever && loop > lastLoop) {
      loop = lastLoop;
      local = t.duration;
      done = true;
    } else {
      local = p - static_cast<float>(loop) * t.duration;
    }
  }
  // A long frame may cross several loops. Each one is rendered at its end, so its callbacks and
  // final values aren't skipped; the last loop reports its step in the completion block instead.
  while (t.loopsDone < loop) {
    if (!RenderLocal(slot, t.loopsDone, t.duration)) return false;
    ++t.loopsDone;
    if (t.kind == TweenKind::Sequence) RewindChildren(t);
    Fire(slot, &TweenData::onStepComplete);
    if (!alive()) return false;
  }
  if (!RenderLocal(slot, loop, local)) return false;
  Fire(slot, &TweenData::onUpdate);
  if (!alive()) return false;
  if (done && !t.completed) {
    t.completed = true;
    t.playing = false;
    Fire(slot, &TweenData::onStepComplete);
    if (!alive()) return false;
    Fire(slot, &TweenData::onComplete);
    if (!alive()) return false;
    // A finished child stays in its sequence, which needs it again for the next loop.
    if (t.autoKill && t.parent == kNoSlot) {
      Release(slot);
      return false;
    }
  }
  return true;
}

bool TweenManager::RenderLocal(std::uint32_t slot, int loop, float local) {
  TweenData& t = At(slot);
  if (t.kind != TweenKind::Sequence) {
    const bool backwards = t.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = t.duration > 0.f ? local / t.duration : 1.f;
    // Mirrored before easing, so the way back retraces the same curve: progress 0.3 becomes 0.7.
    const float forward = backwards ? 1.f - progress : progress;
    Apply(t, forward, EaseValue(t.ease, forward), t.loopType == LoopType::Incremental ? loop : 0);
    return true;
  }
  // A sequence renders its children in the order they were added; each child takes its start
  // values when reached, so items appended one after another chain on the same property.
  const std::uint32_t generation = t.generation;
  for (std::uint32_t c = t.firstChild; c != kNoSlot;) {
    TweenData& child = At(c);
    if (child.parent != slot) break;
    std::uint32_t next = child.nextSibling;
    if (!child.completed && local >= child.startTime) {
      if (child.kind == TweenKind::Callback) {
        child.completed = true;
        Fire(c, &TweenData::onComplete);
      } else {
        // Capped so that a child passed in one long step lands exactly on its end: start 1, full
        // length 2, local 5 gives 2.
        Render(c, std::min(local - child.startTime, FullDuration(child)));
      }
      if (!t.inUse || t.generation != generation) return false;
      // Items appended meanwhile are reached in this pass; a child killed on its own has been
      // unlinked, so the pass goes on with what followed it.
      if (child.inUse && child.parent == slot) next = child.nextSibling;
    }
    c = next;
  }
  return true;
}

// Goes from last to first, so the earliest child's start value is written last. With 0 to 5
// followed by 5 to 9 on one property, it writes 5 and then 0.
void TweenManager::RewindChildren(TweenData& seq) {
  for (std::uint32_t c = seq.lastChild; c != kNoSlot; c = At(c).prevSibling) {
    TweenData& child = At(c);
    if (child.kind == TweenKind::Sequence)
      RewindChildren(child);
    else if (child.started && child.kind != TweenKind::Callback)
      Apply(child, 0.f, 0.f, 0);
    child.started = child.completed = false;
    child.loopsDone = 0;
    child.position = 0.f;
  }
}

void TweenManager::RewindSlot(std::uint32_t slot) {
  TweenData& t = At(slot);
  if (t.kind == TweenKind::Sequence)
    RewindChildren(t);
  else if (t.started && t.kind != TweenKind::Callback)
    Apply(t, 0.f, 0.f, 0);
  t.position = 0.f;
  t.started = t.completed = false;
  t.loopsDone = 0;
  t.playing = false;
  // With autoKill set, rewinding also frees the tween; RestartSlot switches the flag off around
  // this call to keep it.
  if (t.autoKill) Release(slot);
}

void TweenManager::RestartSlot(std::uint32_t slot) {
  TweenData& t = At(slot);
  const bool autoKill = t.autoKill;
  t.autoKill = false;
  RewindSlot(slot);
  t.autoKill = autoKill;
  t.playing = true;
}

void TweenManager::KillSlot(std::uint32_t slot, bool complete) {
  TweenData& t = At(slot);
  const std::uint32_t generation = t.generation;
  // An endless tween has no end to jump to, so it is released where it stands.
  if (complete && t.loops >= 0 && !t.completed) {
    t.autoKill = false;  // completing must not release it under our feet
    Render(slot, FullDuration(t));
  }
  if (t.inUse && t.generation == generation) Release(slot);
}

void TweenManager::AddChild(std::uint32_t seq, std::uint32_t child, float at) {
  TweenData& s = At(seq);
  TweenData& c = At(child);
  // Refused without notice: a sequence in itself, a parent that isn't a sequence, a child that
  // already has a parent or has started.
  if (seq == child || s.kind != TweenKind::Sequence || c.parent != kNoSlot || c.started) return;
  c.parent = seq;
  // The delay moves into the start time and is then cleared, or FullDuration would count it twice:
  // at 1 with delay 0.5 starts at 1.5.
  c.startTime = std::max(0.f, at) + c.delay;
  c.delay = 0.f;
  // An endless child would leave the sequence without a finite length.
  if (c.loops < 0) c.loops = 1;
  c.playing = true;
  c.prevSibling = s.lastChild;
  c.nextSibling = kNoSlot;
  if (s.lastChild != kNoSlot)
    At(s.lastChild).nextSibling = child;
  else
    s.firstChild = child;
  s.lastChild = child;
  s.duration = std::max(s.duration, c.startTime + FullDuration(c));
}

void TweenManager::Tick(Engine& /*engine*/, FramePhase /*phase*/) {
  const float scaled = Time::Delta() * timeFactor_;
  const float real = Time::UnscaledDelta() * timeFactor_;
  const auto stale = [this](const Entry& e) {
    const TweenData& t = At(e.slot);
    // A tween adopted by a sequence is dropped from `active_` too, since its parent now drives it.
    return !t.inUse || t.generation != e.generation || t.parent != kNoSlot;
  };
  const std::size_t count = active_.size();  // tweens made during this pass start next frame
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, because callbacks may add tweens and move the vector's storage.
    const Entry e = active_[i];
    if (stale(e)) continue;
    TweenData& t = At(e.slot);
    if (!t.playing) continue;
    if (!TargetsAlive(t)) {
      Release(e.slot);
      continue;
    }
    Render(e.slot, t.position + (t.independent ? real : scaled));
  }
  std::erase_if(active_, stale);
}

int TweenManager::Kill(const Object& target, bool complete) {
  int killed = 0;
  // The size is read again on each step, so tweens that callbacks add during the pass are checked
  // too. Children are passed over: only a top-level tween's own key counts.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const Entry e = active_[i];
    const TweenData& t = At(e.slot);
    if (!t.inUse || t.generation != e.generation || t.parent != kNoSlot || t.key != &target) continue;
    KillSlot(e.slot, complete);
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll() {
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const Entry e = active_[i];
    const TweenData& t = At(e.slot);
    if (t.inUse && t.generation == e.generation && t.parent == kNoSlot) Release(e.slot);
  }
}

}  // namespace rk
