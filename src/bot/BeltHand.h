#pragma once
// The hand on the belt: from look to look it measures how fast the targets ride and times a tap
// for each one to land in the catch zone, a reaction time late; bombs and poison bottles, and now
// and then a target it was not watching, ride by.

#include "bot/Reach.h"

namespace rusket::bot {

struct Habits;
class Screen;

class BeltHand {
 public:
  BeltHand(const Screen& screen, Reach& reach, Reflex& reflex, const Habits& habits)
      : screen_(screen), reach_(reach), reflex_(reflex), habits_(habits) {}

  /// One look at the belt at game time `now`: measures it and queues the next tap, if one is due.
  void Tick(double now);
  /// How fast the targets ride (points a second), as last measured.
  double Speed() const { return speed_; }

 private:
  const Screen& screen_;
  Reach& reach_;
  Reflex& reflex_;
  const Habits& habits_;
  double tapsUntil_ = 0.0;  // no new tap is planned before this
  double lastX_ = 0.0;      // the rightmost target at the last look
  double lastAt_ = -1.0;
  double speed_ = 100.0;
};

}  // namespace rusket::bot
