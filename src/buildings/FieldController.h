#pragma once
// The field (map) shown behind the belt. For now: its events and its class-wide status.

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/FieldControllerKeys.h"

namespace rusket {

class FieldController : public rk::Component, public FieldControllerKeys {};

}  // namespace rusket
