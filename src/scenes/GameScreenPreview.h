#pragma once
// Stand-ins for the parts of the game screen whose components do not exist yet: the stage's
// background, counters and characters ("Stage"), list rows and the top and bottom bars. The game
// scene builds the real belt on top of it; each part goes once its component's builder exists.

namespace rk {
class GameObject;
}

namespace rusket {

/// Fills the game scene's root and returns the play field (the stage with the belt).
rk::GameObject& BuildGameScreenPreview(rk::GameObject& root);

}  // namespace rusket
