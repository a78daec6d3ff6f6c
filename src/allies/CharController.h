#pragma once
// The characters standing behind the belt. For now: their events and kinds.
//   TALK (CharAlly::KIND, std::string text key); POISON_RANDOM (); DRESS and UNDRESS ().

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class CharAlly : public rk::Component {
 public:
  /// The hero, then allies by ID (allies 10 to 15 use the plain numbers).
  RK_ENUM(KIND, HERO, ALLY1, ALLY2, ALLY3, ALLY4, ALLY5, ALLY6, ALLY7, ALLY8, ALLY9)
};

class CharController : public rk::Component {
 public:
  RK_ENUM(EVENT, HIRE, TALK, POISON_RANDOM, POISON, DRESS, UNDRESS, SPACE, SLEEP, GET_COIN)
};

}  // namespace rusket
