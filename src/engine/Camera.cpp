/*
 * Converts points between the centred design space and real pixels, using one scale for both axes.
 */
#include "engine/Camera.h"

#include <algorithm>

#include <glm/common.hpp>

namespace rk {

void Camera::SetScreenSize(glm::vec2 pixels) {
  // At least one pixel per side keeps the scale above zero, since ScreenToWorld divides by it.
  screen_ = glm::max(pixels, glm::vec2(1.f));
  // A 1440 x 1280 screen gives min(2, 1) = 1.
  scale_ = std::min(screen_.x / kDesignWidth, screen_.y / kDesignHeight);
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
  return {screen_.x / 2.f + world.x * scale_, screen_.y / 2.f + world.y * scale_, world.z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec3 screen) const {
  return {(screen.x - screen_.x / 2.f) / scale_, (screen.y - screen_.y / 2.f) / scale_, screen.z};
}

}  // namespace rk
