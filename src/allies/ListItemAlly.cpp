/*
 * Keeps one ally row in step with its Ally record: Refresh reads the record's flags and numbers
 * and turns them into texts, colours and one button state. SetData binds the record, and until
 * then the timers, clicks and refreshes return early. Each frame Update runs down the illness and
 * payout timers, repeats a held button and opens or shuts it as the coins allow. ClickLevelup
 * tests the same flags in the same order as Refresh (away, ill, asleep, then level), so the action
 * matches the caption. A new flag or a new order has to go into both.
 */
#include "allies/ListItemAlly.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "keys/CharControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "keys/GameRubyKeys.h"
#include "state/Ally.h"
#include "state/UserData.h"

namespace rusket {

namespace {

std::int64_t Coins() { return UserData::Instance().coin; }

}  // namespace

// Row lv holds the price of the step from lv to lv + 1, so rows 0 to level - 1 are the steps
// already paid. With costs of 100, 250 and 405 at level 3 the sum is 755 and the price 75, as the
// division drops the remainder.
int ListItemAlly::BuyBackPrice(const Ally& ally) {
  std::int64_t spent = 0;
  for (int lv = 0; lv < ally.level; ++lv)
    if (auto d = ally.GetData(lv)) spent += d->levelCost;
  const std::int64_t price = spent / 10;
  return price < 0 ? 1 : static_cast<int>(price);
}

int ListItemAlly::CurePrice(float poisonTime) {
  // A started block counts whole: 600 s costs 1 and 601 s costs 2. The clamp lifts zero or less to
  // 1 and holds anything above 29,400 s at 50.
  const double tens = std::ceil(static_cast<double>(poisonTime) / 600.0);
  return static_cast<int>(std::clamp(tens, 1.0, 50.0));
}

void ListItemAlly::Awake() {
  EventManager::AddListener(GameManagerKeys::EVENT::RECOMING_TIME, this, &ListItemAlly::OnRecomingTime);
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemAlly::OnLocalize);
  icon_coin->GetGameObject().SetActive(false);
  SetEnableButtonLevelUp(false);
  // The handlers hold the row weakly, so a click that arrives after the row is gone does nothing.
  rk::Weak<ListItemAlly> self(this);
  btn_levelup->AddOnClick([self] {
    if (ListItemAlly* row = self.Get()) row->ClickLevelup();
  });
  btn_levelup->AddOnPress([self](bool down) {
    if (ListItemAlly* row = self.Get()) row->ClickLevelupPress(down);
  });
}

// Null unbinds the row: its texts stay as they were and Update no longer runs its timers. A record
// with no time left starts a full wait here, as Update would otherwise pay it out on the first
// frame.
void ListItemAlly::SetData(Ally* ally) {
  allyData = ally;
  if (allyData == nullptr) return;
  // Refresh puts the button in the state the ill, away and asleep flags give, as setting each
  // of them would, so one pass does.
  if (allyData->remainTime == 0) allyData->remainTime = allyData->cooltime();
  Refresh();
}

