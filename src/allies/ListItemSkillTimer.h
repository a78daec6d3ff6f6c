#pragma once
// A skill's cooldown clock, on an object of its own outside the list, so the cooldown runs
// while the skill list is hidden. Unscaled time times the game-time factor: a shown album page
// stops it, the belt's speed does not.

#include "engine/Component.h"

namespace rusket {

class Skill;

class ListItemSkillTimer : public rk::Component {
 public:
  Skill* data = nullptr;

  void Update() override;
};

}  // namespace rusket
