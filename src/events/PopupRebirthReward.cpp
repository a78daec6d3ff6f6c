#include "events/PopupRebirthReward.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameRubyKeys.h"
#include "keys/TopUIKeys.h"
#include "state/UserData.h"

namespace rusket {

namespace {
constexpr int kRubyBuilding = 4;
constexpr int kCoinBuilding = 5;
}  // namespace

void PopupRebirthReward::Awake() {
  rk::Weak<PopupRebirthReward> self(this);
  btn_close->AddOnClick([self] {
    if (PopupRebirthReward* p = self.Get()) p->ClickClose();
  });
}

void PopupRebirthReward::SetReward(int count) {
  Defines::PlaySFX("RebirthReward");
  const UserData& user = UserData::Instance();
  reward_contract = count;
  reward_ruby = user.GetBuildLevelForPower(kRubyBuilding);
  reward_coin = user.GetBuildLevelForPower(kCoinBuilding);
  // Grouped like the counters the rewards go to.
  lb_contract_count->SetText(Format("{0:#,##0}", reward_contract));
  lb_ruby_count->SetText(Format("{0:#,##0}", reward_ruby));
  lb_coin_count->SetText(Format("{0:#,##0}", reward_coin));
}

void PopupRebirthReward::ClickClose() {
  Defines::PlaySFX("Click");
  UserData& user = UserData::Instance();
  if (user.rebirthPoint > 0) {
    // The three amounts and the cleared points reach storage in one save: a crash leaves the
    // reward either still to pay or paid, never half or twice.
    UserData::SaveBatch batch(user);
    user.rebirthPoint = 0;
    EventManager::Broadcast(TopUIKeys::EVENT::ADD_CONTRACT, reward_contract);
    EventManager::Broadcast(GameRubyKeys::EVENT::ADD, reward_ruby);
    EventManager::Broadcast(GameCoinKeys::EVENT::ADD, reward_coin);
    user.Save(true);
  }
  // Locked against the back key and other popups' openings; its own button is the way out.
  isLock = false;
  ClosePopup();
  isLock = true;
}

}  // namespace rusket
