#pragma once
// A position with a random spread in screen units, used to scatter bursts of flying pick-ups.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rusket {

class RandomPos {
 public:
  explicit RandomPos(const glm::vec3& pos) : pos(pos) {}
  RandomPos(const glm::vec3& pos, const glm::vec2& offsetX, const glm::vec2& offsetY)
      : pos(pos), offsetX(offsetX), offsetY(offsetY) {}

  /// A fresh draw each call: `pos` moved by dx in offsetX and dy in offsetY screen units (both
  /// ends included), through the main camera.
  glm::vec3 GetPos() const;

  glm::vec3 pos;
  glm::vec2 offsetX{0.f};  // (minimum, maximum)
  glm::vec2 offsetY{0.f};
};

}  // namespace rusket
