#pragma once
// The one random service. Every random draw of the game goes through it, so a seed fixes a run.

#include <cstdint>
#include <random>

namespace rk {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  /// A whole number in [min, max): the upper end is excluded. Returns min when max <= min.
  int Range(int min, int max);
  /// A real number in [min, max]: both ends included.
  float Range(float min, float max);
  /// A real number in [0, 1].
  float Value() { return Range(0.f, 1.f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rk
