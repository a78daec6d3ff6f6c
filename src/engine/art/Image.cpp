/*
 * Blends, resizes, overlays and greys straight-alpha pictures of 8-bit channels. Composite sends
 * its pixels through Blend, which does the clipping and the alpha arithmetic, while Resize
 * averages on its own in floating point and Greyscale works on a copy.
 */
#include "engine/art/Image.h"

#include <algorithm>
#include <cmath>

namespace rk {

void Image::Blend(int x, int y, glm::vec4 color, float coverage) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const float sa = std::clamp(color.a * coverage, 0.f, 1.f);
  if (sa <= 0.f) return;
  std::uint8_t* p = At(x, y);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  if (p[3] == 0 || sa >= 1.f) {  // nothing below, or fully covered: no blending needed
    p[0] = byte(color.r);
    p[1] = byte(color.g);
    p[2] = byte(color.b);
    p[3] = byte(sa);
    return;
  }
  const float da = p[3] / 255.f;
  // Colours are weighted by alpha for the sum, then divided by the resulting alpha to get straight
  // colour back. Source alpha 0.5 over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  const float oa = sa + da * (1.f - sa);
  for (int c = 0; c < 3; ++c) p[c] = byte((color[c] * sa + p[c] / 255.f * da * (1.f - sa)) / oa);
  p[3] = byte(oa);
}

Image Resize(const Image& src, int width, int height) {
  Image out(std::max(width, 1), std::max(height, 1));
  if (src.Empty()) return out;
  const double sx = static_cast<double>(src.width) / out.width;
  const double sy = static_cast<double>(src.height) / out.height;
  for (int y = 0; y < out.height; ++y) {
    // Each output pixel covers a box of the source: reducing 4 rows to 2 makes row 1 cover 2 to 4.
    // The small minimum keeps the box from having no height.
    const double y0 = y * sy, y1 = std::max(y0 + 1e-6, (y + 1) * sy);
    for (int x = 0; x < out.width; ++x) {
      const double x0 = x * sx, x1 = std::max(x0 + 1e-6, (x + 1) * sx);
      double acc[4] = {0, 0, 0, 0};
      double area = 0;
      for (int yy = static_cast<int>(y0); yy < std::min(src.height, static_cast<int>(std::ceil(y1))); ++yy) {
        const double wy = std::min<double>(yy + 1, y1) - std::max<double>(yy, y0);
        for (int xx = static_cast<int>(x0); xx < std::min(src.width, static_cast<int>(std::ceil(x1))); ++xx) {
          const double w = wy * (std::min<double>(xx + 1, x1) - std::max<double>(xx, x0));
          if (w <= 0) continue;
          const std::uint8_t* p = src.At(xx, yy);
          const double a = p[3] / 255.0;
          for (int c = 0; c < 3; ++c) acc[c] += w * a * p[c];
          acc[3] += w * a;
          area += w;
        }
      }
      std::uint8_t* o = out.At(x, y);
      // A wholly transparent box stays zero, which also avoids dividing by zero. One opaque and
      // one clear pixel of equal area keep the opaque colour and get half alpha.
      if (acc[3] > 0) {
        for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(std::clamp(acc[c] / acc[3], 0.0, 255.0));
        o[3] = static_cast<std::uint8_t>(std::clamp(acc[3] / area * 255.0, 0.0, 255.0));
      }
    }
  }
  return out;
}

// Blend drops pixels outside `dst`, so x and y may be negative.
void Composite(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i) {
      const std::uint8_t* p = src.At(i, j);
      if (p[3] == 0) continue;
      dst.Blend(x + i, y + j, {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f}, 1.f);
    }
}

Image Greyscale(const Image& src) {
  Image out = src;
  for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const auto l = static_cast<std::uint8_t>(
        std::lround(0.299 * out.rgba[i] + 0.587 * out.rgba[i + 1] + 0.114 * out.rgba[i + 2]));
    out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = l;
  }
  return out;
}

}  // namespace rk
