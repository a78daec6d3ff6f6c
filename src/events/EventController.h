#pragma once
// The random-event scheduler. After START, every 30 to 40 s of undisturbed play (the game ready,
// no popup up) it draws a kind, places its object from the pool and waits: the clock stands still
// while the object is on the stage, and a catch is paid here (newspaper, gift box, thief, lotto,
// spaceship; the bus and the rich man pay while they are on the stage). A spaceship comes at most
// once in one to two hours of such play.

#include <array>
#include <cstddef>
#include <span>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/Routine.h"
#include "events/ItemEvent.h"
#include "keys/EventControllerKeys.h"
#include "state/Skill.h"

namespace rk {
class GameObject;
}

namespace rusket {

class PoolManager;

class EventController : public rk::Component, public EventControllerKeys {
 public:
  using KIND = ItemEvent::KIND;
  static constexpr float kCoolTimeMin = 30.f;
  static constexpr float kCoolTimeMax = 40.f;
  static constexpr float kSpaceTimeMin = 3600.f;
  static constexpr float kSpaceTimeMax = 7200.f;
  static constexpr float kGiftBuffTime = 10.f;
  static constexpr float kBusAgainDelay = 2.f;
  /// The costume whose driver brings a second bus.
  static constexpr int kBusCostume = 1;

  /// One template per kind, named by GetTypeToString.
  rk::Required<PoolManager> pool{*this, "pool"};
  /// The characters' layer: the thief walks among them (without one, with the other visitors).
  rk::Weak<rk::GameObject> CharacterPanel;
  float coolTime = 0.f;
  float coolTimeSpace = 0.f;
  bool isPlay = false;
  bool isFirstBus = false;

  void Start() override;
  void Update() override;

  void StartEvent();
  void StopEvent();
  float GetCoolTime();
  float GetCoolTimeSpace();
  /// The kinds a draw may pick now, in value order.
  std::span<const KIND> DrawableKinds();
  void RandomMakeItem();
  void MakeItem(KIND kind);
  void CatchItem(ItemEvent* item);
  void RemoveItem(ItemEvent* item);
  /// Starts one of the four 10-second buffs, with equal chance.
  void RandomGiftBox();
  rk::Routine MakeItemBus();
  static std::string_view GetTypeToString(KIND kind) { return ItemEvent::GetTypeToString(kind); }

  /// Clock and draw run: scheduled, the game ready and no popup listed.
  static bool CanRun();

 private:
  void Return(ItemEvent* item);
  void PayCoins(const glm::vec3& at, int amount);
  std::array<KIND, 7> kinds_{};
  std::size_t kindCount_ = 0;
  Skill gift_;  // the record a gift box hands to the buff for the length of the broadcast
};

}  // namespace rusket
