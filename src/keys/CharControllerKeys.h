#pragma once
// The characters' bus keys and kinds. CharController and CharAlly derive from them.
//   TALK (CharAllyKeys::KIND, std::string text key); POISON_RANDOM (); DRESS and UNDRESS ().

#include "engine/Enum.h"

namespace rusket {

struct CharAllyKeys {
  /// The hero, then allies by ID (allies 10 to 15 use the plain numbers).
  RK_ENUM(KIND, HERO, ALLY1, ALLY2, ALLY3, ALLY4, ALLY5, ALLY6, ALLY7, ALLY8, ALLY9)
};

struct CharControllerKeys {
  RK_ENUM(EVENT, HIRE, TALK, POISON_RANDOM, POISON, DRESS, UNDRESS, SPACE, SLEEP, GET_COIN)
};

}  // namespace rusket
