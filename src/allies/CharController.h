#pragma once
// The characters standing behind the belt. For now: their events and kinds.
//   TALK (CharAlly::KIND, std::string text key); POISON_RANDOM (); DRESS and UNDRESS ().

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/CharControllerKeys.h"

namespace rusket {

class CharAlly : public rk::Component, public CharAllyKeys {};

class CharController : public rk::Component, public CharControllerKeys {};

}  // namespace rusket
