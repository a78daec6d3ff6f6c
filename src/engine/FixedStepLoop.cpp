/*
 * Spends accumulated real time in whole engine updates.
 */
#include "engine/FixedStepLoop.h"

#include <algorithm>

#include "engine/Engine.h"

namespace rk {

int FixedStepLoop::Pass(Engine& engine, double elapsed, const std::function<bool()>& afterUpdate) {
  pending_ = std::min(pending_ + elapsed, kMaxCatchUp);
  int updates = 0;
  bool go = true;
  // The step is deducted even when afterUpdate ends the pass; whatever is left in pending_ waits
  // for the next one.
  for (; go && pending_ >= kStep && !engine.QuitRequested(); pending_ -= kStep) {
    engine.Update(static_cast<float>(kStep));
    ++updates;
    go = !afterUpdate || afterUpdate();
  }
  if (updates > 0) engine.Draw();
  return updates;
}

}  // namespace rk
