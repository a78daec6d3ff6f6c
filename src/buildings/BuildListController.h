#pragma once
// The building list tab. For now: its events (BUY and SELL carry the Build*).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class BuildListController : public rk::Component {
 public:
  RK_ENUM(EVENT, BUY, SELL)
};

}  // namespace rusket
