#pragma once
// The first-run intro: the story lines appear one by one over the dimmed stage, then a picture of
// the play field slides in and the popup fades out onto the real field. It is locked while it
// runs, so neither a close request nor the back key ends it early.
//
// The clip "Intro" (resources/anim/intro.json) is 6.8 s long and drives it with two events:
//   "Move"        at 3.6 s: the belt hides (TargetController::EVENT::BELT_SHOW false) and `field`
//                 moves to the world position of `pos` in 0.5 s;
//   "FinishIntro" at 6.8 s: the belt shows again, GameManager::EVENT::GAME_START is raised, the
//                 popup unlocks and sends the close request.
// Without its clip the intro finishes on the next frame rather than keep the game locked.

#include <string>

#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/APopup.h"

namespace rk {
class Animator;
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class AnimationEventListener;

class PopupIntro : public APopup {
 public:
  static constexpr const char* kClip = "Intro";
  static constexpr float kMoveSeconds = 0.5f;

  rk::Weak<rk::Animator> anim;
  rk::Weak<AnimationEventListener> animEvent;
  rk::Weak<rk::GameObject> pos;    // where the field comes to rest
  rk::Weak<rk::GameObject> field;  // the picture of the play field
  rk::Weak<rk::Label> lb_intro;

  void Open() override;

  /// The clip's string events.
  void OnAnimationString(const std::string& name);
  void Move();
  void FinishIntro();

 private:
  rk::Routine FinishWithoutClip();

  rk::Tween moving_;
  glm::vec3 fieldStart_{0.f};
  bool fieldStartKnown_ = false;
};

}  // namespace rusket
