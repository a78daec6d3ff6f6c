#include "ui/HoldRepeat.h"

#include "engine/ui/Button.h"

namespace rusket {

void HoldRepeat::Press(bool down) {
  held_ = down;
  if (!down) pressTime_ = kFirstDelay;
}

bool HoldRepeat::Tick(float unscaledDelta) {
  if (!held_) return false;
  pressTime_ -= unscaledDelta;
  // Summed frame times miss the exact moment by a rounding (six frames of 1/60 s leave a few
  // billionths of 0.1 s): a repeat that is due within the tolerance is due now.
  if (pressTime_ > kTolerance) return false;
  pressTime_ = kInterval;
  return true;
}

void HoldRepeat::Attach(rk::Button& button) {
  button.AddOnPress([this](bool down) { Press(down); });
}

}  // namespace rusket
