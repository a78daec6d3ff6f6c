#pragma once
// The flat (screen-plane) part of an object's world transform, cheap enough for every widget
// every frame: position, rotation about z and scale, composed up the parents.

#include <glm/vec2.hpp>

namespace rk {

class GameObject;

struct Transform2D {
  glm::vec2 position{0.f};
  float rotationDeg = 0.f;
  glm::vec2 scale{1.f};
  float cosR = 1.f;
  float sinR = 0.f;

  /// The object's world transform (kept on the object until something above it moves).
  static Transform2D Of(const GameObject& object);
  /// The child's world transform from its parent's.
  static Transform2D Compose(const Transform2D& parent, const GameObject& child);

  glm::vec2 Apply(glm::vec2 local) const {
    const glm::vec2 s = local * scale;
    return position + glm::vec2(s.x * cosR - s.y * sinR, s.x * sinR + s.y * cosR);
  }
  /// World point to local; a zero scale maps everything to the origin.
  glm::vec2 Inverse(glm::vec2 world) const {
    const glm::vec2 d = world - position;
    const glm::vec2 r(d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR);
    return {scale.x != 0.f ? r.x / scale.x : 0.f, scale.y != 0.f ? r.y / scale.y : 0.f};
  }
};

/// Axis-aligned rectangle in world units.
struct Rect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};

  static Rect FromCenter(glm::vec2 center, glm::vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  glm::vec2 Size() const { return max - min; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersect(const Rect& o) const;
};

}  // namespace rk
