#pragma once
// The ally list's bus keys, for the features that change an ally's state from outside the list.
// AllyListController derives from it.
//   UNLOCK (int field ID): a field's boss was beaten; fields 2 to 6 unlock ally ID + 9.
//   POISON, SPACE, SLEEP (int ally ID, bool): the ally fell ill, was carried off, fell asleep
//   (or, with false, is well, back, awake again); the ally's row follows.

#include "engine/Enum.h"

namespace rusket {

struct AllyListControllerKeys {
  RK_ENUM(EVENT, UNLOCK, POISON, SPACE, SLEEP)
};

}  // namespace rusket
