#pragma once
// What one frame draws, in order: the contract between the UI toolkit and the backends.
// Coordinates are world units (design pixels, origin at the centre, y up); backends apply
// the camera. Items are drawn in `order`: the toolkit has already sorted them.

#include <cstdint>
#include <string>
#include <utility>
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
  std::string sprite;  // sprite catalogue name; empty draws a plain tinted rectangle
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
  std::string text;       // plain UTF-8, markup already resolved into runs
  glm::vec2 origin{0.f};  // left end of the baseline box: top-left of the first line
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
  ClipRect clip;  // the clip of the panel the particle is drawn in
};

struct DrawItem {
  enum class Kind : std::uint8_t { Quad, Text, Particle };
  Kind kind = Kind::Quad;
  std::uint32_t index = 0;  // into the list of its kind
};

class DrawList {
 public:
  /// Empties the frame. The items' strings are kept aside, so a steady frame that refills the
  /// list through AddQuad/AddText/AddParticle allocates nothing.
  void Clear() {
    Recycle(quads, spareQuads_);
    Recycle(texts, spareTexts_);
    Recycle(particles, spareParticles_);
    order.clear();
  }
  void Add(DrawQuad q) { AddQuad() = std::move(q); }
  void Add(DrawText t) { AddText() = std::move(t); }
  void Add(DrawParticle p) { AddParticle() = std::move(p); }
  /// Appends a default item and returns it to fill in (assign its string, do not replace the item).
  DrawQuad& AddQuad() { return Append(quads, spareQuads_, DrawItem::Kind::Quad); }
  DrawText& AddText() { return Append(texts, spareTexts_, DrawItem::Kind::Text); }
  DrawParticle& AddParticle() { return Append(particles, spareParticles_, DrawItem::Kind::Particle); }
  bool Empty() const { return order.empty(); }

  glm::vec4 clearColor{0.f, 0.f, 0.f, 1.f};
  std::vector<DrawQuad> quads;
  std::vector<DrawText> texts;
  std::vector<DrawParticle> particles;
  std::vector<DrawItem> order;

 private:
  static std::string& Text(DrawQuad& q) { return q.sprite; }
  static std::string& Text(DrawText& t) { return t.text; }
  static std::string& Text(DrawParticle& p) { return p.sprite; }

  // Strings made here start with room for any sprite name, so a name never lands on a buffer
  // too small for it.
  static constexpr std::size_t kMinText = 48;

  // Spares are stacked last item first, so the next frame's first item gets this frame's first
  // string: a steady frame writes every text into the buffer that held it before.
  template <typename T>
  static void Recycle(std::vector<T>& used, std::vector<std::string>& spare) {
    for (auto it = used.rbegin(); it != used.rend(); ++it) spare.push_back(std::move(Text(*it)));
    used.clear();
  }
  template <typename T>
  T& Append(std::vector<T>& used, std::vector<std::string>& spare, DrawItem::Kind kind) {
    order.push_back({kind, static_cast<std::uint32_t>(used.size())});
    T& item = used.emplace_back();
    if (spare.empty()) {
      Text(item).reserve(kMinText);
    } else {
      Text(item) = std::move(spare.back());
      Text(item).clear();
      spare.pop_back();
    }
    return item;
  }

  std::vector<std::string> spareQuads_;
  std::vector<std::string> spareTexts_;
  std::vector<std::string> spareParticles_;
};

}  // namespace rk
