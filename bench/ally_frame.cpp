// One frame of the game scene with every ally hired and paying, the six skills counting down
// and the ally tab open (the real scene builder on the null backend): time and heap allocations
// per frame once warm. And the time to open the ally tab from the skill tab (the bar's switch,
// which binds the fifteen rows again, and the frame that follows).

#include <benchmark/benchmark.h>

#include "support/GameStage.h"

#include "allies/AllyListController.h"
#include "core/EventManager.h"
#include "keys/CharControllerKeys.h"
#include "shell/BotUI.h"

namespace {

using rusket::BotUI;

struct Roster : bench::GameStage {
  BotUI* bar = nullptr;
  rusket::AllyListController* list = nullptr;

  Roster()
      : GameStage(
            [](rusket::UserData& user) {
              user.coin = 1'000'000'000;
              user.ruby = 1000;
              // Every ally hired at level 10; the six skills learnt and cooling down for a day.
              for (const auto& ally : user.allyList) {
                ally->SetData(ally->ID, 10);
                ally->isLive = true;
                ally->isLock = false;
              }
              for (const auto& skill : user.skillList) {
                skill->SetData(skill->ID, skill->ID == 6 ? 1 : 10);
                skill->remainTime = 86400.f;
              }
              user.skill = nullptr;
            },
            2) {
    bar = engine.Find("//BotUI")->GetComponent<BotUI>();
    list = engine.Find("//go_Ally")->GetComponent<rusket::AllyListController>();
    bar->ClickToggle(BotUI::TAB_LIST::ALLY);
    Step();
  }
};

void BM_AllyFrame(benchmark::State& state) {
  Roster roster;
  // Two minutes warm every pool (payout coins, effects, routines) to what fifteen allies need.
  for (int i = 0; i < 7200; ++i) roster.Step();
  int payouts = 0;
  rusket::EventManager::AddListener(rusket::CharControllerKeys::EVENT::GET_COIN, roster.bar,
                                    [&payouts](int) { ++payouts; });
  bench::MeasureFrames(state, roster.engine, [&] { roster.Step(); });
  state.counters["payouts/s"] = payouts * 60.0 / static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(roster.list->listItem.size());
}

void BM_OpenAllyTab(benchmark::State& state) {
  Roster roster;
  for (int i = 0; i < 600; ++i) roster.Step();
  for (auto _ : state) {
    state.PauseTiming();
    roster.bar->ClickToggle(BotUI::TAB_LIST::SKILL);
    roster.Step();
    state.ResumeTiming();
    roster.bar->ClickToggle(BotUI::TAB_LIST::ALLY);
    roster.Step();
  }
}

}  // namespace

BENCHMARK(BM_AllyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAllyTab)->Unit(benchmark::kMicrosecond);
