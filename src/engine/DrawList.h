#pragma once
// What one frame draws, in order: the contract between the UI toolkit and the backends.
// Coordinates are world units (design pixels, origin at the centre, y up); backends apply
// the camera. Items are drawn in vector order: the toolkit has already sorted them.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace rk {

struct ClipRect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};
  bool enabled = false;
};

struct DrawQuad {
  std::string sprite;         // sprite catalogue name; empty draws a plain tinted rectangle
  glm::vec2 center{0.f};
  glm::vec2 size{0.f};        // after scale
  float rotationDeg = 0.f;    // counter-clockwise
  glm::vec4 tint{1.f};        // rgba 0..1, alpha already multiplied through the panel
  float fillAmount = 1.f;     // 0..1, for filled sprites
  std::uint8_t fillMode = 0;  // 0 none, 1 horizontal, 2 vertical, 3 radial (clockwise from top)
  bool grey = false;          // desaturated look
  ClipRect clip;
};

struct DrawText {
  std::string text;           // plain UTF-8, markup already resolved into runs
  glm::vec2 origin{0.f};      // left end of the baseline box: top-left of the first line
  float fontSize = 24.f;
  glm::vec4 color{1.f};
  bool strike = false;
  float rotationDeg = 0.f;
  float scale = 1.f;
  ClipRect clip;
};

struct DrawParticle {
  std::string sprite;
  glm::vec2 center{0.f};
  float size = 0.f;
  float rotationDeg = 0.f;
  glm::vec4 color{1.f};
  bool additive = false;
};

struct DrawItem {
  enum class Kind : std::uint8_t { Quad, Text, Particle };
  Kind kind = Kind::Quad;
  std::uint32_t index = 0;  // into the list of its kind
};

class DrawList {
 public:
  void Clear() {
    quads.clear();
    texts.clear();
    particles.clear();
    order.clear();
  }
  void Add(DrawQuad q) {
    order.push_back({DrawItem::Kind::Quad, static_cast<std::uint32_t>(quads.size())});
    quads.push_back(std::move(q));
  }
  void Add(DrawText t) {
    order.push_back({DrawItem::Kind::Text, static_cast<std::uint32_t>(texts.size())});
    texts.push_back(std::move(t));
  }
  void Add(DrawParticle p) {
    order.push_back({DrawItem::Kind::Particle, static_cast<std::uint32_t>(particles.size())});
    particles.push_back(std::move(p));
  }
  bool Empty() const { return order.empty(); }

  glm::vec4 clearColor{0.f, 0.f, 0.f, 1.f};
  std::vector<DrawQuad> quads;
  std::vector<DrawText> texts;
  std::vector<DrawParticle> particles;
  std::vector<DrawItem> order;
};

}  // namespace rk
