#pragma once
// Stand-ins for the parts of the game screen whose components do not exist yet: the stage's
// background and its cat ("Stage"). The game scene builds the characters, the belt and the
// income widgets on top; each part goes once its builder exists.

namespace rk {
class GameObject;
}

namespace rusket {

/// The stage's background and its cat, under the stage menu's root.
void BuildStagePreview(rk::GameObject& stage);

}  // namespace rusket
