/*
 * Each success event raises the count and restarts a ten-second countdown that Update runs down; a
 * fail or an expired countdown returns the count to zero.
 */
#include "play/ComboController.h"

#include <string>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "state/UserData.h"

namespace rusket {

void ComboController::Start() {
  EventManager::AddListener(EVENT::COMBO_SUCCESS, this, &ComboController::SuccessCombo);
  EventManager::AddListener(EVENT::COMBO_FAIL, this, &ComboController::FailCombo);
}

void ComboController::Update() {
  remainTime -= Defines::timeScale();
  if (remainTime <= 0.f) combo = 0;
}

void ComboController::SuccessCombo() {
  ++combo;
  EventManager::Broadcast(EVENT::COMBO_COUNT, combo);
  int& top = UserData::Instance().statistics.TopCombo;
  if (top < combo) top = combo;
  lb_combo->SetText(FormatTo(text_, "{0}", combo));
  if (combo >= kPulseFrom) {
    // Stopped and rewound first so that each catch restarts the pulse, even while one is still
    // playing.
    anim->Stop();
    anim->Rewind();
    anim->Play(kPulseClip);
  }
  remainTime = kComboTime;
}

void ComboController::FailCombo() {
  // The struck-out label needs the lost count, so it is written before the reset.
  lb_combo->SetText(FormatTo(text_, "[ff0000][s]{0}[/s][-]", combo));
  remainTime = 0.f;
  combo = 0;
}

}  // namespace rusket
