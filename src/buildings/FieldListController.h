#pragma once
// The field list tab. For now: its events (UNLOCK (int field ID): a boss was beaten and its
// field cleared).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class FieldListController : public rk::Component {
 public:
  RK_ENUM(EVENT, UNLOCK)
};

}  // namespace rusket
