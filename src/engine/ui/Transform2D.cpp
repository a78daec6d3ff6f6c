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

glm::vec2 Transform2D::Apply(glm::vec2 local) const {
  const glm::vec2 s = local * scale;
  return position + glm::vec2(s.x * cosR - s.y * sinR, s.x * sinR + s.y * cosR);
}

glm::vec2 Transform2D::Inverse(glm::vec2 world) const {
  const glm::vec2 d = world - position;
  const glm::vec2 r(d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR);
  return {scale.x != 0.f ? r.x / scale.x : 0.f, scale.y != 0.f ? r.y / scale.y : 0.f};
}

Rect Rect::Intersect(const Rect& o) const {
  Rect r{glm::max(min, o.min), glm::min(max, o.max)};
  r.max = glm::max(r.max, r.min);
  return r;
}

}  // namespace rk
