#pragma once
// The stage menu's part in a challenge: BATLLE (int field ID) stops the belt, marks the game as
// in battle and asks the scene controller for the boss battle (GameManager's BOSS).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class MenuStage : public rk::Component {
 public:
  RK_ENUM(EVENT, BATLLE)

  void Start() override;
  void GoBattle(int mapID);
};

}  // namespace rusket
