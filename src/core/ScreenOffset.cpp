#include "core/ScreenOffset.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

namespace rusket {

glm::vec3 ScreenOffset(const rk::Camera& camera, const glm::vec3& world, float x, float y) {
  // The world delta of the screen step, added to the original: a zero offset returns `world`
  // exactly instead of after a round trip through screen space.
  const glm::vec3 screen = camera.WorldToScreen(world);
  const glm::vec3 delta = camera.ScreenToWorld(screen + glm::vec3(x, y, 0.f)) - camera.ScreenToWorld(screen);
  return {world.x + delta.x, world.y + delta.y, world.z};
}

glm::vec3 ScreenOffset(const glm::vec3& world, float x, float y) {
  return ScreenOffset(rk::Engine::Current().MainCamera(), world, x, y);
}

}  // namespace rusket
