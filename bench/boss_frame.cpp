// One frame of a boss battle with a finger on the boss every frame (and at ten presses a second): the battle
// popup over the game scene (the real scene builder on the null backend), each press taking coin power off
// the boss, shaking it, popping two decorative coins and playing the hit effect, the timer and both bars
// redrawn. The fight is kept going (time and hit points put back before they run out), so every frame is a
// fighting one. Reports time and heap allocations per frame once warm (every heap allocation of the program
// is counted).

#include <benchmark/benchmark.h>

#include "buildings/MenuStage.h"
#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "events/BossManager.h"
#include "keys/GameManagerKeys.h"
#include "scenes/GameScene.h"
#include "state/UserData.h"
#include "support/AllocationCounter.h"

namespace {

using rusket::UserData;

struct Battle {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  rusket::BossManager* boss = nullptr;

  Battle() {
    rusket::BalanceManager::LoadDataAll();
    rusket::CSVData::LoadDataAll();
    rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
    UserData& user = UserData::Instance();
    user.LoadAll();
    user.isIntro = true;
    user.coin = 2'000'000'000;
    user.Save(true);
    rusket::BuildGameScene(engine.CreateObject("SceneGame"));
    Step(3);
    // As the field list's challenge does: the belt stops, the battle opens.
    rusket::EventManager::Broadcast(rusket::MenuStage::EVENT::BATLLE, 2);
    boss = engine.Find("//PopupBoss/BossManager")->GetComponent<rusket::BossManager>();
    rk::UISystem::Of(engine).Click(*boss->btn_start.Get());
    Step();
  }
  ~Battle() {
    rusket::GameManagerKeys::status = rusket::GameManagerKeys::STATUS::NORMAL;
    rusket::EventManager::Clear();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  /// One frame, with a press of the boss every `every` frames.
  void Frame(int every) {
    // Coin power 1 against 10000 hit points: put back long before the end.
    if (boss->remainTime < 2.f) boss->SetTimer(boss->timeLimit);
    if (boss->bossHP < 100.f) boss->SetHP(boss->maxHP);
    if (++frame % every == 0) rk::UISystem::Of(engine).Click(*boss->btn_attack.Get());
    Step();
  }
  int frame = 0;
};

void RunFrames(benchmark::State& state, int every) {
  Battle battle;
  for (int i = 0; i < 1800; ++i) battle.Frame(every);  // warm: thirty seconds fill the pools
  const std::size_t before = bench::Allocations();
  for (auto _ : state) battle.Frame(every);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / frames;
  state.counters["fighting"] = battle.boss->isBattle ? 1.0 : 0.0;
  state.counters["draw_items"] = static_cast<double>(battle.engine.Frame().order.size());
}

// A finger on the boss every frame (60 presses a second), and at a quick player's ten a second.
void BM_BossFrameTapping(benchmark::State& state) { RunFrames(state, 1); }
void BM_BossFrameTenTapsASecond(benchmark::State& state) { RunFrames(state, 6); }

}  // namespace

BENCHMARK(BM_BossFrameTapping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFrameTenTapsASecond)->Unit(benchmark::kMicrosecond);
