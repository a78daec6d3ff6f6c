/*
 * Fills the labels twice per opening: zeros at once, then the real figures from a coroutine that
 * waits, raises the loading indicator, computes and lowers it again. The point rules stay in
 * UserData; only the two percentages are worked out here. The flag loading_ records that a HIDE is
 * still owed, and whichever of SetResult and OnDisable sends it clears the flag first.
 */
#include "events/PopupRebirthNotice.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"
#include "ui/LoadingUI.h"

namespace rusket {

namespace {

// A whole of zero or less gives 0 instead of a division by zero. 30 of 40 gives 75, and 50 of 40
// gives 125.
float Percent(int part, int whole) {
  return whole > 0 ? 100.f * static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

}  // namespace

PopupRebirthNotice::Points PopupRebirthNotice::Compute(int currentSkill, int maxSkill, int currentAlly,
                                                       int maxAlly, int poison) {
  // UserData takes the ally pair before the skill pair, the reverse of this function's parameters.
  // All are ints, so a swap would compile and exchange the shares.
  const UserData::RebirthShares s =
      UserData::RebirthParts(currentAlly, maxAlly, currentSkill, maxSkill, poison);
  Points p;
  p.skill = s.skill;
  p.ally = s.ally;
  p.penalty = s.penalty;
  p.total = UserData::RebirthPoints(currentAlly, maxAlly, currentSkill, maxSkill, poison);
  p.skillPercent = Percent(currentSkill, maxSkill);
  p.allyPercent = Percent(currentAlly, maxAlly);
  return p;
}

PopupRebirthNotice::Points PopupRebirthNotice::ComputeNow() {
  const UserData& user = UserData::Instance();
  return Compute(user.GetCurrentSkillAllPrice(), user.GetMaxSkillAllPrice(), user.GetCurrentAllyAllPrice(),
                 user.GetMaxAllyAllPrice(), user.GetCurrentAllyPoisonPrice());
}

void PopupRebirthNotice::Awake() {
  rk::Weak<PopupRebirthNotice> self(this);
  btn_rebirth->AddOnClick([self] {
    if (PopupRebirthNotice* p = self.Get()) p->ClickRebirth();
  });
  btn_close->AddOnClick([self] {
    if (PopupRebirthNotice* p = self.Get()) p->ClickClose();
  });
}

void PopupRebirthNotice::OnDisable() {
  // Closed while working the figures out: the indicator goes with it.
  if (std::exchange(loading_, false)) EventManager::Broadcast(LoadingUI::EVENT::HIDE);
}

void PopupRebirthNotice::Open() {
  APopup::Open();
  InitLabel();
  StartRoutine(SetResult());
}

void PopupRebirthNotice::InitLabel() { ShowPoints(Points{}); }

rk::Routine PopupRebirthNotice::SetResult() {
  co_await rk::RealSeconds{0.2f};
  // Set before the wait, so that a close during the next half second still takes the indicator
  // down.
  loading_ = true;
  EventManager::Broadcast(LoadingUI::EVENT::SHOW);
  co_await rk::RealSeconds{0.5f};
  ShowPoints(ComputeNow());
  loading_ = false;
  EventManager::Broadcast(LoadingUI::EVENT::HIDE);
}

void PopupRebirthNotice::ShowPoints(const Points& p) {
  lb_contract1->SetText(Format("{0}/100", p.skill));
  lb_contract2->SetText(Format("{0}/100", p.ally));
  // A penalty of 12 reads "-12"; zero carries no minus sign.
  lb_contract3->SetText(p.penalty <= 0 ? std::string("0") : Format("-{0}", p.penalty));
  lb_contractTotal->SetText(Format("{0}/200", p.total));
  lb_contract1per->SetText(Format("({0:F3}%)", p.skillPercent));
  lb_contract2per->SetText(Format("({0:F3}%)", p.allyPercent));
}

void PopupRebirthNotice::ClickRebirth() {
  Defines::PlaySFX("Click");
  EventManager::Broadcast(GameManagerKeys::EVENT::REBIRTH);
  ClosePopup();
}

void PopupRebirthNotice::ClickClose() {
  Defines::PlaySFX("Click");
  ClosePopup();
}

}  // namespace rusket
