// One frame of the game scene with all sixteen buildings owned and their cooldowns ticking.
// Cases: the building tab open over the home map with every building cooling down (the rows'
// times change once a second); the same with a ready building collected every second (flying
// coins, the counter, the touch animation); and the stage shown instead, the clocks ticking on
// their own objects. Reports time and heap allocations per frame once warm (every heap
// allocation of the program is counted).

#include <benchmark/benchmark.h>

#include "buildings/BuildController.h"
#include "buildings/BuildObject.h"
#include "engine/ui/Button.h"
#include "shell/BotUI.h"
#include "state/OwnedItems.h"
#include "support/GameStage.h"

namespace {

using rusket::UserData;

struct HomeStage : bench::GameStage {
  rusket::BuildController* map = nullptr;

  explicit HomeStage(bool homeShown)
      : GameStage([](UserData& user) {
          user.contract = 100;
          user.skillList[0]->SetData(1, 20);
          user.skill = nullptr;
          for (int id = 1; id <= 16; ++id)
            rusket::Append(user.buildList, rusket::Build{.ID = id, .level = 1 + id % 10, .remainTime = 1e6f});
        }) {
    if (homeShown) {
      engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::BUILD);
      Step(2);
      map = engine.Find("//BuildController")->GetComponent<rusket::BuildController>();
    }
  }
  /// Makes building `id` ready and taps it, as a player would.
  void Collect(int id) {
    rusket::BuildObject* place = map->Place(id);
    place->data->remainTime = 0.f;
    place->ClickItem();
    place->data->remainTime = 1e6f;  // cooling down again until the end of the run
  }
};

void RunFrames(benchmark::State& state, bool homeShown, bool collect) {
  HomeStage stage(homeShown);
  int frame = 0;
  const auto step = [&] {
    if (collect && ++frame % 60 == 0) stage.Collect(1 + (frame / 60) % 16);
    stage.Step();
  };
  for (int i = 0; i < 1800; ++i) step();  // warm: thirty seconds fill the pools and the draw list
  bench::MeasureFrames(state, stage.engine, step);
}

void BM_HomeMapSixteenBuildings(benchmark::State& state) { RunFrames(state, true, false); }
void BM_HomeMapCollectingEverySecond(benchmark::State& state) { RunFrames(state, true, true); }
void BM_StageShownSixteenClocks(benchmark::State& state) { RunFrames(state, false, false); }

}  // namespace

BENCHMARK(BM_HomeMapSixteenBuildings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeMapCollectingEverySecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageShownSixteenClocks)->Unit(benchmark::kMicrosecond);
