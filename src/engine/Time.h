#pragma once
// Frame time as components see it. The engine's frame loop is the only writer.

#include <cstdint>

namespace rk {

namespace detail {
struct TimeState {
  float delta = 0.f;
  float unscaledDelta = 0.f;
  float timeScale = 1.f;
  double gameTime = 0.0;
  double realTime = 0.0;
  std::uint64_t frame = 0;
};
}  // namespace detail

class Time {
 public:
  /// This frame's duration in game seconds (unscaled duration times the time scale).
  static float Delta() { return state_.delta; }
  /// This frame's duration in real seconds, whatever the time scale.
  static float UnscaledDelta() { return state_.unscaledDelta; }
  static float TimeScale() { return state_.timeScale; }
  static void SetTimeScale(float scale) { state_.timeScale = scale < 0.f ? 0.f : scale; }
  /// Game seconds since the engine started (sum of Delta()).
  static double GameTime() { return state_.gameTime; }
  /// Real seconds since the engine started (sum of UnscaledDelta(); in headless runs the fixed step).
  static double RealTimeSinceStartup() { return state_.realTime; }
  static std::uint64_t FrameCount() { return state_.frame; }

 private:
  friend class Engine;
  static void Reset() { state_ = detail::TimeState{}; }
  static void Advance(float unscaled) {
    state_.unscaledDelta = unscaled;
    state_.delta = unscaled * state_.timeScale;
    state_.gameTime += state_.delta;
    state_.realTime += unscaled;
    ++state_.frame;
  }
  static inline detail::TimeState state_{};
};

}  // namespace rk
