#pragma once
// A draw-order bucket for the widgets below it: depth, alpha and an optional clip rectangle.
//
// Every widget belongs to the nearest panel on its object or above it (or to the screen's
// implicit panel at depth 0, drawn before explicit panels of depth 0). Nested panels multiply
// their alpha and intersect their clips but sort by their own depth.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/DrawList.h"

namespace rk {

class UISystem;

class Panel : public Component {
 public:
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  /// Clips what the panel draws (and where its colliders take touches) to a rectangle of `size`
  /// centred `offset` from the panel's object, in its local units.
  void SetClip(glm::vec2 size, glm::vec2 offset = {0.f, 0.f});
  void ClearClip() { clipping_ = false; }
  bool Clipping() const { return clipping_; }
  glm::vec2 ClipSize() const { return clipSize_; }
  glm::vec2 ClipOffset() const { return clipOffset_; }
  void SetClipOffset(glm::vec2 offset) { clipOffset_ = offset; }

  /// Alpha through the parent panels, as of the last frame drawn.
  float FinalAlpha() const { return finalAlpha_; }
  /// World clip through the parent panels, as of the last frame drawn.
  const ClipRect& FinalClip() const { return finalClip_; }
  std::uint32_t Sequence() const { return seq_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  int depth_ = 0;
  float alpha_ = 1.f;
  bool clipping_ = false;
  glm::vec2 clipSize_{0.f};
  glm::vec2 clipOffset_{0.f};
  std::uint32_t seq_ = 0;
  // Resolved by the UI system once per frame.
  Panel* parentPanel_ = nullptr;
  float finalAlpha_ = 1.f;
  ClipRect finalClip_;
  std::uint64_t resolvedFrame_ = 0;
};

}  // namespace rk
