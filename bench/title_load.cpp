// The title scene's data load: every balance table, every item table and the whole localisation
// folder, from text on disk to the tables the game reads. Reports the time per load and the heap
// allocations per load (every heap allocation of the program is counted).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Resources.h"
#include "engine/text/Localization.h"
#include "support/AllocationCounter.h"

namespace {

// One title-scene load; false when any table or localisation file could not be read.
bool LoadTitleData() {
  bool ok = rusket::BalanceManager::LoadDataAll();
  ok = rusket::CSVData::LoadDataAll() && ok;
  rk::Localization& text = rk::Localization::Shared();
  text.Clear();
  for (const std::string& file : rk::Resources::List("CSV/Localization")) {
    const std::optional<std::string> csv = rk::Resources::LoadText(file);
    ok = csv && text.Merge(*csv) && ok;
  }
  return ok;
}

void BM_TitleLoad(benchmark::State& state) {
  if (!LoadTitleData()) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::Allocations();
    benchmark::DoNotOptimize(LoadTitleData());
    allocations += bench::Allocations() - before;
  }
  state.counters["allocs/load"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TitleLoad)->Unit(benchmark::kMillisecond);

// The tables alone, without the localisation folder.
void BM_TablesLoad(benchmark::State& state) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::Allocations();
    benchmark::DoNotOptimize(rusket::BalanceManager::LoadDataAll() && rusket::CSVData::LoadDataAll());
    allocations += bench::Allocations() - before;
  }
  state.counters["allocs/load"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TablesLoad)->Unit(benchmark::kMillisecond);

}  // namespace
