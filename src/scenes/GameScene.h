#pragma once
// The game scene "SceneGame": the stage with the belt, the touch area, the effect layer, the
// bars, the lists and the popups.

namespace rk {
class GameObject;
}

namespace rusket {

/// Fills the game scene's root and returns the play field (the stage with the belt).
rk::GameObject& BuildGameScene(rk::GameObject& root);

}  // namespace rusket
