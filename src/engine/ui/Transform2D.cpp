/*
 * Composes flat world transforms from parent to child and intersects world rectangles.
 */
#include "engine/ui/Transform2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace rk {

Transform2D Transform2D::Of(const GameObject& object) { return object.World2D(); }

Transform2D Transform2D::Compose(const Transform2D& parent, const GameObject& object) {
  Transform2D t = parent;
  const glm::vec3& lp = object.LocalPosition();
  const glm::vec3& ls = object.LocalScale();
  // Must come before scale and rotation change: the child's position is in the parent's frame.
  t.position = t.Apply({lp.x, lp.y});
  t.scale *= glm::vec2(ls.x, ls.y);
  if (const float z = object.LocalEulerAngles().z; z != 0.f) {
    t.rotationDeg += z;
    const float rad = t.rotationDeg * 3.14159265358979f / 180.f;
    t.cosR = std::cos(rad);
    t.sinR = std::sin(rad);
  }
  return t;
}

Rect Rect::Intersect(const Rect& o) const {
  Rect r{glm::max(min, o.min), glm::min(max, o.max)};
  // Without overlap the result collapses to zero size: 0..2 with 5..8 gives 5..5, not 5..2.
  r.max = glm::max(r.max, r.min);
  return r;
}

}  // namespace rk
