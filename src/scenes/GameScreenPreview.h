#pragma once
// A stand-in for the game screen until the game's own scene exists: the stage background, the
// belt with moving targets, the characters behind it, list rows and the top and bottom bars,
// built from the UI toolkit so that rendering, text in every script and the art can be judged.

namespace rk {
class GameObject;
}

namespace rusket {

/// Fills the game scene's root and returns the play field (the stage with the belt).
rk::GameObject& BuildGameScreenPreview(rk::GameObject& root);

}  // namespace rusket
