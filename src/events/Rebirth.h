#pragma once
// The full-screen rebirth animation. Shown, it stops the music, plays "Rebirth" and the clip of
// that name; at the clip's "FinishAnim" it stops every running effect and calls Finish once.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace rk {
class Animator;
}

namespace rusket {

class AnimationEventListener;

class Rebirth : public rk::Component {
 public:
  static constexpr const char* kClip = "Rebirth";

  /// Called once when the animation ends; cleared as it runs.
  std::function<void()> Finish;
  rk::Required<rk::Animator> ani{*this, "ani"};
  rk::Required<AnimationEventListener> aniEvent{*this, "aniEvent"};

  void Awake() override;
  void OnEnable() override;

  void OnAniEvent(const std::string& result);
};

}  // namespace rusket
