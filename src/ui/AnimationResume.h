#pragma once
// Keeps an animation going across a hide and show: while the object's animator plays it notes
// the clip time, and when the object is shown again it plays on from there.

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {
class Animator;
}

namespace rusket {

class AnimationResume : public rk::Component {
 public:
  rk::Weak<rk::Animator> anim;
  float time = 0.f;
  bool isPlaying = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace rusket
