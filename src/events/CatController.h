#pragma once
// The cats on the stage. For now: its events (MAKE with the coin power, int).

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/CatControllerKeys.h"

namespace rusket {

class CatController : public rk::Component, public CatControllerKeys {};

}  // namespace rusket
