#pragma once
// The lucky bus: it drives in, darkens the stage and invites a tap. A tap turns the belt lucky for
// 3 s (START ... END with BUS); untapped it leaves 3 s after it was placed. END is sent either way.

#include "engine/Object.h"
#include "engine/Required.h"
#include "events/ItemEvent.h"

namespace rusket {

class ItemEventBus : public ItemEvent {
 public:
  static constexpr float kStayTime = 3.f;

  rk::Required<rk::GameObject> go_text{*this, "go_text"};  // "tap!", with its own animation
  float coinTime = kStayTime;
  bool isCoinTime = false;

  void Init() override;
  void Play() override;
  void Update() override;
  void ClickItem() override;
  void OnAnimEvent(const std::string& result) override;
  void BusIn();
  void GoOut();
  void OnText(bool enable);
  void SetChanceButtonEnable(bool enable) { SetItemEnabled(enable); }
};

}  // namespace rusket
