/*
 * Answers the geometry and colour questions about a widget and reads hex colours. Bounds and hit
 * tests start from the same local rectangle, LocalCenter() plus or minus half of Size(): WorldRect
 * carries its corners out to world space, ContainsWorldPoint brings the point in. Size() may run a
 * layout pass first.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace rk {

Transform2D Widget::WorldTransform() const { return Transform2D::Of(GetGameObject()); }
Transform2D Widget::WorldTransform(const DrawState& state) const { return state.WorldOf(GetGameObject()); }

Rect Widget::WorldRect() const {
  const Transform2D t = WorldTransform();
  const glm::vec2 c = LocalCenter();
  const glm::vec2 h = Size() * 0.5f;
  // Starts inside out, so the first corner sets both min and max.
  Rect r{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec2 corner : {c + glm::vec2(-h.x, -h.y), c + glm::vec2(h.x, -h.y), c + glm::vec2(h.x, h.y),
                                 c + glm::vec2(-h.x, h.y)}) {
    const glm::vec2 w = t.Apply(corner);
    r.min = glm::min(r.min, w);
    r.max = glm::max(r.max, w);
  }
  return r;
}

bool Widget::ContainsWorldPoint(glm::vec2 world) const {
  // Tested in local space, so a rotated widget is hit by its true shape, not its WorldRect. Edges
  // count as inside.
  const glm::vec2 local = WorldTransform().Inverse(world) - LocalCenter();
  const glm::vec2 h = Size() * 0.5f;
  return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y;
}

glm::vec4 Widget::FinalColor(const DrawState& state) const {
  glm::vec4 c = color_;
  c.a *= alpha_ * state.alpha;
  return c;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(std::string_view hex, glm::vec4& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha is preset to 1 for six digits; "ff8000" gives 1, 128/255, 0, 1. On failure out stays
  // untouched.
  float channels[4] = {0.f, 0.f, 0.f, 1.f};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace rk
