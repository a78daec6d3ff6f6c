#include "engine/backend/sdl/PixelReader.h"

#include <algorithm>

namespace rk::sdl {

std::optional<SDL_Rect> TopDownArea(const PixelRect& area, int width, int height) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  // Wide arithmetic: the area comes from game code and may be anywhere.
  const long long left = std::max<long long>(area.x, 0);
  const long long right = std::min<long long>(static_cast<long long>(area.x) + area.width, width);
  const long long bottom = std::max<long long>(area.y, 0);
  const long long top = std::min<long long>(static_cast<long long>(area.y) + area.height, height);
  if (left >= right || bottom >= top) return std::nullopt;
  return SDL_Rect{static_cast<int>(left), static_cast<int>(height - top), static_cast<int>(right - left),
                  static_cast<int>(top - bottom)};
}

std::optional<Image> ReadPixels(SDL_Renderer* renderer, const PixelRect& area) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return std::nullopt;
  const std::optional<SDL_Rect> rect = TopDownArea(area, width, height);
  if (!rect) return std::nullopt;
  Image picture(rect->w, rect->h);
  // RGBA32 is R, G, B, A in memory whatever the byte order, as Image keeps them.
  if (SDL_RenderReadPixels(renderer, &*rect, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), rect->w * 4) != 0)
    return std::nullopt;
  // The screen is opaque; a window's back buffer need not keep alpha.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 0xff;
  return picture;
}

}  // namespace rk::sdl
