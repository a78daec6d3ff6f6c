#pragma once
// What the running game shows, for a program driving the page from outside: web/page_test.js
// waits on these instead of on timers, so a slow machine only makes it wait longer.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "bot/Screen.h"

namespace rk {
class Engine;
}

namespace rusket {

class PageState {
 public:
  explicit PageState(rk::Engine& engine) : engine_(engine), screen_(engine) {}

  /// {"scene": the active scene, "started": the game screen plays, "steps": `steps` (the run's
  /// updates so far: a tap sent before one value is handled by the next), "popups": the names
  /// of those up, "notice": the message popup (the quit question, a notice) is up, "combo": the combo shown,
  /// "catchable": game seconds the target a tap would take stays in the catch zone, 0 when a tap now would
  /// fail, take a bomb or poison, or land on a popup or a screen that takes no touch}.
  nlohmann::json Read(std::uint64_t steps) const;

 private:
  double Catchable() const;

  rk::Engine& engine_;
  bot::Screen screen_;
};

}  // namespace rusket
