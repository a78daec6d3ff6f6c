/*
 * Shows one mission and pays out its reward when the collect button is pressed. SetData draws the
 * row from the mission's two flags and, on its first run with a button present, binds the press to
 * ClickReward, which marks the mission, sends the events, saves and calls SetData again to redraw.
 */
#include "collections/ListAchievement.h"

#include <string>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "keys/GameRubyKeys.h"
#include "state/Achievement.h"
#include "state/UserData.h"

namespace rusket {

void ListAchievement::SetData(Achievement* achievement) {
  data = achievement;
  if (data == nullptr) return;
  if (rk::Label* count = lb_rewardCount.Get()) count->SetText(std::to_string(data->GetRewardCount()));
  SetText(data->GetName(), data->GetDescription());
  // Tested before isComplete, since a collected mission is complete as well.
  if (data->isReward)
    SetButtonState(BUTTON_STATE::REWARDED);
  else if (data->isComplete)
    SetButtonState(BUTTON_STATE::REWARD_ON);
  else
    SetButtonState(BUTTON_STATE::OPEN);
  // SetData runs again on each redraw; a second binding would make one press call ClickReward
  // twice.
  if (!clickBound_) {
    if (rk::Button* button = goRewardON.Get()) {
      clickBound_ = true;
      rk::Weak<ListAchievement> self(this);
      button->AddOnClick([self] {
        if (ListAchievement* row = self.Get()) row->ClickReward(&row->goRewardON->GetGameObject());
      });
    }
  }
}

void ListAchievement::ClickReward(rk::GameObject* /*go*/) {
  // Only a completed mission whose reward is still waiting pays, and only once.
  if (data == nullptr || !data->isComplete || data->isReward) return;
  Defines::PlaySFX("Ruby");
  // Set before the events go out, so a listener that redraws the list already finds the mission
  // collected.
  data->isReward = true;
  EventManager::Broadcast(EVENT::REWARD_COMPLETE);
  EventManager::Broadcast(GameRubyKeys::EVENT::ADD, data->GetRewardCount());
  UserData::Instance().Save(true);
  SetData(data);
}

void ListAchievement::SetButtonState(BUTTON_STATE state) {
  state_ = state;
  if (rk::GameObject* o = goOpen.Get()) o->SetActive(state == BUTTON_STATE::OPEN);
  if (rk::Button* b = goRewardON.Get()) b->GetGameObject().SetActive(state == BUTTON_STATE::REWARD_ON);
  if (rk::GameObject* o = goRewarded.Get()) o->SetActive(state == BUTTON_STATE::REWARDED);
  // The reward stays visible both while the mission is open and while it waits to be collected.
  if (rk::GameObject* o = goReward.Get()) o->SetActive(state != BUTTON_STATE::REWARDED);
}

void ListAchievement::SetText(const std::string& title, const std::string& description) {
  Defines::LocalizeLabel(lb_title.Get(), title);
  Defines::LocalizeLabel(lb_description.Get(), description);
}

}  // namespace rusket