void ListItemAlly::Refresh() {
  if (allyData == nullptr) return;
  Ally& ally = *allyData;
  // These cached values are what CanLevelUp tests and ClickLevelup writes into the record, so any
  // change of level needs a Refresh before the next click. A missing row leaves the cost at -1,
  // the same mark the table uses for a level that cannot be reached.
  const auto next = ally.GetData(ally.level + 1);
  hasNext_ = next.has_value();
  nextLevel_ = next ? next->level : 0;
  nextCost_ = next ? next->levelCost : -1;
  nextPower_ = next ? next->coinPower : 0;
  nextCooltime_ = next ? next->coolTime : 0;

  slider->GetGameObject().SetActive(ally.GetLive());
  // A cooltime of zero would divide by zero, so the bar is then left alone.
  if (ally.cooltime() > 0) slider->SetValue(ally.remainTime / ally.cooltime());
  // Every opening of the tab refreshes all rows: each text is made again only when what it
  // shows has changed.
  const std::uint64_t revision = rk::Localization::Shared().Revision();
  if (ally.ID != shown_.id || revision != shown_.revision) {
    icon->SetSpriteName(Format("pic_staff0{0:D2}", ally.ID));
    Defines::LocalizeLabel(lb_name.Get(), Format("Name_Ally{0}", ally.ID));
    Defines::LocalizeLabel(lb_levelUpText.Get(), rk::EnumName(Defines::CSV::Game_LevelUP));
  }
  if (ally.level != shown_.level) lb_level->SetText(Format("Lv.{0}", ally.level));
  if (const int gain = nextPower_ - ally.coinPower(); gain != shown_.gain || !shown_.valid) {
    shown_.gain = gain;
    lb_levelUpPower->SetText(Format("+{0:#,##0}", gain));
  }
  // No countdown shows -1, so the next frame of an illness writes its text afresh.
  shownSeconds_ = -1;
  // The rule Update keeps the time by: the text changes with the tenth shown.
  if (const int tenths = static_cast<int>(std::lround(ally.remainTime * 10.f)); tenths != shownTenths_) {
    shownTenths_ = tenths;
    lb_remainTime->SetText(FormatTo(text_, "{0:F1}s", ally.remainTime));
  }
  // Income and cooltime are compared with what OnLocalize last wrote, and it stores the new values
  // itself. The ID and revision must still be the old ones here.
  if (ally.ID != shown_.id || revision != shown_.revision || ally.coinPower() != shown_.power ||
      ally.cooltime() != shown_.cooltime)
    OnLocalize();
  // An ally may carry several flags at once; being away outranks illness, and illness outranks
  // sleep. Waking is free, hence the 0.
  if (ally.isSpace)
    ShowCost(BuyBackPrice(ally), false);
  else if (ally.isPoison)
    ShowCost(CurePrice(ally.poisonTime), true);
  else if (ally.isSleep)
    ShowCost(0, false);
  else
    ShowCost(ally.levelUpCost(), false);
  // Stored only after the comparisons above and in ShowCost. Set any earlier, a new ally or
  // language would look unchanged and keep its old texts.
  shown_.id = ally.ID;
  shown_.level = ally.level;
  shown_.revision = revision;
  shown_.valid = true;

  // A lock beats every other state, so it returns before the flags and the level are looked at.
  if (ally.isLock) {
    SetEnableButtonLevelUp(false);
    SetButtonState(BUTTON_STATE::LOCK);
    bg->SetGrey(true);
    return;
  }
  // These three states open the button whatever the balance: the click itself checks the price.
  // Update leaves the button alone while one of them holds.
  if (ally.isSpace || ally.isPoison || ally.isSleep) {
    SetButtonState(ally.isSpace    ? BUTTON_STATE::SPACE
                   : ally.isPoison ? BUTTON_STATE::POISON
                                   : BUTTON_STATE::SLEEP);
    SetEnableButtonLevelUp(true);
    return;
  }
  // A next row priced -1 counts as no next level. For hiring and levelling below, the button is
  // not opened here, since Update does that each frame from the balance.
  if (!hasNext_ || nextCost_ == -1) {
    SetButtonState(BUTTON_STATE::LEVEL_MAX);
    SetEnableButtonLevelUp(false);
    bg->SetGrey(false);
  } else if (nextLevel_ <= 1) {
    SetButtonState(BUTTON_STATE::HIRE);
    bg->SetGrey(true);
  } else {
    SetButtonState(BUTTON_STATE::LEVEL_UP);
    bg->SetGrey(false);
  }
}

