#pragma once
// The cats on the stage. For now: its events (MAKE with the coin power, int).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class CatController : public rk::Component {
 public:
  RK_ENUM(EVENT, MAKE)
};

}  // namespace rusket
