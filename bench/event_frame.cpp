// One frame of a busy stage: ten cats jumping and throwing coins, a thief stealing on the stage
// and the belt full at fever speed (the real scene builder on the null backend). A cat that leaves
// is replaced at once and a thief that has gone is followed by the next, so every frame has all of
// it. Reports time and heap allocations per frame once warm (every heap allocation of the program
// is counted), and the coins the cats throw per second.

#include <benchmark/benchmark.h>

#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/UISystem.h"
#include "events/CatController.h"
#include "events/EventController.h"
#include "events/ItemEvent.h"
#include "keys/FeverControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "scenes/GameScene.h"
#include "state/UserData.h"
#include "support/AllocationCounter.h"

namespace {

using rusket::EventManager;
using Fever = rusket::FeverControllerKeys;

struct Stage {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  rusket::CatController* cats = nullptr;
  rusket::EventController* events = nullptr;
  int thrown = 0;

  Stage() {
    rusket::BalanceManager::LoadDataAll();
    rusket::CSVData::LoadDataAll();
    rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
    rusket::UserData& user = rusket::UserData::Instance();
    user.isIntro = true;
    rusket::Field here;
    here.ID = 1;
    here.isHere = true;
    user.fieldList.clear();
    rusket::Append(user.fieldList, here);
    rusket::BuildGameScene(engine.CreateObject("SceneGame"));
    engine.Step(1.f / 60.f);
    engine.Step(1.f / 60.f);
    user.coin = 1'000'000'000'000;  // the thief always finds something to take
    cats = engine.Find("//CatController")->GetComponent<rusket::CatController>();
    events = engine.Find("//EventController")->GetComponent<rusket::EventController>();
    events->StopEvent();
    EventManager::AddListener(rusket::GameCoinKeys::EVENT::MAKE_COIN, &cats->GetGameObject(),
                              [this](glm::vec3, int, rusket::GameCoinKeys::KIND) { ++thrown; });
  }
  ~Stage() {
    Fever::status = Fever::STATUS::NORMAL;
    EventManager::Clear();
  }

  void Step() {
    if (Fever::status != Fever::STATUS::FEVER) {
      Fever::status = Fever::STATUS::FEVER;
      EventManager::Broadcast(Fever::EVENT::CHANGE_STATUS, Fever::STATUS::FEVER);
    }
    while (cats->catList.size() < static_cast<std::size_t>(rusket::CatController::MaxCat))
      EventManager::Broadcast(rusket::CatController::EVENT::MAKE, 10);
    if (rusket::EventController::status == rusket::EventController::STATUS::NORMAL)
      EventManager::Broadcast(rusket::ItemEvent::EVENT::MAKE, rusket::ItemEvent::KIND::THIEF);
    engine.Step(1.f / 60.f);
  }
};

void BM_EventFrame(benchmark::State& state) {
  Stage stage;
  // Two minutes fill the pools of coins, effects and tweens: cats come and go four times over.
  for (int i = 0; i < 7200; ++i) stage.Step();
  stage.thrown = 0;
  const std::size_t before = bench::Allocations();
  for (auto _ : state) stage.Step();
  const double allocations = static_cast<double>(bench::Allocations() - before);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["cat_coins/s"] = stage.thrown * 60.0 / frames;
  state.counters["cats"] = static_cast<double>(stage.cats->catList.size());
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

}  // namespace

BENCHMARK(BM_EventFrame)->Unit(benchmark::kMicrosecond);
