#pragma once
// The coin balance: every gain and spend of coins arrives here as a GameCoin event, at once or
// carried by a flying coin that is credited when it lands. Keeps the lifetime total, shows the
// balance and the coins earned in the last second, and records the best rate reached.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/RandomPos.h"
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "keys/CoinControllerKeys.h"
#include "play/GameCoin.h"

namespace rk {
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class NumberLongUI;
class PoolManager;

/// One gain: when (real seconds since start-up) and how much.
struct CoinHistory {
  double time = 0;
  std::int64_t coin = 0;
};

class CoinController : public rk::Component, public CoinControllerKeys {
 public:
  rk::Weak<PoolManager> coinPool;       // belt, ally, cat, reward and thief coins
  rk::Weak<PoolManager> popupCoinPool;  // boss battle and lotto bursts
  /// Where flying coins land and thief coins start.
  rk::Weak<rk::GameObject> myCoin;
  rk::Weak<NumberLongUI> n_coin;
  rk::Weak<rk::Label> lb_cps;
  rk::Tween tw;
  std::vector<CoinHistory> history;
  float coolTime = 1.f;
  bool isPlay = false;

  void Start() override;
  void Update() override;

  void AddCoin(int coin) { AddCoinLong(coin); }
  /// Credits a gain or debits a spend; a spend never takes the balance below 0.
  void AddCoinLong(std::int64_t coin);
  /// Drops gains older than a second, shows the rest as coins per second, keeps the best rate.
  void CheckHistory();

  void MakeCoin(glm::vec3 startPos, int value, GameCoin::KIND kind);
  void MakePopupCoin(glm::vec3 startPos, int value, GameCoin::KIND kind);
  void ThiefCoin(glm::vec3 endPos, int value, GameCoin::KIND kind);
  /// A burst of `count` coins (at least one), the first carrying the whole amount.
  void AniCoin(RandomPos randomPos, int value, int count, GameCoin::KIND kind);

  void GetCoin(GameCoin* coin);
  void FinishThiefCoin(GameCoin* coin);
  void RemoveCoin(GameCoin* coin);

 private:
  void Launch(PoolManager* pool, glm::vec3 startPos, int value, GameCoin::KIND kind);
  rk::Routine AniCoinRoutine(RandomPos randomPos, int value, int count, GameCoin::KIND kind);
  glm::vec3 Target() const;

  std::string cpsText_;  // the rate label's text, formatted in place
};

}  // namespace rusket
