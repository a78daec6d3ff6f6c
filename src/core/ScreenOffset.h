#pragma once
// Offsets given in screen pixels, turned into world positions through the camera.

#include <glm/vec3.hpp>

namespace rk {
class Camera;
}

namespace rusket {

/// The world position that lies x screen units right of and y above `world` as `camera` sees it;
/// the depth stays.
glm::vec3 ScreenOffset(const rk::Camera& camera, const glm::vec3& world, float x, float y);
/// The same through the running engine's main camera.
glm::vec3 ScreenOffset(const glm::vec3& world, float x, float y);

}  // namespace rusket
