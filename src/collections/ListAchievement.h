#pragma once
// One row of the mission list: name, description, reward, and the state of the mission
// (open, reward waiting with its collect button, collected).

#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"

namespace rk {
class Button;
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class Achievement;

class ListAchievement : public rk::Component {
 public:
  RK_ENUM(BUTTON_STATE, OPEN, REWARD_ON, REWARDED);
  RK_ENUM(EVENT, REWARD_COMPLETE);

  rk::Weak<rk::Label> lb_title;
  rk::Weak<rk::Label> lb_description;
  rk::Weak<rk::GameObject> goReward;
  rk::Weak<rk::Label> lb_rewardCount;
  rk::Weak<rk::GameObject> goOpen;
  rk::Weak<rk::Button> goRewardON;
  rk::Weak<rk::GameObject> goRewarded;
  /// The mission shown; owned by the player record.
  Achievement* data = nullptr;

  void SetData(Achievement* achievement);
  /// Collects the reward of a completed mission once; anything else does nothing.
  void ClickReward(rk::GameObject* go);
  void SetButtonState(BUTTON_STATE state);
  void SetText(const std::string& title, const std::string& description);
  BUTTON_STATE State() const { return state_; }

 private:
  BUTTON_STATE state_ = BUTTON_STATE::OPEN;
  bool clickBound_ = false;
};

}  // namespace rusket
