#pragma once
// Draws one frame's draw list with an SDL renderer: sprites from the atlas (tint, rotation,
// nine-slice, horizontal, vertical and radial fill, grey look), text runs, particles with
// additive blending, each clipped to its rectangle.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/DrawList.h"
#include "engine/backend/sdl/SpriteAtlas.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace rk::sdl {

/// Where the design screen lands in real pixels: its top-left corner and pixels per design pixel.
struct Viewport {
  glm::vec2 origin{0.f};
  float scale = 1.f;
  /// The 720 x 1280 design screen fitted (letterboxed) and centred in `pixels`.
  static Viewport Fit(glm::vec2 pixels);
  /// World units (origin at the centre, y up) to pixels (origin top-left, y down).
  glm::vec2 ToPixels(glm::vec2 world) const;
};

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas, TextRenderer& text, FontLibrary& fonts);

  /// Clears the target (bars in `barColor`, the design screen in the list's clear colour) and draws.
  void Draw(const DrawList& frame, const Viewport& view, SDL_Color barColor = {12, 10, 16, 255});

 private:
  void SetClip(const ClipRect& clip, const Viewport& view);
  void DrawQuadItem(const DrawQuad& q, const Viewport& view);
  void DrawTextItem(const DrawText& t, const Viewport& view);
  void DrawParticleItem(const DrawParticle& p, const Viewport& view);
  void DrawRadial(SDL_Texture* tex, const SDL_Rect& src, const DrawQuad& q, const Viewport& view);
  void DrawSliced(SDL_Texture* tex, const SpriteAtlas::Sprite& s, const SDL_FRect& dst, float scale);

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  TextRenderer& text_;
  FontLibrary& fonts_;
  SDL_Rect screenClip_{};
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace rk::sdl
