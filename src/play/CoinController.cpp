/*
 * Books coin gains and losses and flies the coins that stand for them. Launch and ThiefCoin send
 * out a pooled coin carrying a value, and that value reaches AddCoinLong only when the coin lands.
 * AddCoinLong updates the balance, the counter and the history of gains, from which CheckHistory
 * works out the income per second.
 */
#include "play/CoinController.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/Saturate.h"
#include "engine/ui/Label.h"
#include "state/UserData.h"
#include "ui/NumberUI.h"
#include "ui/PoolManager.h"

namespace rusket {

void CoinController::Start() {
  coolTime = 1.f;
  isPlay = true;
  CheckHistory();
  if (NumberLongUI* n = n_coin.Get()) {
    n->Initialize();
    n->value(UserData::Instance().coin);
  }
  EventManager::AddListener(GameCoin::EVENT::POPUP_COIN, this, &CoinController::MakePopupCoin);
  EventManager::AddListener(GameCoin::EVENT::MAKE_COIN, this, &CoinController::MakeCoin);
  EventManager::AddListener(GameCoin::EVENT::MAKE_COINS, this, &CoinController::AniCoin);
  EventManager::AddListener(GameCoin::EVENT::THIEF_COIN, this, &CoinController::ThiefCoin);
  EventManager::AddListener(GameCoin::EVENT::ADD, this, &CoinController::AddCoin);
  EventManager::AddListener(GameCoin::EVENT::ADD_LONG, this, &CoinController::AddCoinLong);
}

void CoinController::Update() {
  if (!isPlay) return;
  coolTime -= Defines::timeScale();
  if (coolTime <= 0.f) {
    coolTime = 1.f;
    CheckHistory();
  }
}

void CoinController::AddCoinLong(std::int64_t coin) {
  UserData& user = UserData::Instance();
  // Losses stay out of the history, so the rate shows gross income.
  if (coin > 0) history.push_back({Defines::GetRealTimeNow(), coin});
  // From here on coin is what Book returned, so the counter and the total follow the booked amount
  // and not the requested one.
  coin = rk::Book(user.coin, coin);
  if (NumberLongUI* n = n_coin.Get()) n->value(rk::SaturatingAdd(n->value(), coin));
  if (coin >= 0) {
    user.TotalCoin += coin;
    Defines::PlayCappedSFX("Coin", "Coin");
  }
  EventManager::Broadcast(EVENT::UPDATE_COIN);
}

void CoinController::CheckHistory() {
  const double now = Defines::GetRealTimeNow();
  // Keeps gains up to one second old. At 11.2, a gain of 50 from 10.0 is dropped and one of 30
  // from 10.5 stays, so the sum is 30.
  std::erase_if(history, [now](const CoinHistory& h) { return now - h.time > 1.0; });
  std::int64_t sum = 0;
  for (const CoinHistory& h : history) sum = rk::SaturatingAdd(sum, h.coin);
  // The record is only ever raised here, while the label also falls back to 0 when no gains
  // remain.
  std::int64_t& best = UserData::Instance().statistics.CoinPerSec;
  if (best < sum) best = sum;
  if (rk::Label* label = lb_cps.Get()) label->SetText(FormatTo(cpsText_, "({0:#,##0}/s)", sum));
}

glm::vec3 CoinController::Target() const {
  const rk::GameObject* icon = myCoin.Get();
  // Without the icon, coins fly to the controller's own position.
  return icon ? icon->Position() : GetGameObject().Position();
}

void CoinController::Launch(PoolManager* pool, glm::vec3 startPos, int value, GameCoin::KIND kind) {
  rk::GameObject* object = pool ? pool->GetObject(true) : nullptr;
  GameCoin* coin = object ? object->GetComponent<GameCoin>() : nullptr;
  if (!coin) return;
  // Takes x and y from the start point but z from the controller, so coins share its depth.
  object->SetPosition({startPos.x, startPos.y, GetGameObject().Position().z});
  coin->value = value;
  coin->Play(Target(), kind);
  coin->ActionFinish = [this](GameCoin* landed) { GetCoin(landed); };
}

void CoinController::MakeCoin(glm::vec3 startPos, int value, GameCoin::KIND kind) {
  Launch(coinPool.Get(), startPos, value, kind);
}

void CoinController::MakePopupCoin(glm::vec3 startPos, int value, GameCoin::KIND kind) {
  Launch(popupCoinPool.Get(), startPos, value, kind);
}

void CoinController::ThiefCoin(glm::vec3 endPos, int value, GameCoin::KIND kind) {
  PoolManager* pool = coinPool.Get();
  rk::GameObject* object = pool ? pool->GetObject(true) : nullptr;
  GameCoin* coin = object ? object->GetComponent<GameCoin>() : nullptr;
  if (!coin) return;
  object->SetPosition(Target());
  // Booked unchanged on arrival, so a theft has to come in as a negative value.
  coin->value = value;
  coin->Play(endPos, kind);
  coin->ActionFinish = [this](GameCoin* landed) { FinishThiefCoin(landed); };
}

void CoinController::AniCoin(RandomPos randomPos, int value, int count, GameCoin::KIND kind) {
  StartRoutine(AniCoinRoutine(randomPos, value, count, kind));
}

rk::Routine CoinController::AniCoinRoutine(RandomPos randomPos, int value, int count, GameCoin::KIND kind) {
  co_await rk::NextFrame{};
  // The first coin carries the whole value and the rest carry 0, so the sum is right for whatever
  // count is asked.
  MakeCoin(randomPos.GetPos(), value, kind);
  for (int i = 1; i < count; ++i) {
    // The gaps together stay under 0.1 s: 5 coins leave 0.02 s apart, 0.08 s in all. A count of 0
    // or 1 skips the loop, so nothing is divided by 0.
    co_await rk::Seconds{0.1f / static_cast<float>(count)};
    MakeCoin(randomPos.GetPos(), 0, kind);
  }
}

void CoinController::GetCoin(GameCoin* coin) {
  // Read before RemoveCoin hands the coin back to its pool, where it may be reused.
  const int value = coin->value;
  AddCoinLong(value);
  RemoveCoin(coin);
  rk::GameObject* icon = myCoin.Get();
  if (value <= 0 || !icon) return;
  // Rewinding first returns the icon to its starting scale, so quick landings do not add up their
  // bumps.
  if (tw.IsActive()) tw.Rewind();
  // A small bump of the icon (5%) per landing coin.
  tw = rk::Tween::PunchScale(*icon, {0.05f, 0.05f, 0.f}, 0.2f, 1, 1.f);
}

void CoinController::FinishThiefCoin(GameCoin* coin) {
  // AddCoinLong is silent for a negative amount, so the sound is played here.
  Defines::PlayCappedSFX("Coin", "Coin");
  AddCoinLong(coin->value);
  RemoveCoin(coin);
}

void CoinController::RemoveCoin(GameCoin* coin) {
  rk::GameObject* object = &coin->GetGameObject();
  // The coin does not record which pool it came from, so both are asked.
  if (PoolManager* pool = coinPool.Get()) pool->DeActive(object);
  if (PoolManager* pool = popupCoinPool.Get()) pool->DeActive(object);
}

}  // namespace rusket
