#pragma once
// Plays animation clips on its object and the object's children, and delivers the clips' events:
// to the handler set here and to every AnimationEventReceiver component on the same object.
//
// As a clip player of a component engine: Play(name) starts a clip, or carries on when it is
// already playing; Stop() stops and puts the time back to 0 without touching the pose; Rewind()
// puts the time back to 0; Sample() applies the pose at the current time. A clip that plays once
// ends with its last pose, then stops. Hiding the object stops it; showing it plays the default
// clip from the start when playAutomatically is set. Clips run on game time (Time::Delta()).
// Relative tracks move from where the object stands when the clip starts from its beginning.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"

namespace rk {

class ColorTarget;
class SpriteTarget;
class GameObject;

/// A component that wants the animation events of the clips played on its object.
class AnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

class Animator : public Component {
 public:
  /// Adds a clip from the animation library; false when there is none of that name. The first
  /// clip added becomes the default clip.
  bool AddClip(std::string_view name);
  void AddClip(const AnimationClip& clip);
  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  bool SetDefaultClip(std::string_view name);
  const AnimationClip* DefaultClip() const { return default_; }

  /// Plays the default clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Rewind();
  void Sample();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ && current_->name == name; }
  const AnimationClip* CurrentClip() const { return current_; }
  float GetTime() const { return time_; }
  /// Moves the current clip to `seconds`; events before that point will not fire.
  void SetTime(float seconds);

  void SetEventHandler(std::function<void(const AnimationEvent&)> handler) { handler_ = std::move(handler); }

  bool playAutomatically = true;
  float speed = 1.f;
  bool unscaledTime = false;

  /// Moves the clip on by `dt` seconds, applies the pose and fires the events passed (the engine's
  /// Animations phase calls it).
  void Advance(float dt);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  struct Binding {
    Weak<GameObject> object;
    ColorTarget* color = nullptr;
    SpriteTarget* sprite = nullptr;
    glm::vec3 base{0.f};
    std::size_t lastKey = static_cast<std::size_t>(-1);
  };

  const AnimationClip* FindClip(std::string_view name) const;
  void Bind();
  void ApplyPose(float time);
  std::size_t CursorFor(float time) const;
  bool FireUpTo(float time);  // false once a handler changed the playback or ended the animator
  void Deliver(const AnimationEvent& event);

  std::vector<const AnimationClip*> clips_;
  const AnimationClip* default_ = nullptr;
  const AnimationClip* current_ = nullptr;
  const AnimationClip* bound_ = nullptr;
  std::vector<Binding> bindings_;
  std::function<void(const AnimationEvent&)> handler_;
  float time_ = 0.f;
  bool playing_ = false;
  std::size_t nextEvent_ = 0;
  std::uint32_t serial_ = 0;  // changes whenever playback is changed from outside Advance
};

}  // namespace rk
