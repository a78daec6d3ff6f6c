// One frame of a boss battle with a finger on the boss every frame (and at ten presses a second): the battle
// popup over the game scene (the real scene builder on the null backend), each press taking coin power off
// the boss, shaking it, popping two decorative coins and playing the hit effect, the timer and both bars
// redrawn. The fight is kept going (time and hit points put back before they run out), so every frame is a
// fighting one. Reports time and heap allocations per frame once warm (every heap allocation of the program
// is counted).

#include <benchmark/benchmark.h>

#include "support/GameStage.h"

#include "buildings/MenuStage.h"
#include "core/EventManager.h"
#include "engine/ui/Button.h"
#include "events/BossManager.h"
#include "keys/GameManagerKeys.h"

namespace {

using rusket::UserData;

struct Battle : bench::GameStage {
  rusket::BossManager* boss = nullptr;

  Battle() : GameStage([](UserData& user) { user.coin = 2'000'000'000; }) {
    // As the field list's challenge does: the belt stops, the battle opens.
    rusket::EventManager::Broadcast(rusket::MenuStage::EVENT::BATLLE, 2);
    boss = engine.Find("//PopupBoss/BossManager")->GetComponent<rusket::BossManager>();
    rk::UISystem::Of(engine).Click(*boss->btn_start.Get());
    Step();
  }
  ~Battle() { rusket::GameManagerKeys::status = rusket::GameManagerKeys::STATUS::NORMAL; }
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
  bench::MeasureFrames(state, battle.engine, [&] { battle.Frame(every); });
  state.counters["fighting"] = battle.boss->isBattle ? 1.0 : 0.0;
}

// A finger on the boss every frame (60 presses a second), and at a quick player's ten a second.
void BM_BossFrameTapping(benchmark::State& state) { RunFrames(state, 1); }
void BM_BossFrameTenTapsASecond(benchmark::State& state) { RunFrames(state, 6); }

}  // namespace

BENCHMARK(BM_BossFrameTapping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFrameTenTapsASecond)->Unit(benchmark::kMicrosecond);
