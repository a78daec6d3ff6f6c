/*
 * Owns a surface, a software renderer on it and the sprite and text helpers that FrameRenderer
 * draws with. Render fits the frame to the surface, and SavePng renders before it writes the file.
 */
#include "engine/backend/sdl/OffscreenRenderer.h"

#include <stdexcept>

#include <SDL_image.h>

namespace rk::sdl {

namespace {

Surface MakeSurface(int width, int height) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
  return s;
}

Renderer MakeRenderer(SDL_Surface* surface) {
  Renderer r(SDL_CreateSoftwareRenderer(surface));
  if (!r) throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
  return r;
}

}  // namespace

// The initialisers follow the declaration order, as each member uses earlier ones. Destruction
// runs backwards, so the renderer outlives its users and the surface outlives the renderer.
OffscreenRenderer::OffscreenRenderer(FontLibrary& fonts, const SpriteCatalogue& catalogue, int width,
                                     int height)
    : surface_(MakeSurface(width, height)),
      renderer_(MakeRenderer(surface_.get())),
      emoji_(fonts),
      atlas_(renderer_.get(), catalogue, &emoji_),
      text_(renderer_.get(), fonts),
      frame_(renderer_.get(), atlas_, text_, fonts) {}

SDL_Surface* OffscreenRenderer::Render(const DrawList& frame) {
  frame_.Draw(frame, Viewport::Fit({static_cast<float>(surface_->w), static_cast<float>(surface_->h)}));
  // SDL may queue drawing commands; presenting carries them out, so the surface holds the finished
  // frame.
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

bool OffscreenRenderer::SavePng(const DrawList& frame, const std::string& path, std::string* error) {
  Render(frame);
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace rk::sdl
