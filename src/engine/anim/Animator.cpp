/*
 * Plays clips by moving a time forward, writing the tracks' values to objects found by path, and
 * delivering the events passed on the way. Play picks the clip and sets up the state; the pose and
 * the events follow in Advance. Handlers may call back into the animator, so Play, Stop, Rewind
 * and SetTime raise serial_, and FireUpTo compares it after each delivery to tell its caller to
 * leave the new state alone.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/tween/Targets.h"

namespace rk {

namespace {

template <typename I>
I* FindInterface(const GameObject& go) {
  for (const auto& c : go.Components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && c->IsAlive()) return i;
  return nullptr;
}

}  // namespace

bool Animator::AddClip(std::string_view name) {
  const AnimationClip* clip = AnimationLibrary::Of(GetEngine()).Find(name);
  if (!clip) return false;
  AddClip(*clip);
  return true;
}

void Animator::AddClip(const AnimationClip& clip) {
  // Clips are compared by address and kept as pointers, so a clip must outlive the animators that
  // list it.
  if (std::find(clips_.begin(), clips_.end(), &clip) == clips_.end()) clips_.push_back(&clip);
  if (!default_) default_ = &clip;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  for (const AnimationClip* c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

bool Animator::SetDefaultClip(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (clip) default_ = clip;
  return clip != nullptr;
}

bool Animator::Play() { return default_ && Play(default_->name); }

bool Animator::Play(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) return false;
  ++serial_;
  // Tracks bind (and relative tracks take their base) at the next pose, in this frame's
  // Animations phase: a caller may still place the object after Play in the same frame.
  if (clip != current_) {
    current_ = clip;
    time_ = 0.f;
    nextEvent_ = 0;
    playing_ = true;
    bound_ = nullptr;
  } else if (!playing_) {
    playing_ = true;
    nextEvent_ = CursorFor(time_);
    // Resuming partway keeps the old base, or a relative track would add its offset to a position
    // it has already moved.
    if (time_ <= 0.f) bound_ = nullptr;
  }
  return true;
}

void Animator::Stop() {
  ++serial_;
  playing_ = false;
  time_ = 0.f;
  nextEvent_ = 0;
}

void Animator::Rewind() {
  ++serial_;
  time_ = 0.f;
  nextEvent_ = 0;
}

void Animator::Sample() {
  if (!current_) current_ = default_;
  if (!current_) return;
  ApplyPose(time_);
}

void Animator::SetTime(float seconds) {
  if (!current_) return;
  ++serial_;
  time_ = std::clamp(seconds, 0.f, current_->length);
  nextEvent_ = CursorFor(time_);
}

// Finds the first event later than `time`, which needs the events sorted by time. With events at
// 0, 0.5 and 1, a time of 0.5 gives index 2, so the one at 0.5 does not fire again; a time of 0
// gives 0, so an event at 0 still fires.
std::size_t Animator::CursorFor(float time) const {
  if (!current_ || time <= 0.f) return 0;
  const auto& events = current_->events;
  return static_cast<std::size_t>(
      std::upper_bound(events.begin(), events.end(), time,
                       [](float t, const AnimationEvent& e) { return t < e.time; }) -
      events.begin());
}

void Animator::Bind() {
  bound_ = current_;
  bindings_.clear();
  if (!current_) return;
  GameObject& self = GetGameObject();
  for (const AnimTrack& track : current_->tracks) {
    Binding b;
    GameObject* target = track.path.empty() ? &self : self.Find(track.path);
    if (target) {
      b.object = target;
      b.color = FindInterface<ColorTarget>(*target);
      b.sprite = FindInterface<SpriteTarget>(*target);
      if (track.relative)
        b.base =
            track.property == AnimProperty::Rotation ? target->LocalEulerAngles() : target->LocalPosition();
    }
    // A track whose target is missing still gets an entry, since ApplyPose pairs bindings and
    // tracks by index.
    bindings_.push_back(b);
  }
}

void Animator::ApplyPose(float time) {
  if (!current_) return;
  if (bound_ != current_) Bind();
  for (std::size_t i = 0; i < current_->tracks.size(); ++i) {
    const AnimTrack& track = current_->tracks[i];
    Binding& b = bindings_[i];
    GameObject* go = b.object.Get();
    if (!go) continue;
    switch (track.property) {
      case AnimProperty::Position:
        go->SetLocalPosition(b.base + track.Sample(time));
        break;
      case AnimProperty::Scale:
        go->SetLocalScale(track.Sample(time));
        break;
      case AnimProperty::Rotation:
        go->SetLocalEulerAngles(b.base + track.Sample(time));
        break;
      case AnimProperty::Alpha:
        if (b.color) {
          glm::vec4 c = b.color->GetTweenColor();
          c.a = track.Sample(time).x;
          b.color->SetTweenColor(c);
        }
        break;
      case AnimProperty::Sprite:
        if (b.sprite) {
          const std::size_t k = track.KeyAt(time);
          // The sprite is written only when the key changes; lastKey starts at the largest value
          // so that the first pose after binding writes it.
          if (k != b.lastKey) b.sprite->SetAnimatedSprite(track.keys[k].sprite);
          b.lastKey = k;
        }
        break;
      case AnimProperty::Active:
        go->SetActive(track.Sample(time).x > 0.5f);
        break;
    }
  }
}

void Animator::Deliver(const AnimationEvent& event) {
  if (handler_) {
    auto handler = std::move(handler_);  // the handler may replace itself
    handler_ = nullptr;
    handler(event);
    if (!handler_) handler_ = std::move(handler);
  }
  const GameObject& go = GetGameObject();
  // Indexed, and the size read again each time, because a receiver may add components and so
  // invalidate iterators.
  for (std::size_t i = 0; i < go.Components().size(); ++i)
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(go.Components()[i].get());
        r && go.Components()[i]->IsAlive())
      r->OnAnimationEvent(event);
}

bool Animator::FireUpTo(float time) {
  const AnimationClip* clip = current_;
  const std::uint32_t serial = serial_;
  while (nextEvent_ < clip->events.size() && clip->events[nextEvent_].time <= time) {
    // The cursor moves on before the delivery, so a position set by the handler is not
    // overwritten.
    const AnimationEvent& e = clip->events[nextEvent_++];
    Deliver(e);
    if (!IsAlive() || serial_ != serial || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!playing_ || !current_) return;
  const float length = current_->length;
  time_ += dt * speed;
  if (current_->wrap == WrapMode::Loop) {
    // A long step can pass the end more than once, and each lap fires its remaining events. With
    // length 1, time 0.9 and a step of 0.3, the events up to 1 fire, then time becomes 0.2 and
    // those up to 0.2 follow from the start.
    while (time_ >= length) {
      if (!FireUpTo(length)) return;
      time_ -= length;
      nextEvent_ = 0;
    }
    ApplyPose(time_);
    FireUpTo(time_);
    return;
  }
  if (time_ < length) {
    ApplyPose(time_);
    FireUpTo(time_);
    return;
  }
  ApplyPose(length);
  if (current_->wrap == WrapMode::ClampForever) {
    // Playback stays on and the last pose is written again each frame; the cursor stays past the
    // fired events, so they do not repeat.
    time_ = length;
    FireUpTo(length);
    return;
  }
  // Played once: stopped before the last events, so their handlers may play it again.
  playing_ = false;
  time_ = 0.f;
  // A handler that plays the clip again has already set the cursor, so it is reset here only if
  // playback was left alone.
  if (FireUpTo(length) && !playing_) nextEvent_ = 0;
}

void Animator::OnEnable() {
  AnimationSystem::Of(GetEngine()).Add(*this);
  if (playAutomatically && default_) {
    Stop();
    current_ = nullptr;  // start the default clip afresh
    Play(default_->name);
  }
}

// Clips are usually added after the component: the first showing plays the default clip too.
void Animator::Start() {
  if (playAutomatically && default_ && !current_) Play(default_->name);
}

void Animator::OnDisable() {
  AnimationSystem::Of(GetEngine()).Remove(*this);
  Stop();
}

}  // namespace rk
