#include "engine/Random.h"

#include <cmath>

namespace rk {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Unbiased: rejection sampling over the span, without std::uniform_int_distribution's
  // implementation-defined sequence, so a seed gives the same run on every standard library.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 random bits over [0, 2^24] inclusive, so both ends can be drawn.
  const std::uint64_t bits = engine_() >> 40;  // 0 .. 2^24 - 1
  const double unit = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace rk
