// One frame of a crowded stage: the game scene's belt full of targets at fever speed (the real
// scene builder on the null backend). In the second case a player taps whenever a target is in
// the zone (at most every tenth frame) and every three seconds blindly, so targets are caught,
// coins are paid out by routines, pick-up effects play, bombs go off and failed targets fall off.
// Reports time and heap allocations per frame once warm (every heap allocation of the program is
// counted), and how many targets were caught and failed per second of play.

#include <benchmark/benchmark.h>

#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/UISystem.h"
#include "play/ComboController.h"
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
    rusket::CSVData::LoadDataAll();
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

  bool SomethingInZone() const {
    for (const rusket::GameTarget* t : belt->targetList)
      if (belt->CheckSuccess(*t)) return true;
    return false;
  }

  void Step(bool tapping) {
    if (tapping && ((frame % 10 == 0 && SomethingInZone()) || frame % 180 == 90))
      EventManager::Broadcast(TargetController::EVENT::TOUCH);
    engine.Step(1.f / 60.f);
    ++frame;
  }
};

/// Counts what the belt judges.
struct Judged {
  int caught = 0;
  int failed = 0;
  explicit Judged(TargetController& belt) {
    EventManager::AddListener(rusket::ComboController::EVENT::COMBO_SUCCESS, &belt, [this] { ++caught; });
    EventManager::AddListener(rusket::ComboController::EVENT::COMBO_FAIL, &belt, [this] { ++failed; });
  }
};

void RunFrames(benchmark::State& state, bool tapping) {
  Stage stage;
  // Warm by play: two minutes fill the pools of effects, coins and counters, the tween slots
  // and the draw list to what this stage needs.
  for (int i = 0; i < 7200; ++i) stage.Step(tapping);
  Judged judged(*stage.belt);
  const std::size_t before = bench::Allocations();
  for (auto _ : state) stage.Step(tapping);
  const double allocations = static_cast<double>(bench::Allocations() - before);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["caught/s"] = judged.caught * 60.0 / frames;
  state.counters["failed/s"] = judged.failed * 60.0 / frames;
  state.counters["targets"] = static_cast<double>(stage.belt->targetList.size());
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

void BM_StageFrameFever(benchmark::State& state) { RunFrames(state, false); }
void BM_StageFrameTapping(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_StageFrameFever)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameTapping)->Unit(benchmark::kMicrosecond);
