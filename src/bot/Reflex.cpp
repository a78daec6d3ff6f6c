#include "bot/Reflex.h"

#include <algorithm>

#include "bot/Policy.h"

namespace rusket::bot {

double Reflex::Reaction() {
  // A sum of uniforms stands in for a bell curve around the reaction time.
  const double spread =
      (random_.Value() + random_.Value() + random_.Value() - 1.5) * 2.0 * habits_.reactionSpread;
  return std::max(0.05, habits_.reactionSeconds + spread);
}

bool Reflex::LooksAway() { return random_.Value() < habits_.missChance; }

int Reflex::Pick(int count) { return random_.Range(0, count); }

}  // namespace rusket::bot
