/*
 * Draws a frame's draw list into an in-memory surface and can write that picture out as a PNG. The
 * constructor ties a software renderer to the surface and builds the atlas, text and frame drawing
 * on it. SavePng goes through Render, so both leave their pixels in the same surface.
 */
#include "engine/backend/sdl/OffscreenRenderer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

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

// Members are built in declaration order and destroyed in reverse, so the renderer outlives what
// draws with it and the surface outlives the renderer.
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
  // Flushes drawing commands SDL may still have queued, so the surface holds the whole frame.
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

bool OffscreenRenderer::SavePng(const DrawList& frame, const std::string& path, std::string* error) {
  Render(frame);
  // Encoded in memory first: SDL's file writer does not report a device that is full, a file
  // that cannot take the bytes or a close that fails, so the writing is done and checked here.
  const std::size_t raw = static_cast<std::size_t>(surface_->h) * static_cast<std::size_t>(surface_->pitch);
  // The memory stream cannot grow, so leave room for a picture that hardly compresses: 3,686,400
  // raw bytes (720 x 1280 at 4 bytes) get 4,212,736.
  std::vector<unsigned char> png(raw + raw / 8 + 64 * 1024);
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (!memory || IMG_SavePNG_RW(surface_.get(), memory, 0) != 0) {
    if (memory) SDL_RWclose(memory);
    if (error) *error = "cannot encode the picture for " + path + ": " + IMG_GetError();
    return false;
  }
  const Sint64 size = SDL_RWtell(memory);
  SDL_RWclose(memory);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written =
      file && size > 0 &&
      std::fwrite(png.data(), 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
  // fclose writes out the last buffered bytes and can itself fail; it stands first so the file is
  // closed even after a short write.
  if (file) written = std::fclose(file) == 0 && written;
  if (!written) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace rk::sdl
