#pragma once
// A person's timing and chance: how long a reaction takes, whether the eyes are elsewhere, which
// of several alike things the hand goes for. One random stream for the whole player, drawn in the
// order it acts, so a seed plays the same game every time.

#include <cstdint>

#include "engine/Random.h"

namespace rusket::bot {

struct Habits;

class Reflex {
 public:
  Reflex(const Habits& habits, std::uint64_t seed) : habits_(habits), random_(seed) {}

  /// Seconds from seeing to acting: the habits' reaction time, give or take their spread.
  double Reaction();
  /// True when the eyes are elsewhere this once (as often as the habits' miss chance).
  bool LooksAway();
  /// One of `count` alike choices, each as likely.
  int Pick(int count);

 private:
  const Habits& habits_;
  rk::Random random_;
};

}  // namespace rusket::bot
