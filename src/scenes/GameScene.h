#pragma once
// The game scene "SceneGame": the stage with the belt, the touch area, the effect layer, and the
// stand-ins of the parts still to come.

namespace rk {
class GameObject;
}

namespace rusket {

/// Fills the game scene's root and returns the play field (the stage with the belt).
rk::GameObject& BuildGameScene(rk::GameObject& root);

}  // namespace rusket
