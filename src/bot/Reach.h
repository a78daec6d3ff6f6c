#pragma once
// The hand reaching for what the eyes picked: every press lands a reaction time after the look,
// and while the hand is still on a button the player waits for the screen to answer.

#include <string>

#include "bot/Hand.h"
#include "bot/Reflex.h"

namespace rusket::bot {

/// A click after a look: the time a hand takes to reach a button.
inline constexpr double kClickSeconds = 0.4;

class Reach {
 public:
  Reach(rk::Engine& engine, Reflex& reflex) : hand_(engine), reflex_(reflex) {}

  /// A click on the button at `path`, a reaction time and `lead` seconds after `now`.
  void Click(const std::string& path, double now, double lead = kClickSeconds);
  /// The back key, a reaction time and `lead` seconds after `now`.
  void Back(double now, double lead = kClickSeconds);
  /// A touch on the play area at game time `at`.
  void Tap(double at) { hand_.Tap(at); }
  /// The player does not act again before `until`: the screen is answering what it pressed.
  void HoldUntil(double until) { busyUntil_ = until; }
  /// True while a queued input has not landed yet.
  bool Moving() const { return hand_.Busy(); }
  /// True while an input is on its way or the player waits for its answer.
  bool Busy(double now) const { return hand_.Busy() || now < busyUntil_; }

 private:
  Hand hand_;
  Reflex& reflex_;
  double busyUntil_ = 0.0;
};

}  // namespace rusket::bot
