/*
 * Carries a pick-up from its entrance to one of two ends: a tap reports CATCH, a run-out timer
 * reports REMOVE. Both stop the timer and the marker effect first.
 */
#include "events/ItemEventPickUp.h"

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/EffectObject.h"

namespace rusket {

void ItemEventPickUp::Init() {
  BindClick();
  BindAnimEvents();
}

void ItemEventPickUp::Play() {
  ItemEvent::Play();
  isRemoveTimer = false;
  remainTime = kStayTime;
  SetItemEnabled(true);
}

void ItemEventPickUp::OnAnimEvent(const std::string& result) {
  EffectManager* effects = EffectManager::Instance();
  rk::GameObject* item = btn_item ? &btn_item->GetGameObject() : &GetGameObject();
  if (result == "FinishAnim") {
    // The timer starts before the check for an effect manager, so the pick-up still leaves when no
    // marker can be shown.
    isRemoveTimer = true;
    StopEffect();
    if (effects == nullptr) return;
    if (EffectObject* e = effects->Play(marker_, ItemPosition(), item)) {
      e->liveTime = kMarkerLife;
      effect = e;
    }
  } else if (result == "Hit" && effects != nullptr) {
    effects->Play(EffectManager::NAME::M_2D_Hit_03, ItemPosition(), item);
  }
}

void ItemEventPickUp::Update() {
  if (!isRemoveTimer) return;
  remainTime -= Defines::timeScale();
  if (remainTime > 0.f) return;
  isRemoveTimer = false;
  StopEffect();
  Report(EVENT::REMOVE);
}

// With the timer off and the collider disabled, a caught pick-up reports neither a timeout nor a
// second catch.
void ItemEventPickUp::ClickItem() {
  isRemoveTimer = false;
  SetItemEnabled(false);
  StopEffect();
  Report(EVENT::CATCH);
}

// The handle is dropped before the checks, so a marker is stopped at most once.
void ItemEventPickUp::StopEffect() {
  EffectObject* e = effect.Get();
  effect = nullptr;
  // The marker may have run out and been reused elsewhere since.
  if (e == nullptr || !e->isPlay || e->liveTime <= 0.f) return;
  if (EffectManager* effects = EffectManager::Instance()) effects->Stop(e);
}

}  // namespace rusket
