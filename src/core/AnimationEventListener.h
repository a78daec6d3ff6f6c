#pragma once
// Forwards the named events of an animation clip to the component that owns the animation: the
// animator on the same object delivers "SetString" and "SetSound" events here.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/Animator.h"

namespace rusket {

class AnimationEventListener : public rk::Component, public rk::AnimationEventReceiver {
 public:
  /// Set by the owner of the animation; receives every string event.
  std::function<void(const std::string&)> CallString;

  /// A string event of the clip.
  void SetString(const std::string& str);
  /// A sound event of the clip: plays the named effect; an empty name plays nothing.
  void SetSound(std::string_view name);

  void OnAnimationEvent(const rk::AnimationEvent& event) override;
};

}  // namespace rusket
