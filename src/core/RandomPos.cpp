/*
 * Draws dx, then dy, from the engine's shared generator and lets ScreenOffset turn them into a
 * world position.
 */
#include "core/RandomPos.h"

#include "core/ScreenOffset.h"
#include "engine/Engine.h"

namespace rusket {

glm::vec3 RandomPos::GetPos() const {
  rk::Random& random = rk::Engine::Current().GetRandom();
  const float dx = random.Range(offsetX.x, offsetX.y);
  const float dy = random.Range(offsetY.x, offsetY.y);
  return ScreenOffset(pos, dx, dy);
}

}  // namespace rusket
