/*
 * The animation's events drive the theft: "StealStart" and "StealEnd" switch isSteal, and while it
 * is on Update takes the share that Theft works out. totalGold starts at the base amount and grows
 * with each theft. ClickItem, called by a tap or by the automatic catch, sets caught_, which
 * silences all later events until the next Play.
 */
#include "events/ItemEventThief.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "keys/BuffKeys.h"
#include "keys/GameCoinKeys.h"
#include "state/UserData.h"
#include "ui/EffectManager.h"

namespace rusket {

void ItemEventThief::Init() {
  BindClick();
  BindAnimEvents();
}

void ItemEventThief::Play() {
  ItemEvent::Play();
  // Multiplied in 64 bits, since a coin power of 30,000,000 gives 3,000,000,000, more than an int
  // holds; the result is then capped at INT_MAX. A coin power of 0 gives the minimum of 100.
  const std::int64_t base = std::max<std::int64_t>(std::int64_t{UserData::Instance().coinPower()} * 100, 100);
  totalGold = static_cast<int>(std::min<std::int64_t>(base, INT_MAX));
  isSteal = false;
  caught_ = false;
  SetItemEnabled(true);
  Defines::PlaySFX("Thief");
}

// Asked at "Start" and again at "StealStart", so a buff gained while he walks in still counts.
bool ItemEventThief::CheckAutoCatch() {
  const UserData& user = UserData::Instance();
  if (user.equipCostumeID == kPoliceCostume) return true;
  return std::any_of(user.buffList.begin(), user.buffList.end(), [](const auto& buff) {
    return buff && buff->ID == static_cast<int>(BuffKeys::KIND::POLICE);
  });
}

// 250 coins lose 2, 40 coins lose 1 because the share of 0 is raised, and 50,000,000 lose 100,000
// instead of 500,000. With no coins the result is 0, which Update takes as nothing to steal.
int ItemEventThief::Theft(std::int64_t coins) {
  if (coins <= 0) return 0;
  const std::int64_t share = std::clamp<std::int64_t>(coins / 100, 1, kStealMax);
  return static_cast<int>(std::min(share, coins));
}

void ItemEventThief::OnAnimEvent(const std::string& result) {
  // Without this the "FinishAnim" of a caught thief would report REMOVE after CATCH.
  if (caught_) return;
  if (result == "Start") {
    if (CheckAutoCatch()) {
      isSteal = false;
      ClickItem();
    }
  } else if (result == "StealStart") {
    AimEffect();
    Defines::PlaySFX("Footstep");
    if (CheckAutoCatch()) {
      isSteal = false;
      ClickItem();
    } else {
      isSteal = true;
    }
  } else if (result == "StealEnd") {
    Defines::PlaySFX("Footstep");
    isSteal = false;
  } else if (result == "haha") {
    Defines::PlaySFX("Thief");
  } else if (result == "FinishAnim") {
    isSteal = false;
    Report(EVENT::REMOVE);
  }
}

void ItemEventThief::AimEffect() {
  EffectManager* effects = EffectManager::Instance();
  if (effects == nullptr) return;
  rk::GameObject* item = btn_item ? &btn_item->GetGameObject() : &GetGameObject();
  effects->Play(EffectManager::NAME::M_2D_Aim_01, Defines::GetOffset(ItemPosition(), 0.f, 30.f), item);
}

void ItemEventThief::Update() {
  if (!isSteal) return;
  coinTime -= Defines::timeScale();
  if (coinTime > 0.f) return;
  // Restarts the whole interval, so one Update takes at most one share however long the frame was.
  coinTime = kStealInterval;
  const int d = Theft(UserData::Instance().coin);
  if (d <= 0) return;
  totalGold = static_cast<int>(std::min<std::int64_t>(std::int64_t{totalGold} + d, INT_MAX));
  // Taken now, so the thief never carries coins the player did not have; the coin that flies to
  // him only shows it.
  EventManager::Broadcast(GameCoinKeys::EVENT::ADD, -d);
  EventManager::Broadcast(GameCoinKeys::EVENT::THIEF_COIN, ItemPosition(), 0, GameCoinKeys::KIND::DIRECT);
}

void ItemEventThief::ClickItem() {
  // A tap and the automatic catch can both get here; only the first may report CATCH.
  if (caught_) return;
  caught_ = true;
  isSteal = false;
  SetItemEnabled(false);
  Report(EVENT::CATCH);
}

}  // namespace rusket
