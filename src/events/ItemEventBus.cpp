/*
 * Takes the bus through entrance, invitation, optional lucky spell and exit, with one countdown
 * serving both the wait for a tap and the spell. Animation events open the invitation and, after
 * the exit, report REMOVE.
 */
#include "events/ItemEventBus.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Saturate.h"
#include "engine/anim/Animator.h"
#include "events/VisitorSupport.h"
#include "state/UserData.h"

namespace rusket {

void ItemEventBus::Init() {
  BindClick();
  BindAnimEvents();
}

// The countdown starts here, not at the "BusIn" event, so an entrance of 1 s leaves 2 s for the
// tap.
void ItemEventBus::Play() {
  BusIn();
  coinTime = kStayTime;
  isCoinTime = true;
  OnText(false);
  SetChanceButtonEnable(false);
}

void ItemEventBus::BusIn() {
  if (rk::Animator* a = anim.Get()) {
    a->Rewind();
    a->Play("EventItemBusIn");
  }
}

void ItemEventBus::OnAnimEvent(const std::string& result) {
  if (result == "BusIn") {
    visitor::Darken(true);
    OnText(true);
    SetChanceButtonEnable(true);
  } else if (result == "FinishAnim") {
    Report(EVENT::REMOVE);
  }
}

void ItemEventBus::Update() {
  if (!isCoinTime) return;
  coinTime -= Defines::timeScale();
  if (coinTime > 0.f) return;
  isCoinTime = false;
  GoOut();
}

// Refilling the countdown gives the full 3 s from the tap, however late it comes; disabling the
// button prevents a second refill.
void ItemEventBus::ClickItem() {
  OnText(false);
  coinTime = kStayTime;
  rk::Count(UserData::Instance().statistics.TotalLuckyBus);
  EventManager::Broadcast(EVENT::START, KIND::BUS);
  SetChanceButtonEnable(false);
}

void ItemEventBus::GoOut() {
  visitor::Darken(false);
  EventManager::Broadcast(EVENT::END, KIND::BUS);
  SetChanceButtonEnable(false);
  if (rk::Animator* a = anim.Get()) a->Play("EventItemBusOut");
  OnText(false);
}

void ItemEventBus::OnText(bool enable) { visitor::ShowText(go_text, enable); }

}  // namespace rusket
