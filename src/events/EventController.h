#pragma once
// The random-event scheduler. For now: its events and its class-wide status.

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/EventControllerKeys.h"

namespace rusket {

class EventController : public rk::Component, public EventControllerKeys {};

}  // namespace rusket
