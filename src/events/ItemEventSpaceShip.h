#pragma once
// The spaceship: flies to a live ally on the field (never the hero), beams it up and flies off
// with it. A tap at any point ends the visit and pays coin power x 1000 (at least 1000); a tap
// during or after the beam brings the ally back. Gone with the ally, it marks the ally's row as
// away in space and records the ally's album page. With no ally to take it leaves at once.
//
// The characters on the field are found through ItemEventSpaceShipKeys::FIND_CHARACTERS; taking
// and returning the ally go out as CharControllerKeys::EVENT::SPACE (ally ID, bool).

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/tween/Tween.h"
#include "events/ItemEvent.h"

namespace rk {
class Sprite;
}

namespace rusket {

class Ally;

class ItemEventSpaceShip : public ItemEvent, public ItemEventSpaceShipKeys {
 public:
  /// The event objects' keys; FIND_CHARACTERS is ItemEventSpaceShipKeys::EVENT.
  using EVENT = ItemEventKeys::EVENT;
  static constexpr float kLegTime = 1.f;
  static constexpr float kAboveAlly = 100.f;

  rk::Tween s1;
  rk::Tween s2;
  rk::Required<rk::Sprite> spr_char{*this, "spr_char"};
  rk::Required<rk::GameObject> spr_spotlight{*this, "spr_spotlight"};
  /// The ally chosen as the victim; null when there was none.
  Ally* selectAlly = nullptr;

  void Init() override;
  void Play() override;
  void ClickItem() override;
  void OnAnimEvent(const std::string& result) override;
  void RandomSelect();
  void PlayType1(const glm::vec3& endPos);
  void PlayType2();
  void PlayAnim();
  void StopAnim();
  void OnComplete1();
  void OnComplete2();
  void Remove();
  void SetEnableButton(bool enable) { SetItemEnabled(enable); }

 private:
  void ShowCarried(bool shown);
  std::vector<FieldCharacter> found_;
  bool done_ = false;
};

}  // namespace rusket