void ListItemAlly::ShowCost(int price, bool rubies) {
  const std::uint64_t revision = rk::Localization::Shared().Revision();
  if (shown_.valid && price == shown_.price && rubies == shown_.rubies && revision == shown_.revision) return;
  shown_.price = price;
  shown_.rubies = rubies;
  lb_levelUpCost->SetText(Format("{0:#,##0}", price));
  icon_cost->SetSpriteName(rubies ? "icon_ruby" : "icon_coin_s");
  lb_levelUpCost->Refresh();  // measure the new text
  const glm::vec3 at = lb_levelUpCost->GetGameObject().LocalPosition();
  // The coin sits 10 units left of the price: a label at x = 100 and 60 wide puts it at 100 - (30
  // + 10) = 60. This is why the label is measured first.
  go_coin->SetLocalPosition({at.x - (lb_levelUpCost->Size().x * 0.5f + 10.f), at.y, at.z});
}

void ListItemAlly::OnLocalize() {
  if (allyData == nullptr) return;
  const Ally& ally = *allyData;
  shown_.power = ally.coinPower();
  shown_.cooltime = ally.cooltime();
  lb_coinPower->SetText(Format("{0:#,##0} ({1}{2})", ally.coinPower(), ally.cooltime(),
                               Defines::GetLocalization(Defines::CSV::Game_Second)));
  const std::string key = "Game_HireLock_Detail" + std::to_string(ally.ID);
  std::string text = Defines::GetLocalization(key);
  // Only some lock texts take a number, which is the ID less 9: ally 12 shows 3. A text without
  // the placeholder is shown as it stands.
  if (text.find("{0}") != std::string::npos) text = Format(text, ally.ID - 9);
  lb_lockText->SetText(text);
}

void ListItemAlly::SetButtonState(BUTTON_STATE state) {
  // Any state but LEVEL_UP lets go of a held button, so its repeats do not run on into the next
  // state's action.
  if (state != BUTTON_STATE::LEVEL_UP) ReleaseHold();
  state_ = state;
  goHire->SetActive(state == BUTTON_STATE::HIRE);
  goLevelUp->SetActive(state == BUTTON_STATE::LEVEL_UP);
  goLevelMax->SetActive(state == BUTTON_STATE::LEVEL_MAX);
  goPoison->SetActive(state == BUTTON_STATE::POISON);
  goSpace->SetActive(state == BUTTON_STATE::SPACE);
  goSleep->SetActive(state == BUTTON_STATE::SLEEP);
  goLock->SetActive(state == BUTTON_STATE::LOCK);
  goDetail->SetActive(state == BUTTON_STATE::LEVEL_UP || state == BUTTON_STATE::LEVEL_MAX);
  goDetail_HireNeed->SetActive(state == BUTTON_STATE::HIRE);
  goDetail_Poison->SetActive(state == BUTTON_STATE::POISON);
  goDetail_Space->SetActive(state == BUTTON_STATE::SPACE);
  goDetail_Sleep->SetActive(state == BUTTON_STATE::SLEEP);
  goDetail_Lock->SetActive(state == BUTTON_STATE::LOCK);
  goCost->SetActive(state != BUTTON_STATE::LEVEL_MAX);
}

void ListItemAlly::SetEnableButtonLevelUp(bool enable) {
  // The lock is enforced here as well, so no caller can open a locked ally's button.
  if (allyData != nullptr && allyData->isLock) enable = false;
  buttonEnabled_ = enable;
  btn_levelup->SetColliderEnabled(enable);
  btn_disable->SetActive(!enable);
}

// The Refresh at the end decides by the record's own flag, so the caller must have set isPoison on
// the ally beforehand; the argument alone does not keep the button in this state. SetSpace and
// SetSleep work the same way.
void ListItemAlly::SetPoison(bool isPoison) {
  if (isPoison && allyData != nullptr) {
    SetButtonState(BUTTON_STATE::POISON);
    SetEnableButtonLevelUp(true);
  }
  Refresh();
}

void ListItemAlly::SetSpace(bool isSpace) {
  if (isSpace && allyData != nullptr) {
    SetButtonState(BUTTON_STATE::SPACE);
    SetEnableButtonLevelUp(true);
  }
  Refresh();
}

