/*
 * Sets the engine's frame clear colour to an opaque light cream.
 */
#include "scenes/GameScreenPreview.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace rusket {

void BuildStagePreview(rk::GameObject& stage) {
  stage.GetEngine().Frame().clearColor = {0.98f, 0.91f, 0.76f, 1.f};
}

}  // namespace rusket
