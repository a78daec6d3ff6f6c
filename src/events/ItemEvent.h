#pragma once
// A random event's pick-up. For now: its events (START and END carry the ItemEvent::KIND) and kinds.

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/ItemEventKeys.h"

namespace rusket {

class ItemEvent : public rk::Component, public ItemEventKeys {};

}  // namespace rusket
