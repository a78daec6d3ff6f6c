#pragma once
// What is left of the game screen's stand-ins: the colour behind the stage. Every part of the
// stage now has its own builder.

namespace rk {
class GameObject;
}

namespace rusket {

/// The colour the frame is cleared with behind the stage.
void BuildStagePreview(rk::GameObject& stage);

}  // namespace rusket
