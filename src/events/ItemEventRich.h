#pragma once
// The rich man's car: once it has stopped, a tap within 3 s opens a 5-second coin time in which
// every press of the coin button pays the coin power in three flying coins and counts as a combo
// step. Tapped or not, the car then leaves; a tapped visit records the album page.

#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Required.h"
#include "events/ItemEvent.h"

namespace rusket {

class ItemEventRich : public ItemEvent {
 public:
  static constexpr float kChanceTime = 3.f;
  static constexpr float kCoinTime = 5.f;

  rk::Required<rk::GameObject> go_text{*this, "go_text"};
  rk::Required<rk::GameObject> btn_coinPos{*this, "btn_coinPos"};  // where the coins start
  rk::Required<rk::Button> btn_buttonPos{*this, "btn_buttonPos"};  // the coin button
  float chanceTime = kChanceTime;
  float coinTime = kCoinTime;
  bool isChance = false;
  bool isCoinTime = false;
  bool isCatch = false;

  void Init() override;
  void Play() override;
  void Update() override;
  void ClickItem() override;
  void OnAnimEvent(const std::string& result) override;
  void ClickMakeCoin(bool isPress);
  void GoOut();
  void OnText(bool enable);
  void SetChanceButtonEnable(bool enable) { SetItemEnabled(enable); }
  void SetCoinButtonEnable(bool enable);

 private:
  glm::vec3 carPos_{0.f};  // btn_item's resting place, which the shake returns to
};

}  // namespace rusket
