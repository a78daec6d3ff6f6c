/*
 * Scales stereo blocks by a fixed gain and a reduction carried over between calls, so one stream
 * needs one object, fed in order.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace rk {

// At 48000 Hz a 0.2 s release closes 1 - exp(-1/9600), about 0.01%, of the gap per sample.
Limiter::Limiter(int sampleRate, float gain, float ceiling, float release)
    : gain_(gain),
      ceiling_(std::clamp(ceiling, 0.01f, 1.f)),
      recovery_(1.f -
                std::exp(-1.f / (std::max(release, 1e-3f) * static_cast<float>(std::max(sampleRate, 1))))) {}

void Limiter::Process(std::int16_t* samples, std::size_t frames) {
  constexpr float kFull = 32767.f;
  for (std::size_t i = 0; i < frames; ++i) {
    const float l = samples[2 * i] / kFull * gain_;
    const float r = samples[2 * i + 1] / kFull * gain_;
    const float peak = std::max(std::abs(l), std::abs(r));
    // Down at once to what keeps this sample under the ceiling; back up smoothly.
    reduction_ += recovery_ * (1.f - reduction_);
    // Tested after recovery, so the raised gain cannot overshoot: peak 2 with ceiling 0.89 gives
    // 0.445. A ceiling of at most 1 keeps the casts in range.
    if (peak * reduction_ > ceiling_) reduction_ = ceiling_ / peak;
    samples[2 * i] = static_cast<std::int16_t>(std::lround(l * reduction_ * kFull));
    samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(r * reduction_ * kFull));
  }
}

}  // namespace rk
