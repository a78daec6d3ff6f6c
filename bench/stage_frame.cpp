// One frame of a crowded stage: the game scene's belt full of targets at fever speed (the real
// scene builder on the null backend). A second case taps every tenth frame, so targets are
// caught, coins are paid out by routines, pick-up effects play and failed targets fall off.
// Reports time and heap allocations per frame once warm (every heap allocation of the program is counted).

#include <benchmark/benchmark.h>

#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "engine/Engine.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/UISystem.h"
#include "play/FeverController.h"
#include "play/TargetController.h"
#include "scenes/GameScene.h"
#include "state/UserData.h"
#include "support/AllocationCounter.h"

namespace {

using rusket::EventManager;
using rusket::TargetController;

struct Stage {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  TargetController* belt = nullptr;
  int frame = 0;

  Stage() {
    rusket::BalanceManager::LoadDataAll();
    rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
    rusket::Field here;
    here.ID = 1;
    here.isHere = true;
    rusket::UserData::Instance().fieldList.clear();
    rusket::Append(rusket::UserData::Instance().fieldList, here);
    rusket::BuildGameScene(engine.CreateObject("SceneGame"));
    engine.Step(1.f / 60.f);
    engine.Step(1.f / 60.f);
    belt = engine.Find("//TargetController")->GetComponent<TargetController>();
    rusket::FeverController::status = rusket::FeverController::STATUS::FEVER;
    EventManager::Broadcast(rusket::FeverController::EVENT::CHANGE_STATUS,
                            rusket::FeverController::STATUS::FEVER);
  }
  ~Stage() {
    rusket::FeverController::status = rusket::FeverController::STATUS::NORMAL;
    EventManager::Clear();
  }

  void Step(bool tapping) {
    if (tapping && frame % 10 == 0) EventManager::Broadcast(TargetController::EVENT::TOUCH);
    engine.Step(1.f / 60.f);
    ++frame;
  }
};

void RunFrames(benchmark::State& state, bool tapping) {
  Stage stage;
  for (int i = 0; i < 1200; ++i) stage.Step(tapping);  // warm: pools, effects, draw list
  const std::size_t before = bench::Allocations();
  for (auto _ : state) stage.Step(tapping);
  const double allocations = static_cast<double>(bench::Allocations() - before);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.counters["targets"] = static_cast<double>(stage.belt->targetList.size());
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

void BM_StageFrameFever(benchmark::State& state) { RunFrames(state, false); }
void BM_StageFrameTapping(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_StageFrameFever)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameTapping)->Unit(benchmark::kMicrosecond);
