#pragma once
// The building list tab. For now: its events (BUY and SELL carry the Build*).

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/BuildListControllerKeys.h"

namespace rusket {

class BuildListController : public rk::Component, public BuildListControllerKeys {};

}  // namespace rusket
