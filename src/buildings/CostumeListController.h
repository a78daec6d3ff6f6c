#pragma once
// The costume list tab. For now: its events (BUY (): a costume was bought).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class CostumeListController : public rk::Component {
 public:
  RK_ENUM(EVENT, BUY)
};

}  // namespace rusket
