#pragma once
// The base of every visible UI element: size, pivot, depth, colour and alpha, placed by its
// object's transform (world units are design pixels, origin at the centre, y up).
//
// A plain Widget draws nothing: it is a sized area for colliders, layouts and anchors.

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Drawable.h"
#include "engine/ui/Transform2D.h"
#include "engine/tween/Targets.h"

namespace rk {

class Widget : public Drawable, public ColorTarget {
 public:
  /// For tweens and clip alpha tracks: rgb of Color(), alpha of Alpha().
  glm::vec4 GetTweenColor() const override { return {color_.r, color_.g, color_.b, alpha_}; }
  void SetTweenColor(const glm::vec4& c) override {
    color_ = {c.r, c.g, c.b, color_.a};
    alpha_ = c.a;
  }
  glm::vec2 Size() const {
    SyncLayout();
    return size_;
  }
  virtual void SetSize(glm::vec2 size) { size_ = size; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Which point of the rectangle sits on the object's position: (0,0) bottom-left, (0.5,0.5)
  /// the centre, (0,1) top-left.
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }

  /// Base colour, rgba 0..1 (the alpha channel multiplies with Alpha()).
  const glm::vec4& Color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  Transform2D WorldTransform() const;
  /// The same, through the frame's transform cache (inside Fill).
  Transform2D WorldTransform(const DrawState& state) const;
  /// Centre of the rectangle relative to the object, in local units.
  glm::vec2 LocalCenter() const { return (glm::vec2(0.5f) - pivot_) * Size(); }
  /// The axis-aligned world bounds of the (possibly rotated) rectangle.
  Rect WorldRect() const;
  bool ContainsWorldPoint(glm::vec2 world) const;

  /// Colour with the widget's and the panels' alpha multiplied in.
  glm::vec4 FinalColor(const DrawState& state) const;

  void Fill(DrawList& /*out*/, const DrawState& /*state*/) override {}

 protected:
  /// Widgets whose size follows their content (labels) bring it up to date here.
  virtual void SyncLayout() const {}
  /// The size as stored, without a layout pass.
  glm::vec2 StoredSize() const { return size_; }

 private:
  glm::vec2 size_{100.f, 100.f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec4 color_{1.f};
  float alpha_ = 1.f;
};

/// Parses "rrggbb" or "rrggbbaa" (hex digits, no "#"); false on anything else.
bool ParseHexColor(std::string_view hex, glm::vec4& out);

}  // namespace rk
