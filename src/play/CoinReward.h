#pragma once
// The welcome-back reward: seconds spent away (reported by the scene controller, or seen as a
// stalled frame) add up in the preference store; past `showTime` a button appears that pays
// coin power for every 5 s away, up to an hour.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/Routine.h"

namespace rk {
class GameObject;
}

namespace rusket {

class CoinReward : public rk::Component {
 public:
  /// Seconds away after which the button shows.
  float showTime = 60.f;
  /// The button, with an rk::Button; hidden from waking until the absence is long enough.
  rk::Required<rk::GameObject> button{*this, "button"};

  /// The longest absence that pays, and the seconds that earn one coin power.
  static constexpr int kMaxSeconds = 3600;
  static constexpr int kSecondsPerCoin = 5;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Adds `time` seconds away to the stored total; shows the button once it passes showTime.
  void ResumeAPP(int time);
  /// The button: pays the stored seconds and clears them.
  void GetCoin();
  /// Coins for `seconds` away at `coinPower`.
  static std::int64_t RewardFor(int seconds, int coinPower);

 private:
  rk::Routine FlyCoins(glm::vec3 position, int amount);
};

}  // namespace rusket
