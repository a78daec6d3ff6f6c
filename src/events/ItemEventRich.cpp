/*
 * Two countdowns run the visit, both counted down in Update and switched by isChance and
 * isCoinTime. Play resets them and starts the drive in, the animation's "ButtonON" event opens the
 * tap window, and ClickItem trades that window for the coin time, in which ClickMakeCoin pays.
 * Whichever countdown runs out calls GoOut, and the later "FinishAnim" event reports the removal.
 * isCatch carries the tap over to that last step.
 */
#include "events/ItemEventRich.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/RandomPos.h"
#include "data/AlbumBase.h"
#include "engine/GameObject.h"
#include "engine/Saturate.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "events/VisitorSupport.h"
#include "keys/ComboControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "platform/Lark_Platform.h"
#include "state/UserData.h"

namespace rusket {

void ItemEventRich::Init() {
  BindClick();
  BindAnimEvents();
  OnText(false);
  carPos_ = btn_item->GetGameObject().LocalPosition();
  rk::Weak<ItemEventRich> self(this);
  // The handler holds a weak reference, so a press that comes after this object is gone does
  // nothing.
  btn_buttonPos->AddOnPress([self](bool down) {
    if (ItemEventRich* r = self.Get()) r->ClickMakeCoin(down);
  });
}

void ItemEventRich::Play() {
  isCatch = false;
  isChance = false;
  isCoinTime = false;
  chanceTime = kChanceTime;
  coinTime = kCoinTime;
  if (rk::Animator* a = anim.Get()) {
    a->Rewind();
    a->Play("EventRichIn");
  }
  Defines::PlaySFX("car pang");
  SetChanceButtonEnable(false);
  SetCoinButtonEnable(false);
}

void ItemEventRich::OnAnimEvent(const std::string& result) {
  if (result == "ButtonON") {
    visitor::Darken(true);
    OnText(true);
    SetChanceButtonEnable(true);
    // The tap countdown starts here and not in Play, so the drive in costs the player none of the
    // 3 seconds.
    isChance = true;
  } else if (result == "FinishAnim") {
    SetCoinButtonEnable(false);
    if (isCatch) EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEW_GET, AlbumBase::KIND::RICH);
    Report(EVENT::REMOVE);
  }
}

void ItemEventRich::Update() {
  const float dt = Defines::timeScale();
  if (isChance && !isCoinTime) {
    chanceTime -= dt;
    if (chanceTime <= 0.f) {
      SetChanceButtonEnable(false);
      isChance = false;
      GoOut();
    }
  }
  // coinTime is not touched during the tap window, so a tap in its last moment still gets the full
  // 5 seconds.
  if (isCoinTime) {
    coinTime -= dt;
    if (coinTime <= 0.f) {
      isCoinTime = false;
      SetCoinButtonEnable(false);
      GoOut();
    }
  }
}

void ItemEventRich::ClickItem() {
  // ClickItem clears isChance itself, so a second tap cannot count the visit or start the coin
  // time again.
  if (!isChance) return;
  rk::Count(UserData::Instance().statistics.TotalRich);
  Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::EVENT_RICH_1);
  SetChanceButtonEnable(false);
  isChance = false;
  SetCoinButtonEnable(true);
  isCoinTime = true;
  isCatch = true;
}

void ItemEventRich::ClickMakeCoin(bool isPress) {
  if (!isPress || !isCoinTime) return;
  if (rk::Button* car = btn_item.Get()) {
    rk::GameObject& go = car->GetGameObject();
    // A press may come while the last shake still runs. Without stopping it and putting the car
    // back first, the new shake would start from a shifted place and quick presses would make the
    // car drift.
    rk::Tween::Kill(go);
    go.SetLocalPosition(carPos_);
    rk::Tween::ShakePosition(go, 0.1f, glm::vec3(10.f, 0.f, 0.f), 10, 90.f);
  }
  const glm::vec3 from = btn_coinPos ? btn_coinPos->Position() : ItemPosition();
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COINS, RandomPos(from, {-50.f, 50.f}, {-10.f, 10.f}),
                          UserData::Instance().coinPower(), 3, GameCoinKeys::KIND::BELT_JUMP);
  Defines::PlaySFX("Hit_09");
  EventManager::Broadcast(ComboControllerKeys::EVENT::COMBO_SUCCESS);
}

// Only starts the departure. Report waits for "FinishAnim", so the car stays registered until it
// has driven off.
void ItemEventRich::GoOut() {
  Defines::PlaySFX("car out");
  SetChanceButtonEnable(false);
  if (rk::Animator* a = anim.Get()) a->Play("EventRichOut");
  visitor::Darken(false);
  OnText(false);
}

void ItemEventRich::OnText(bool enable) { visitor::ShowText(go_text, enable); }

void ItemEventRich::SetCoinButtonEnable(bool enable) { btn_buttonPos->GetGameObject().SetActive(enable); }

}  // namespace rusket
