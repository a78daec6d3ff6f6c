#pragma once
// A flying ruby. For now: its events and flight kinds.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class GameRuby : public rk::Component {
 public:
  RK_ENUM(EVENT, MAKE, ADD)
  RK_ENUM(KIND, TOP_RUBY, BELT_JUMP)
};

}  // namespace rusket
