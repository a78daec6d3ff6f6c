#pragma once
// The field behind the belt: the background "tex_field" at the back of the stage, the fade
// "FieldFader" over the whole screen, and the FieldController that swaps fields, darkens the
// stage and shakes it.

namespace rk {
class GameObject;
}  // namespace rk

namespace rusket {
class FieldController;
}

namespace rusket::stage {

/// The background under `stage` (call before the belt, so it is drawn behind it) and the fader
/// under `root`. The controller shakes `stage`; the belt's frame is wired by BindBelt.
FieldController& BuildFieldController(rk::GameObject& stage, rk::GameObject& root);
/// Gives the controller the belt frame under `stage` (after BuildTargetController).
void BindBelt(FieldController& field, rk::GameObject& stage);

}  // namespace rusket::stage
