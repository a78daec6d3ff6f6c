#pragma once
// Draws frames into a 720 x 1280 picture with SDL's software renderer: no window, no display.
// Headless screenshots and the rendering tests use it; it draws with the same code as the window.

#include <string>

#include "engine/DrawList.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/sdl/FrameRenderer.h"

namespace rk::sdl {

class OffscreenRenderer {
 public:
  OffscreenRenderer(FontLibrary& fonts, const SpriteCatalogue& catalogue, int width = 720, int height = 1280);

  /// Draws the frame; the picture stays valid until the next call.
  SDL_Surface* Render(const DrawList& frame);
  /// Draws the frame and writes it as PNG. On failure returns false and says why in `error`.
  bool SavePng(const DrawList& frame, const std::string& path, std::string* error);
  SpriteAtlas& Atlas() { return atlas_; }
  /// The renderer that draws into the picture (to read it back).
  SDL_Renderer* Target() const { return renderer_.get(); }

 private:
  Surface surface_;
  Renderer renderer_;
  TtfEmoji emoji_;
  SpriteAtlas atlas_;
  TextRenderer text_;
  FrameRenderer frame_;
};

}  // namespace rk::sdl
