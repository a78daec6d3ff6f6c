#include "buildings/ListItemBuildTimer.h"

#include "core/Defines.h"
#include "state/OwnedItems.h"

namespace rusket {

void ListItemBuildTimer::Update() {
  if (!data) return;
  if (data->remainTime > 0.f) data->remainTime -= Defines::timeUnScale();
  // Time away may have pushed it below 0.
  if (data->remainTime <= 0.f) data->remainTime = 0.f;
}

}  // namespace rusket
