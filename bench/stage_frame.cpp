// One frame of a crowded stage: the game scene's belt full of targets at fever speed (the real
// scene builder on the null backend). A second case taps every tenth frame, so targets are
// caught, coins are paid out by routines, pick-up effects play and failed targets fall off.
// Reports time and heap allocations per frame once warm (operator new is counted here).

// The counting operator new below hands out malloc memory and its delete frees it; GCC cannot
// see that they pair once they are inlined into the engine's code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

namespace {
std::atomic<std::size_t> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
  const std::size_t before = g_allocations.load();
  for (auto _ : state) stage.Step(tapping);
  const double allocations = static_cast<double>(g_allocations.load() - before);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.counters["targets"] = static_cast<double>(stage.belt->targetList.size());
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

void BM_StageFrameFever(benchmark::State& state) { RunFrames(state, false); }
void BM_StageFrameTapping(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_StageFrameFever)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameTapping)->Unit(benchmark::kMicrosecond);
