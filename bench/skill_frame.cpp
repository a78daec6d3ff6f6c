// One frame of the game scene with the skill list: all six skills learnt, the four buff skills
// counting down their cooldowns, the level-up buttons following the coins. Cases: the skill tab
// open with no buff running, the same with the four buffs just started (their icons counting,
// the belt on auto-catch), and the skill tab closed (the cooldowns run on their own objects).
// Reports time and heap allocations per frame once warm (every heap allocation of the program is
// counted).

#include <benchmark/benchmark.h>

#include "allies/ListItemSkill.h"
#include "allies/SkillListController.h"
#include "engine/ui/Button.h"
#include "support/GameStage.h"

namespace {

using rusket::UserData;

struct SkillStage : bench::GameStage {
  rusket::SkillListController* list = nullptr;

  explicit SkillStage(bool buffs, bool listOpen)
      : GameStage([](UserData& user) {
          user.coin = 2'000'000'000;
          const int levels[] = {60, 10, 10, 10, 10, 0};
          for (int id = 1; id <= 6; ++id)
            user.skillList[static_cast<std::size_t>(id - 1)]->SetData(id, levels[id - 1]);
          user.skill = nullptr;
        }) {
    list = engine.Find("//go_Skill")->GetComponent<rusket::SkillListController>();
    for (int id = 2; id <= 5; ++id) {
      rusket::ListItemSkill& row = *list->listItem[static_cast<std::size_t>(id - 1)].Get();
      if (buffs) row.ClickSkill();
      row.data->remainTime = 1e6f;  // still cooling down at the end of the run
    }
    if (!listOpen) engine.Find("//BotUI/tg_store")->GetComponent<rk::Button>()->OnClick();
  }
};

void RunFrames(benchmark::State& state, bool buffs, bool listOpen) {
  SkillStage stage(buffs, listOpen);
  stage.Step(1800);  // warm: thirty seconds fill the pools and the draw list
  bench::MeasureFrames(state, stage.engine, [&] { stage.Step(); });
}

void BM_SkillTabOpen(benchmark::State& state) { RunFrames(state, false, true); }
void BM_SkillTabOpenFourBuffs(benchmark::State& state) { RunFrames(state, true, true); }
void BM_SkillTabClosed(benchmark::State& state) { RunFrames(state, false, false); }

}  // namespace

BENCHMARK(BM_SkillTabOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillTabOpenFourBuffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillTabClosed)->Unit(benchmark::kMicrosecond);
