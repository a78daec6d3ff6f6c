/*
 * Runs a gauge from 0 to 100 as a two-state machine. Gains, losses and the per-frame drain all
 * pass through SetGauge, which clamps, redraws and starts fever at full; Update alone ends fever,
 * once the gauge is empty.
 */
#include "play/FeverController.h"

#include <algorithm>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ProgressBar.h"
#include "keys/FieldControllerKeys.h"
#include "state/UserData.h"

namespace rusket {

void FeverController::Start() {
  spr_fever->SetActive(false);
  slider->SetValue(0.f);
  shine_slider->SetValue(0.f);
  EventManager::AddListener(EVENT::GAUGE_UP, this, &FeverController::UpGauge);
  EventManager::AddListener(EVENT::GAUGE_DOWN, this, &FeverController::DownGauge);
}

float FeverController::FeverDrain() {
  // A full gauge gives 100 / 10 = 10 s of fever, or 100 / 5 = 20 s with the costume.
  return UserData::Instance().equipCostumeID == kLongFeverCostume ? kDrain : kFeverDrain;
}

void FeverController::Update() {
  if (status == STATUS::FEVER) {
    SetGauge(gaugeValue - Defines::timeScale() * FeverDrain());
    if (gaugeValue <= 0.f) SetFever(false);
  } else if (gaugeValue > 0.f) {
    SetGauge(gaugeValue - Defines::timeScale() * kDrain);
  }
}

void FeverController::UpGauge(float f) {
  if (status == STATUS::FEVER) return;
  SetGauge(gaugeValue + f);
}

// Unlike a gain, a loss counts during fever too and shortens it.
void FeverController::DownGauge(float f) { SetGauge(gaugeValue - f); }

void FeverController::SetGauge(float f) {
  gaugeValue = std::clamp(f, 0.f, kFull);
  slider->SetValue(gaugeValue / kFull);
  shine_slider->SetValue(gaugeValue / kFull);
  // A full gauge that is already in fever (a frame of zero game time) does not start it again.
  if (gaugeValue >= kFull && status != STATUS::FEVER) SetFever(true);
}

void FeverController::SetFever(bool on) {
  spr_fever->SetActive(on);
  // Set before the broadcasts, because a listener may read status directly, as the target speed
  // does.
  status = on ? STATUS::FEVER : STATUS::NORMAL;
  EventManager::Broadcast(FieldControllerKeys::EVENT::CHANGE_EFFECT,
                          on ? FieldControllerKeys::EFFECT::DARK : FieldControllerKeys::EFFECT::NORMAL);
  EventManager::Broadcast(EVENT::CHANGE_STATUS, status);
}

}  // namespace rusket
