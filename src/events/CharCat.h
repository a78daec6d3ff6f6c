#pragma once
// One cat on the stage: it arrives in a puff of smoke, keeps jumping (its "CatIdle" clip) with
// rests of 0 to 2 s, throws a coin of its power every 0.1 s while in the air and leaves when its
// stage time is up. Cats use game time and keep going during events, fever and battles.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class Animator;
class Sprite;
}  // namespace rk

namespace rusket {

class AnimationEventListener;

class CharCat : public rk::Component {
 public:
  static constexpr float kStayTime = 30.f;
  static constexpr float kLongStayTime = 60.f;
  /// The costume that keeps cats twice as long.
  static constexpr int kCatCostume = 2;
  static constexpr float kCoinInterval = 0.1f;
  static constexpr float kSeatWidth = 35.f;
  static constexpr int kDepthBase = 400;

  /// Set by the controller; called when the cat's time is up.
  std::function<void(CharCat*)> Finish;
  rk::Required<rk::Sprite> icon_cat{*this, "icon_cat"};
  rk::Required<rk::Animator> charAnim{*this, "charAnim"};
  rk::Required<AnimationEventListener> aniEvent{*this, "aniEvent"};
  bool isIdle = false;
  bool isPlay = false;
  float idleTime = 0.f;
  float keepTime = 0.f;
  float coinTime = 0.f;
  int power = 0;
  bool isJump = false;
  int posIndex = 0;
  glm::vec3 coinPos{0.f};

  void Start() override;
  void Update() override;
  void SetPos(int pos);
  void Play(int coin);
  void Stop();
  void AnimEvent(const std::string& evt);
  void UpdateIdle();
  void UpdateKeep();
  void UpdateCoin();

 private:
  void Smoke();
  bool bound_ = false;
};

}  // namespace rusket
