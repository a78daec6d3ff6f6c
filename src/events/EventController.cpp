/*
 * Schedules the random events and settles how each one ends. Update runs the clocks down and
 * RandomMakeItem picks a kind, which MakeItem turns into a placed pool object with the status at
 * EVENT. The object later reports itself through CATCH or REMOVE; CatchItem pays and RemoveItem
 * does not, but both set the status back to NORMAL and return the object to the pool. Listeners
 * are bound in Start, and the clocks stay still until START arrives.
 */
#include "events/EventController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/RandomPos.h"
#include "data/AlbumBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Saturate.h"
#include "engine/ui/Button.h"
#include "events/ItemEventThief.h"
#include "keys/BuffKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "platform/Lark_Platform.h"
#include "platform/Lark_VideoAds.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/EffectManager.h"
#include "ui/PoolManager.h"
#include "ui/TextNotice.h"

namespace rusket {

namespace {

// Limits a 64-bit amount to 0..INT_MAX: 3,000,000,000 becomes 2,147,483,647 instead of wrapping.
int ClampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX)); }

void PlayEffect(EffectManager::NAME name, const glm::vec3& at, rk::GameObject* front) {
  if (EffectManager* effects = EffectManager::Instance()) effects->Play(name, at, front);
}

}  // namespace

void EventController::Start() {
  EventManager::AddListener(ItemEvent::EVENT::REMOVE, this, &EventController::RemoveItem);
  EventManager::AddListener(ItemEvent::EVENT::CATCH, this, &EventController::CatchItem);
  EventManager::AddListener(ItemEvent::EVENT::MAKE, this, &EventController::MakeItem);
  EventManager::AddListener(EVENT::START, this, &EventController::StartEvent);
}

// Draws both clocks afresh, so a repeated START begins both waits again.
void EventController::StartEvent() {
  coolTimeSpace = GetCoolTimeSpace();
  coolTime = GetCoolTime();
  isPlay = true;
}

void EventController::StopEvent() { isPlay = false; }

float EventController::GetCoolTime() { return GetEngine().GetRandom().Range(kCoolTimeMin, kCoolTimeMax); }

float EventController::GetCoolTimeSpace() {
  return GetEngine().GetRandom().Range(kSpaceTimeMin, kSpaceTimeMax);
}

bool EventController::CanRun() { return GameManagerKeys::CheckReady() && !Defines::backspacePopup; }

void EventController::Update() {
  if (!isPlay || !CanRun()) return;
  const float dt = Defines::timeScale();
  // The ship's clock goes on falling below 0 until a ship is placed; it only admits the ship to
  // the draw and never starts an event itself.
  coolTimeSpace -= dt;
  coolTime -= dt;
  if (coolTime > 0.f) return;
  coolTime = GetCoolTime();
  RandomMakeItem();
}

// The span views the member kinds_, so the next call overwrites what an earlier one returned. A
// ship needs its own clock run out and fewer than two allies in space; with neither video nor ship
// allowed, five of the seven kinds remain.
std::span<const ItemEvent::KIND> EventController::DrawableKinds() {
  kindCount_ = 0;
  const bool video = Lark_VideoAds::IsAvail();
  int inSpace = 0;
  for (const auto& ally : UserData::Instance().allyList)
    if (ally && ally->isSpace) ++inSpace;
  const bool ship = coolTimeSpace <= 0.f && inSpace < 2;
  for (int k = 0; k <= static_cast<int>(KIND::SPACE_SHIP); ++k) {
    const auto kind = static_cast<KIND>(k);
    if (kind == KIND::NEWS_PAPER && !video) continue;
    if (kind == KIND::SPACE_SHIP && !ship) continue;
    kinds_[kindCount_++] = kind;
  }
  return {kinds_.data(), kindCount_};
}

void EventController::RandomMakeItem() {
  const std::span<const KIND> kinds = DrawableKinds();
  if (kinds.empty()) return;
  const KIND kind =
      kinds[static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(kinds.size())))];
  // Each random draw, whatever its kind, allows one repeat of the bus. MakeItemBus calls MakeItem
  // directly and skips this line, so the second bus cannot bring a third.
  isFirstBus = true;
  MakeItem(kind);
}

void EventController::MakeItem(KIND kind) {
  Defines::PlaySFX("EventStart");
  status = STATUS::EVENT;
  rk::GameObject* object = nullptr;
  pool->SetPrefab(GetTypeToString(kind));
  // The name is compared after SetPrefab so that a kind whose template was not selected gives no
  // object, rather than one of another kind.
  if (pool->prefabs.name == GetTypeToString(kind)) object = pool->GetObject(true);
  // Without an object nothing would ever end the event, and the status would keep every
  // background clock stopped.
  if (object == nullptr) {
    status = STATUS::NORMAL;
    return;
  }
  object->SetLocalPosition(glm::vec3(0.f));
  ItemEvent* item = object->GetComponent<ItemEvent>();
  if (item == nullptr) item = &object->AddComponent<ItemEvent>();
  item->kind = kind;
  if (kind == KIND::THIEF)
    if (rk::GameObject* layer = CharacterPanel.Get()) object->SetParent(layer);
  // Redrawn only once a ship has its object; after a failed attempt the ship stays open to the
  // next draw.
  if (kind == KIND::SPACE_SHIP) coolTimeSpace = GetCoolTimeSpace();
  object->SetActive(true);
  item->Place();
}

