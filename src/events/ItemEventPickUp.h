#pragma once
// The three pick-ups of the random events (newspaper, gift box, lotto ticket): one behaviour with
// a marker effect each. A pick-up can be tapped from the moment it shows; once its entrance has
// ended it waits 10 s of game time with its marker effect and then leaves uncaught.

#include "engine/Object.h"
#include "events/ItemEvent.h"
#include "ui/EffectManager.h"

namespace rusket {

class EffectObject;

class ItemEventPickUp : public ItemEvent {
 public:
  static constexpr float kStayTime = 10.f;
  static constexpr float kMarkerLife = 5.f;

  rk::Weak<EffectObject> effect;
  float remainTime = kStayTime;
  bool isRemoveTimer = false;

  void Init() override;
  void Play() override;
  void Update() override;
  void ClickItem() override;
  void OnAnimEvent(const std::string& result) override;

 protected:
  explicit ItemEventPickUp(EffectManager::NAME marker) : marker_(marker) {}

 private:
  void StopEffect();
  EffectManager::NAME marker_;
};

class ItemEventNewPaper : public ItemEventPickUp {
 public:
  ItemEventNewPaper() : ItemEventPickUp(EffectManager::NAME::CFXM4_Magical_Ring_Loop) {}
};

class ItemEventGiftBox : public ItemEventPickUp {
 public:
  ItemEventGiftBox() : ItemEventPickUp(EffectManager::NAME::M_2D_Savepoint_01) {}
};

/// Its entrance also raises "Hit" as the ticket lands.
class ItemEventLotto : public ItemEventPickUp {
 public:
  ItemEventLotto() : ItemEventPickUp(EffectManager::NAME::M_2D_Sing_01) {}
};

}  // namespace rusket
