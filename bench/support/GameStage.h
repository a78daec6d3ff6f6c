#pragma once
// The game scene on a null backend, for the benchmarks that measure its frames: the tables and
// sprite sizes loaded, the player as a case sets it up stored past the intro, the scene built
// and run through its first frames; and the measuring loop they share.

#include <cstddef>

#include <benchmark/benchmark.h>

#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScene.h"
#include "state/UserData.h"
#include "support/AllocationCounter.h"

namespace bench {

class GameStage {
 public:
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};

  /// `setUp` changes the freshly loaded player before it is stored and the scene is built; the
  /// scene then runs `frames` frames.
  template <class SetUp>
  explicit GameStage(SetUp&& setUp, int frames = 3) {
    rusket::BalanceManager::LoadDataAll();
    rusket::CSVData::LoadDataAll();
    rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
    rusket::UserData& user = rusket::UserData::Instance();
    user.LoadAll();
    user.isIntro = true;
    setUp(user);
    user.Save(true);
    rusket::BuildGameScene(engine.CreateObject("SceneGame"));
    Step(frames);
  }
  ~GameStage() { rusket::EventManager::Clear(); }
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
};

/// Times `frame` once an iteration and reports the heap allocations per frame ("allocs/frame")
/// and the size of the last draw list ("draw_items").
template <class Frame>
void MeasureFrames(benchmark::State& state, rk::Engine& engine, Frame&& frame) {
  const std::size_t before = Allocations();
  for (auto _ : state) frame();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(Allocations() - before) / frames;
  state.counters["draw_items"] = static_cast<double>(engine.Frame().order.size());
}

}  // namespace bench
