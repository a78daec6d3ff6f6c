#pragma once
// Stand-ins for the parts of the game screen whose components do not exist yet: the stage's
// background and characters ("Stage"), list rows, the tab bar and the top bar's buttons. The game
// scene builds the belt and the income widgets on top; each part goes once its builder exists.

namespace rk {
class GameObject;
}

namespace rusket {

/// The stage's background and characters, under the stage menu's root.
void BuildStagePreview(rk::GameObject& stage);
/// The list panel under `root` and the tab bar under the anchor that the banner raises.
void BuildBottomPreview(rk::GameObject& root, rk::GameObject& anchor);
/// The top bar's buttons (album, missions, achievements, options) on the top bar object.
void BuildTopButtonsPreview(rk::GameObject& top);

}  // namespace rusket
