#pragma once
// A random event's bus keys and kinds. ItemEvent derives from it.
//   CATCH, REMOVE (ItemEvent*); MAKE, START, END (KIND): START and END bracket the lucky bus.
// The spaceship finds its victims through ItemEventSpaceShipKeys: whoever shows the characters
// on the field appends them to the list it is handed.

#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"

namespace rk {
class GameObject;
}

namespace rusket {

struct ItemEventKeys {
  RK_ENUM(EVENT, CATCH, REMOVE, MAKE, START, END)
  RK_ENUM(KIND, NEWS_PAPER, BUS, GIFT_BOX, THIEF, LOTTO, RICH, SPACE_SHIP)
};

/// One character standing on the field: the ally it shows (0 for the hero) and its object, whose
/// world position the ship flies to and whose first sprite it carries off.
struct FieldCharacter {
  int allyID = 0;
  rk::Weak<rk::GameObject> character;
};

struct ItemEventSpaceShipKeys {
  /// FIND_CHARACTERS (std::vector<FieldCharacter>*): append every character shown on the field.
  RK_ENUM(EVENT, FIND_CHARACTERS)
};

}  // namespace rusket
