// One frame of the game scene with all sixteen buildings owned and their cooldowns ticking.
// Cases: the building tab open over the home map with every building cooling down (the rows'
// times change once a second); the same with a ready building collected every second (flying
// coins, the counter, the touch animation); and the stage shown instead, the clocks ticking on
// their own objects. Reports time and heap allocations per frame once warm (every heap
// allocation of the program is counted).

#include <benchmark/benchmark.h>

#include "buildings/BuildController.h"
#include "buildings/BuildObject.h"
#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScene.h"
#include "shell/BotUI.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"
#include "support/AllocationCounter.h"

namespace {

using rusket::UserData;

struct HomeStage {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  rusket::BuildController* map = nullptr;

  explicit HomeStage(bool homeShown) {
    rusket::BalanceManager::LoadDataAll();
    rusket::CSVData::LoadDataAll();
    rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
    UserData& user = UserData::Instance();
    user.LoadAll();
    user.isIntro = true;
    user.contract = 100;
    user.skillList[0]->SetData(1, 20);
    user.skill = nullptr;
    for (int id = 1; id <= 16; ++id)
      rusket::Append(user.buildList, rusket::Build{.ID = id, .level = 1 + id % 10, .remainTime = 1e6f});
    user.Save(true);
    rusket::BuildGameScene(engine.CreateObject("SceneGame"));
    Step(3);
    if (homeShown) {
      engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::BUILD);
      Step(2);
      map = engine.Find("//BuildController")->GetComponent<rusket::BuildController>();
    }
  }
  ~HomeStage() { rusket::EventManager::Clear(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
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
  const std::size_t before = bench::Allocations();
  for (auto _ : state) step();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / frames;
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

void BM_HomeMapSixteenBuildings(benchmark::State& state) { RunFrames(state, true, false); }
void BM_HomeMapCollectingEverySecond(benchmark::State& state) { RunFrames(state, true, true); }
void BM_StageShownSixteenClocks(benchmark::State& state) { RunFrames(state, false, false); }

}  // namespace

BENCHMARK(BM_HomeMapSixteenBuildings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeMapCollectingEverySecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageShownSixteenClocks)->Unit(benchmark::kMicrosecond);
