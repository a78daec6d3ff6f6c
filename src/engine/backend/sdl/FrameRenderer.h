#pragma once
// Draws one frame's draw list with an SDL renderer: sprites from the atlas (tint, rotation,
// nine-slice, horizontal, vertical and radial fill, grey look), text runs, particles with
// additive blending, each clipped to its rectangle.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/DrawList.h"
#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/ScaledCopies.h"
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

  static constexpr SDL_Color kBarColor{12, 10, 16, 255};

  /// Clears the target (bars in `barColor`, the design screen in the list's clear colour) and draws.
  void Draw(const DrawList& frame, const Viewport& view, SDL_Color barColor = kBarColor);
  /// Gives `damage` the frame as a target of `pixels` would show it: each item's box and what it draws.
  void Measure(const DrawList& frame, const Viewport& view, glm::vec2 pixels, FrameDamage& damage,
               SDL_Color barColor = kBarColor);
  /// Draws the frame inside `regions` only; the rest of the target keeps its pixels. `boxes` are
  /// the items' boxes from Measure, so items outside every region are skipped.
  void DrawRegions(const DrawList& frame, const Viewport& view, const std::vector<PixelBox>& regions,
                   const std::vector<PixelBox>& boxes, SDL_Color barColor = kBarColor);

 private:
  void Clear(const DrawList& frame, const Viewport& view, SDL_Color bar);
  void DrawOne(const DrawList& frame, const DrawItem& item, const Viewport& view);
  PixelBox TextBox(const DrawText& t, const Viewport& view);
  void SetClip(const ClipRect& clip, const Viewport& view);
  /// An unturned copy of `src` into `dst`, on whole pixels from a scaled copy with the software
  /// renderer (so clipping never changes a pixel), as given otherwise.
  void Copy(std::uint64_t source, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst);
  static std::uint64_t PageSource(int page, bool grey);
  void DrawQuadItem(const DrawQuad& q, const Viewport& view);
  void DrawTextItem(const DrawText& t, const Viewport& view);
  void DrawParticleItem(const DrawParticle& p, const Viewport& view);
  void DrawRadial(SDL_Texture* tex, const SDL_Rect& src, const DrawQuad& q, const Viewport& view);
  void DrawSliced(std::uint64_t source, SDL_Texture* tex, const SpriteAtlas::Sprite& s, const SDL_FRect& dst,
                  float scale);

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  TextRenderer& text_;
  FontLibrary& fonts_;
  SDL_Rect screenClip_{};
  SDL_Rect limit_{};  // every draw stays inside it: the whole target, or one damaged region
  std::vector<SDL_Vertex> vertices_;
  std::unique_ptr<ScaledCopies> scaled_;  // with the software renderer only
};

}  // namespace rk::sdl
