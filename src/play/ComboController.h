#pragma once
// The combo counter. For now: its events.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class ComboController : public rk::Component {
 public:
  RK_ENUM(EVENT, COMBO_SUCCESS, COMBO_FAIL, COMBO_COUNT)
};

}  // namespace rusket
