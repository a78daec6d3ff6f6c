#pragma once
// The page's frame at device pixels. SDL's own window surface in a page is as large as the
// canvas's CSS box, which a phone (2 to 3 device pixels a CSS pixel) shows enlarged and soft. In
// the page the software renderer draws into a target texture of CanvasPixels(CSS size, ratio)
// instead, and Show copies the regions a frame changed into the canvas (putImageData); the
// canvas's backing store is set to the same size. Events keep SDL's CSS coordinates: the window
// maps them by the ratio of ScreenSize to the window's size, as on a desktop's high-DPI screen.

#include <vector>

#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace rk::sdl {

struct CanvasSize {
  int width = 0;
  int height = 0;
  bool operator==(const CanvasSize&) const = default;
};

/// The most pixels a frame gets: twice the 720 x 1280 design screen each way. A phone at ratio
/// 3 stays under it; a large desktop window at ratio 2 is drawn a little coarser instead of
/// costing four times the pixels of its screen.
inline constexpr double kMaxCanvasPixels = 1440.0 * 2560.0;
/// The device pixel ratio used at most: beyond 3 nobody sees the difference.
inline constexpr double kMaxCanvasRatio = 3.0;

/// The backing store for a canvas of `cssWidth` x `cssHeight` CSS pixels at `ratio` device pixels
/// a CSS pixel: the device's pixels, capped by kMaxCanvasRatio and kMaxCanvasPixels, never fewer
/// than the CSS pixels, never empty.
CanvasSize CanvasPixels(double cssWidth, double cssHeight, double ratio);

#ifdef __EMSCRIPTEN__
class CanvasFrame {
 public:
  /// `renderer` (a software renderer of its own surface) draws into this frame from now on.
  CanvasFrame(SDL_Window* window, SDL_Renderer* renderer);
  ~CanvasFrame();
  CanvasFrame(const CanvasFrame&) = delete;
  CanvasFrame& operator=(const CanvasFrame&) = delete;

  /// Sizes the frame and the canvas to the canvas's CSS box at the device's pixel ratio. True when
  /// either changed: the canvas is blank and the whole frame must be drawn and shown.
  bool Fit();
  /// Copies these regions of the frame into the canvas.
  void Show(const std::vector<PixelBox>& regions);

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Texture target_;
  CanvasSize size_;
  std::vector<std::uint32_t> pixels_;  // one region on its way to the canvas
};
#endif

}  // namespace rk::sdl
