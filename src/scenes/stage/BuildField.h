#pragma once
// The field behind the belt: the background "tex_field" at the back of the stage, the fade
// "FieldFader" over the whole screen, and the FieldController that swaps fields, darkens the
// stage and shakes it; the colour the frame is cleared with behind them.

#include <glm/vec4.hpp>

namespace rk {
class GameObject;
}  // namespace rk

namespace rusket {
class FieldController;
}

namespace rusket::stage {

/// What the frame is cleared with: it shows wherever the field picture does not reach.
inline constexpr glm::vec4 kClearColour{0.98f, 0.91f, 0.76f, 1.f};

/// Clears the frame with kClearColour. The background under `stage` (call before the belt, so it is drawn
/// behind it) and the fader under `root`. The controller shakes `stage`; the belt's frame is wired by
/// BindBelt.
FieldController& BuildFieldController(rk::GameObject& stage, rk::GameObject& root);
/// Gives the controller the belt frame under `stage` (after BuildTargetController).
void BindBelt(FieldController& field, rk::GameObject& stage);

}  // namespace rusket::stage
