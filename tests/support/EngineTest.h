#pragma once
// A null-backend engine stepped at sixty frames a second: what every fixture of the engine's
// widgets and of the game's components stands on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/UISystem.h"

namespace rktest {

class EngineTest : public ::testing::Test {
 protected:
  /// `seed` fixes the engine's random numbers, so a fixture's draws repeat from run to run.
  explicit EngineTest(std::uint64_t seed = 1) : engine{backend, seed} {}

  rk::NullBackend backend;
  rk::Engine engine;
  rk::UISystem& ui = rk::UISystem::Of(engine);

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  /// Steps the frames of `seconds`, rounded to the nearest frame.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

  /// How often the sound effect `name` has been played.
  int EffectCount(const std::string& name) const {
    const auto& e = const_cast<rk::NullBackend&>(backend).NullSound().Effects();
    return static_cast<int>(std::count(e.begin(), e.end(), name));
  }
};

}  // namespace rktest