void EventController::PayCoins(const glm::vec3& at, int amount) {
  EventManager::Broadcast(CoinCounter::EVENT::SHOW, at, amount);
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COINS, RandomPos(at), amount, 5,
                          GameCoinKeys::KIND::BELT_JUMP);
}

void EventController::CatchItem(ItemEvent* item) {
  if (item == nullptr) return;
  status = STATUS::NORMAL;
  // Taken before the object goes back to the pool, because the effects and coins below start from
  // this spot.
  const glm::vec3 at =
      item->btn_item ? item->btn_item->GetGameObject().Position() : item->GetGameObject().Position();
  Statistics& stats = UserData::Instance().statistics;
  switch (item->kind) {
    case KIND::NEWS_PAPER:
      rk::Count(stats.TotalNewsPaper);
      Defines::PlaySFX("NewsPaper");
      EventManager::Broadcast(GameManagerKeys::EVENT::POPUP_OPEN, GameManagerKeys::POPUP_LIST::VIDEO);
      break;
    case KIND::GIFT_BOX:
      rk::Count(stats.TotalGiftBox);
      RandomGiftBox();
      PlayEffect(EffectManager::NAME::M_2D_LightHit_01, at, &GetGameObject());
      break;
    case KIND::THIEF: {
      rk::Count(stats.TotalThief);
      PlayEffect(EffectManager::NAME::M_2D_Hit_01, at, &GetGameObject());
      // An object of this kind without the thief component pays 0 but still counts as a catch.
      const auto* thief = dynamic_cast<const ItemEventThief*>(item);
      PayCoins(at, thief ? thief->totalGold : 0);
      EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEW_GET, AlbumBase::KIND::THIEF);
      Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::EVENT_THIEF_1);
      break;
    }
    case KIND::LOTTO:
      rk::Count(stats.TotalLotto);
      Defines::PlaySFX("NewsPaper");
      EventManager::Broadcast(GameManagerKeys::EVENT::POPUP_OPEN, GameManagerKeys::POPUP_LIST::LOTTO);
      break;
    case KIND::SPACE_SHIP:
      PlayEffect(EffectManager::NAME::M_2D_AirExplode_02, at, &GetGameObject());
      // Coin power 0 still pays 1000, and 25 pays 25,000. The product is formed in 64 bits because
      // a power above 2,147,483 would overflow an int.
      PayCoins(at, ClampToInt(
                       std::max<std::int64_t>(std::int64_t{UserData::Instance().coinPower()} * 1000, 1000)));
      break;
    case KIND::BUS:
    case KIND::RICH:
      break;
  }
  Return(item);
}

void EventController::RandomGiftBox() {
  struct Gift {
    BuffKeys::KIND kind;
    int power;
  };
  static constexpr std::array<Gift, 4> kGifts{{{BuffKeys::KIND::AUTO, 0},
                                               {BuffKeys::KIND::ZONEUP, 100},
                                               {BuffKeys::KIND::SPEEDUP, 50},
                                               {BuffKeys::KIND::BONUSUP, 2}}};
  const Gift& gift = kGifts[static_cast<std::size_t>(GetEngine().GetRandom().Range(0, 4))];
  // One member record serves every gift, so it is cleared of the last gift's values first. Both
  // broadcasts receive a pointer to it, and the next gift box overwrites what that pointer shows.
  gift_ = Skill{};
  gift_.ID = static_cast<int>(gift.kind);
  gift_.power(gift.power);
  gift_.skilltime(kGiftBuffTime);
  Skill* skill = &gift_;
  EventManager::Broadcast(TextNotice::EVENT::BUFF_ON, gift.kind, skill);
  EventManager::Broadcast(BuffKeys::EVENT::BUFF_ON, gift.kind, skill);
}

// The status is released even for a null item, so a report without an object cannot leave the
// event open. For the bus costume, isFirstBus is cleared before the delayed repeat starts, which
// ends the chain when the second bus is removed.
void EventController::RemoveItem(ItemEvent* item) {
  status = STATUS::NORMAL;
  if (item == nullptr) return;
  if (item->kind == KIND::BUS && UserData::Instance().equipCostumeID == kBusCostume && isFirstBus) {
    isFirstBus = false;
    StartRoutine(MakeItemBus());
  }
  Return(item);
}

rk::Routine EventController::MakeItemBus() {
  co_await rk::Seconds{kBusAgainDelay};
  MakeItem(KIND::BUS);
}

void EventController::Return(ItemEvent* item) { pool->DeActive(&item->GetGameObject()); }

}  // namespace rusket
