#pragma once
// A building's cooldown clock, on an object of its own outside the list, so the cooldown runs
// while the building tab is hidden. Unscaled time times the game-time factor.

#include "engine/Component.h"

namespace rusket {

struct Build;

class ListItemBuildTimer : public rk::Component {
 public:
  /// The owned building; null once it is sold.
  Build* data = nullptr;

  void Update() override;
};

}  // namespace rusket
