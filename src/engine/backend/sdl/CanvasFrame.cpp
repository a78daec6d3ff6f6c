#include "engine/backend/sdl/CanvasFrame.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace rk::sdl {

CanvasSize CanvasPixels(double cssWidth, double cssHeight, double ratio) {
  const double w = std::max(cssWidth, 1.0);
  const double h = std::max(cssHeight, 1.0);
  double scale = std::clamp(std::isfinite(ratio) ? ratio : 1.0, 1.0, kMaxCanvasRatio);
  if (w * h * scale * scale > kMaxCanvasPixels) scale = std::max(1.0, std::sqrt(kMaxCanvasPixels / (w * h)));
  return {static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale))};
}

#ifdef __EMSCRIPTEN__

namespace {

// JavaScript, which clang-format would take for C++ (=== becomes == =).
// clang-format off

// Gives the canvas this backing store; true when it had another (setting one clears it).
EM_JS(int, rk_canvas_resize, (int width, int height), {
  const canvas = Module['canvas'];
  if (canvas.width === width && canvas.height === height) return 0;
  canvas.width = width;
  canvas.height = height;
  return 1;
});

// Puts `width` x `height` RGBA pixels at `pixels` into the canvas at (x, y).
EM_JS(void, rk_canvas_put, (const void* pixels, int x, int y, int width, int height), {
  const context = Module['canvas'].getContext('2d');
  const data = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  context.putImageData(new ImageData(data, width, height), x, y);
});

// clang-format on

}  // namespace

CanvasFrame::CanvasFrame(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  Fit();
}

CanvasFrame::~CanvasFrame() {
  if (target_) SDL_SetRenderTarget(renderer_, nullptr);
}

bool CanvasFrame::Fit() {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    cssWidth = w;
    cssHeight = h;
  }
  const CanvasSize wanted = CanvasPixels(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
  bool changed = false;
  if (!target_ || !(wanted == size_)) {
    Texture target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                     wanted.width, wanted.height));
    if (target) {
      SDL_SetRenderTarget(renderer_, target.get());
      target_ = std::move(target);  // the old one goes after the renderer has let it go
      size_ = wanted;
      changed = true;
    }
  }
  return rk_canvas_resize(size_.width, size_.height) != 0 || changed;
}

void CanvasFrame::Show(const std::vector<PixelBox>& regions) {
  for (const PixelBox& box : regions) {
    const SDL_Rect r{std::max(box.x0, 0), std::max(box.y0, 0),
                     std::min(box.x1, size_.width) - std::max(box.x0, 0),
                     std::min(box.y1, size_.height) - std::max(box.y0, 0)};
    if (r.w <= 0 || r.h <= 0) continue;
    pixels_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, pixels_.data(), r.w * 4) != 0) continue;
    // A canvas shows what is under pixels that are not opaque; the frame has nothing under it.
    for (std::uint32_t& p : pixels_) p |= 0xFF000000u;
    rk_canvas_put(pixels_.data(), r.x, r.y, r.w, r.h);
  }
}

#endif

}  // namespace rk::sdl
