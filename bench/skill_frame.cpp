// One frame of the game scene with the skill list: all six skills learnt, the four buff skills
// counting down their cooldowns, the level-up buttons following the coins. Cases: the skill tab
// open with no buff running, the same with the four buffs just started (their icons counting,
// the belt on auto-catch), and the skill tab closed (the cooldowns run on their own objects).
// Reports time and heap allocations per frame once warm (every heap allocation of the program is
// counted).

#include <benchmark/benchmark.h>

#include "allies/ListItemSkill.h"
#include "allies/SkillListController.h"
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
#include "state/UserData.h"
#include "support/AllocationCounter.h"

namespace {

using rusket::UserData;

struct SkillStage {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  rusket::SkillListController* list = nullptr;

  explicit SkillStage(bool buffs, bool listOpen) {
    rusket::BalanceManager::LoadDataAll();
    rusket::CSVData::LoadDataAll();
    rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
    UserData& user = UserData::Instance();
    user.LoadAll();
    user.isIntro = true;
    user.coin = 2'000'000'000;
    const int levels[] = {60, 10, 10, 10, 10, 0};
    for (int id = 1; id <= 6; ++id)
      user.skillList[static_cast<std::size_t>(id - 1)]->SetData(id, levels[id - 1]);
    user.skill = nullptr;
    user.Save(true);
    rusket::BuildGameScene(engine.CreateObject("SceneGame"));
    Step(3);
    list = engine.Find("//go_Skill")->GetComponent<rusket::SkillListController>();
    for (int id = 2; id <= 5; ++id) {
      rusket::ListItemSkill& row = *list->listItem[static_cast<std::size_t>(id - 1)].Get();
      if (buffs) row.ClickSkill();
      row.data->remainTime = 1e6f;  // still cooling down at the end of the run
    }
    if (!listOpen) engine.Find("//BotUI/tg_store")->GetComponent<rk::Button>()->OnClick();
  }
  ~SkillStage() { rusket::EventManager::Clear(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
};

void RunFrames(benchmark::State& state, bool buffs, bool listOpen) {
  SkillStage stage(buffs, listOpen);
  stage.Step(1800);  // warm: thirty seconds fill the pools and the draw list
  const std::size_t before = bench::Allocations();
  for (auto _ : state) stage.Step();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / frames;
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

void BM_SkillTabOpen(benchmark::State& state) { RunFrames(state, false, true); }
void BM_SkillTabOpenFourBuffs(benchmark::State& state) { RunFrames(state, true, true); }
void BM_SkillTabClosed(benchmark::State& state) { RunFrames(state, false, false); }

}  // namespace

BENCHMARK(BM_SkillTabOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillTabOpenFourBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillTabClosed)->Unit(benchmark::kMicrosecond);