void ListItemAlly::SetSleep(bool isSleep) {
  if (!isSleep || allyData == nullptr) {
    if (allyData != nullptr) Refresh();
    return;
  }
  // An ill or carried-off ally cannot fall asleep.
  if (allyData->isPoison || allyData->isSpace) return;
  SetButtonState(BUTTON_STATE::SLEEP);
  SetEnableButtonLevelUp(true);
  Refresh();
}

bool ListItemAlly::CanLevelUp() const {
  return allyData != nullptr && hasNext_ && nextCost_ != -1 && Coins() >= allyData->levelUpCost();
}

// Runs for a click and for each repeat of a hold. Only a completed hire or level-up returns early
// and keeps the hold; every other outcome falls through to the release at the end.
void ListItemAlly::ClickLevelup() {
  Defines::PlayCappedSFX("Click", "Click");
  if (allyData == nullptr) {
    ReleaseHold();
    return;
  }
  Ally& ally = *allyData;
  if (ally.isSpace) {
    const int price = BuyBackPrice(ally);
    if (Coins() >= price) {
      EventManager::Broadcast(GameCoinKeys::EVENT::ADD, -price);
      // The flag is cleared before SetData, whose Refresh would otherwise show the buy-back button
      // again.
      ally.isSpace = false;
      SetData(&ally);
      EventManager::Broadcast(CharControllerKeys::EVENT::SPACE, ally.ID, false);
    } else {
      Defines::Popup(NoticeType::Confirm, std::string(rk::EnumName(Defines::CSV::Game_WantCoin)));
    }
  } else if (ally.isPoison) {
    if (UserData::Instance().ruby < CurePrice(ally.poisonTime)) {
      Defines::Popup(NoticeType::Confirm, std::string(rk::EnumName(Defines::CSV::Game_WantRuby)));
    } else {
      // The row may be destroyed, or the illness may run out, while the question is open. The
      // answer then costs nothing.
      rk::Weak<ListItemAlly> self(this);
      Defines::Popup(NoticeType::YesOrNo, std::string(rk::EnumName(Defines::CSV::Game_TryMedicine)))
          ->YesFunction = [self] {
        ListItemAlly* row = self.Get();
        if (row == nullptr || row->allyData == nullptr || !row->allyData->isPoison) return;
        // The answer may come long after the question: price and balance as they are now.
        const int price = CurePrice(row->allyData->poisonTime);
        if (UserData::Instance().ruby < price) {
          Defines::Popup(NoticeType::Confirm, std::string(rk::EnumName(Defines::CSV::Game_WantRuby)));
          return;
        }
        EventManager::Broadcast(GameRubyKeys::EVENT::ADD, -price);
        row->EndPoison();
      };
    }
  } else if (ally.isSleep) {
    ally.isSleep = false;
    Refresh();
    EventManager::Broadcast(CharControllerKeys::EVENT::SLEEP, ally.ID, false);
  } else if (CanLevelUp()) {
    // Read before the level changes, as it decides below between the two events.
    const bool hire = ally.level == 0;
    // Paid before the record is overwritten, because levelUpCost still holds this step's price. If
    // this step costs 405 and the next row says 600, 405 is taken and 600 is stored for the
    // following click.
    EventManager::Broadcast(GameCoinKeys::EVENT::ADD, -ally.levelUpCost());
    ally.level = nextLevel_;
    ally.coinPower(nextPower_);
    ally.cooltime(nextCooltime_);
    ally.levelUpCost(nextCost_);
    ally.data.level = nextLevel_;
    ally.isLive = true;
    if (hire) {
      EventManager::Broadcast(CharControllerKeys::EVENT::HIRE, static_cast<CharAllyKeys::KIND>(ally.ID),
                              true);
      EventManager::Broadcast(EVENT::HIRE);
    } else {
      EventManager::Broadcast(EVENT::LEVEL_UP, ally.ID);
    }
    // Loads the values of the following level for the next repeat, and drops the hold if the last
    // level was reached.
    Refresh();
    return;
  }
  ReleaseHold();
}

void ListItemAlly::ClickLevelupPress(bool down) { hold.Press(down); }

