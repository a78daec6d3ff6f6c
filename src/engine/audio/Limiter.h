#pragma once
// The last stage of the mix: a make-up gain, then a peak limiter that turns the level down at
// once where the sum of music and stacked effects would pass the ceiling and lets it come back
// slowly, so the mix never hard-clips and sounds keep their shape. Stereo, linked: both
// channels get the same gain, so nothing moves from side to side.

#include <cstddef>
#include <cstdint>

namespace rk {

class Limiter {
 public:
  /// `ceiling` 0..1 of full scale; `release` seconds for the gain to come most of the way back.
  Limiter(int sampleRate, float gain, float ceiling = 0.89f, float release = 0.2f);

  /// Interleaved 16-bit stereo, in place.
  void Process(std::int16_t* samples, std::size_t frames);
  /// The gain reduction now (1: none).
  float Reduction() const { return reduction_; }

 private:
  float gain_;
  float ceiling_;
  float recovery_;  // per sample
  float reduction_ = 1.f;
};

}  // namespace rk
