#pragma once
// Reading pictures in tests: pixels of an SDL surface, blankness, difference.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>

namespace rktest {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
  SDL_LockSurface(s);
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  Uint32 value = 0;
  const int bpp = s->format->BytesPerPixel;
  std::memcpy(&value, row + x * bpp, static_cast<std::size_t>(bpp));
  SDL_UnlockSurface(s);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

/// Number of distinct colours, capped: a blank picture has one.
inline int DistinctColours(SDL_Surface* s, int cap = 64) {
  std::vector<Uint32> seen;
  for (int y = 0; y < s->h; y += 7)
    for (int x = 0; x < s->w; x += 7) {
      const Rgba p = PixelAt(s, x, y);
      const Uint32 key = static_cast<Uint32>(p.r << 16 | p.g << 8 | p.b);
      if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
      if (static_cast<int>(seen.size()) >= cap) return cap;
    }
  return static_cast<int>(seen.size());
}

/// Share of sampled pixels that differ between two same-sized pictures.
inline double DifferentShare(SDL_Surface* a, SDL_Surface* b) {
  int differ = 0, total = 0;
  for (int y = 0; y < a->h; y += 3)
    for (int x = 0; x < a->w; x += 3) {
      const Rgba p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      differ += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 24;
      ++total;
    }
  return static_cast<double>(differ) / total;
}

}  // namespace rktest