void ListItemAlly::ReleaseHold() { hold.Cancel(); }

// Shared by the cure and by an illness that runs out, so both clear the flag before the row is
// redrawn and the event goes out.
void ListItemAlly::EndPoison() {
  if (allyData == nullptr) return;
  allyData->isPoison = false;
  Refresh();
  EventManager::Broadcast(CharControllerKeys::EVENT::POISON, allyData->ID, false);
}

void ListItemAlly::OnRecomingTime(int seconds) {
  if (allyData == nullptr || seconds <= 0) return;
  Ally& ally = *allyData;
  // Only illness heals while away; payouts for the time away come from the welcome-back reward.
  // An illness that runs out this way ends on the next frame.
  if (ally.isPoison) ally.poisonTime -= static_cast<float>(seconds);
}

void ListItemAlly::Update() {
  if (allyData == nullptr) return;
  Ally& ally = *allyData;
  const float dt = Defines::timeUnScale();

  // An illness stands still while the ally is away. The text is rounded up, so 90.2 s shows 91 and
  // zero appears only when the time is used up.
  if (ally.isPoison && !ally.isSpace) {
    const int left = static_cast<int>(std::ceil(std::max(0.f, ally.poisonTime)));
    if (left != shownSeconds_) {
      shownSeconds_ = left;
      lb_poisonTime->SetText(FormatTo(text_, Defines::TimeFormat[0], left / 3600, left / 60 % 60, left % 60));
    }
    ally.poisonTime -= dt;
    if (ally.poisonTime <= 0) {
      ally.poisonTime = 0;
      EndPoison();
    }
  }

  // Tested after the illness block, so an ally cured in this frame gets its button back at once.
  if (!ally.isSpace && !ally.isPoison && !ally.isSleep) {
    if (hold.Tick(rk::Time::UnscaledDelta())) ClickLevelup();
    SetEnableButtonLevelUp(CanLevelUp());
  }

  if (ally.GetLive() && !ally.isPoison && !ally.isSpace) {
    ally.remainTime -= dt;
    // Time past zero is dropped, not carried over: with a cooltime of 5 s, a frame that overshoots
    // by 0.3 s still starts again at 5, and even a long frame pays once.
    if (ally.remainTime <= 0) {
      ally.remainTime = 0;
      slider->SetValue(0);
      Payout();
    }
    const int tenths = static_cast<int>(std::lround(ally.remainTime * 10.f));
    if (tenths != shownTenths_) {
      shownTenths_ = tenths;
      lb_remainTime->SetText(FormatTo(text_, "{0:F1}s", ally.remainTime));
    }
    if (ally.cooltime() > 0) slider->SetValue(ally.remainTime / ally.cooltime());
  }

  if (flashLeft_ > 0) {
    flashLeft_ -= dt;
    if (flashLeft_ <= 0)
      icon_coin->GetGameObject().SetActive(false);
    else
      icon_coin->SetAlpha(flashLeft_ / kFlashTime);
  }
}

// Needs a bound ally; Update has checked that. The timer restarts at once instead of after the
// coins, so the delay does not lengthen the cycle.
void ListItemAlly::Payout() {
  Ally& ally = *allyData;
  EventManager::Broadcast(CharControllerKeys::EVENT::GET_COIN, ally.ID);
  slider->SetValue(1);
  ally.remainTime = ally.cooltime();
  icon_coin->GetGameObject().SetActive(true);
  icon_coin->SetAlpha(1);
  flashLeft_ = kFlashTime;
  StartRoutine(PayLater());
}

rk::Routine ListItemAlly::PayLater() {
  // The row may have been unbound during the wait, so the pointer is tested again afterwards.
  co_await rk::RealSeconds{kPayoutDelay};
  // The coins are the power at the end of the wait, after any level-up meanwhile.
  if (allyData != nullptr) EventManager::Broadcast(GameCoinKeys::EVENT::ADD, allyData->coinPower());
}

}  // namespace rusket
