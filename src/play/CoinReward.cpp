/*
 * Turns seconds of absence into one coin payment. Seconds from the RECOMING_TIME event and from
 * long frames both go through ResumeAPP into one stored total, and a click on the button empties
 * that total into a burst of flying coins.
 */
#include "play/CoinReward.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "keys/GameManagerKeys.h"
#include "play/GameCoin.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/EffectManager.h"

namespace rusket {

namespace {

std::string_view Key() { return rk::EnumName(UserData::PREFS::RESUME_REWARD); }

}  // namespace

void CoinReward::Awake() {
  rk::GameObject* go = button.Get();
  if (!go) return;  // a wiring fault, already reported
  go->SetActive(false);
  if (auto* b = go->GetComponent<rk::Button>()) b->AddOnClick([this] { GetCoin(); });
}

void CoinReward::Start() {
  EventManager::AddListener(GameManagerKeys::EVENT::RECOMING_TIME, this, &CoinReward::ResumeAPP);
}

void CoinReward::Update() {
  const float frame = rk::Time::UnscaledDelta();
  if (frame > 2.f) ResumeAPP(static_cast<int>(frame));
}

void CoinReward::ResumeAPP(int time) {
  // A clock set back reports a negative absence; it takes nothing away.
  time = std::max(time, 0);
  rk::Preferences& prefs = GetEngine().Prefs();
  const std::int64_t sum = std::int64_t{prefs.GetInt(Key(), 0)} + time;
  // The sum is made in 64 bits and capped at the int maximum, so a huge total stays there instead
  // of wrapping negative.
  const int stored = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
  prefs.SetInt(Key(), stored);
  // Strictly more than showTime: with 60, a stored 60 keeps the button hidden and 61 shows it.
  if (showTime < static_cast<float>(stored))
    if (rk::GameObject* go = button.Get()) go->SetActive(true);
}

std::int64_t CoinReward::RewardFor(int seconds, int coinPower) {
  // Whole steps only: 124 s at power 10 pays 24 x 10 = 240, and 3600 s or more pays 720 x 10.
  return std::int64_t{coinPower} * (std::clamp(seconds, 0, kMaxSeconds) / kSecondsPerCoin);
}

void CoinReward::GetCoin() {
  rk::GameObject* go = button.Get();
  if (!go) return;
  const glm::vec3 position = go->Position();
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::M_2D_PickItem_01, position, go);
  go->SetActive(false);
  rk::Preferences& prefs = GetEngine().Prefs();
  const int away = prefs.GetInt(Key(), 0);
  // Cleared before the payout goes out, so the same seconds can't be paid twice.
  prefs.DeleteKey(Key());
  const std::int64_t reward = RewardFor(away, UserData::Instance().coinPower());
  const int amount = static_cast<int>(std::min<std::int64_t>(reward, std::numeric_limits<int>::max()));
  EventManager::Broadcast(CoinCounter::EVENT::SHOW, Defines::GetOffset(position, 50.f, 0.f), amount);
  StartRoutine(FlyCoins(position, amount));
}

rk::Routine CoinReward::FlyCoins(glm::vec3 position, int amount) {
  // The first coin carries the whole amount; the four after it carry 0 and are only for show.
  EventManager::Broadcast(GameCoin::EVENT::MAKE_COIN, position, amount, GameCoin::KIND::BOT_COIN);
  for (int i = 0; i < 4; ++i) {
    co_await rk::Seconds{0.1f};
    EventManager::Broadcast(GameCoin::EVENT::MAKE_COIN, position, 0, GameCoin::KIND::BOT_COIN);
  }
}

}  // namespace rusket
