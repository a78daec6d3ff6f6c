#pragma once
// An RGBA picture in memory (straight alpha, rows top to bottom), the currency between the sprite
// painter, the emoji rasteriser and the atlas.

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace rk {

struct Image {
  Image() = default;
  Image(int w, int h)
      : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* At(int x, int y) {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  const std::uint8_t* At(int x, int y) const { return const_cast<Image*>(this)->At(x, y); }
  /// Source-over blend of a straight-alpha colour (0..1) with extra coverage.
  void Blend(int x, int y, glm::vec4 color, float coverage);
};

/// Area-averaged resize (premultiplied, so edges do not darken); good for large reductions.
Image Resize(const Image& src, int width, int height);
/// Draws `src` over `dst` with its top-left at (x, y), source-over.
void Composite(Image& dst, const Image& src, int x, int y);
/// Grey-scale copy (luminance), alpha kept.
Image Greyscale(const Image& src);

}  // namespace rk
