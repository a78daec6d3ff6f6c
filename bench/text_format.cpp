// What the formatter costs for the texts labels rewrite every frame (counters, timers), and what
// loading every localisation table costs at start.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/Format.h"
#include "core/GlobalOption.h"
#include "engine/text/Localization.h"

namespace {

void BM_ThousandsSeparators(benchmark::State& state) {
  // The value grows on each pass, so the same text is not formatted over and over; the first pass
  // formats 1234567891.
  std::int64_t coins = 1'234'567'890;
  for (auto _ : state) benchmark::DoNotOptimize(rusket::Format("{0:#,##0}", ++coins));
}
BENCHMARK(BM_ThousandsSeparators);

void BM_Countdown(benchmark::State& state) {
  int seconds = 0;
  for (auto _ : state) {
    ++seconds;
    // The minutes are taken from the whole count and then cut to 0..59: 3725 seconds gives 1, 62 %
    // 60 = 2 and 5, shown as 01:02:05.
    benchmark::DoNotOptimize(
        rusket::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
  }
}
BENCHMARK(BM_Countdown);

void BM_OneDecimal(benchmark::State& state) {
  float remain = 30.f;
  for (auto _ : state) {
    remain -= 1.f / 60.f;
    benchmark::DoNotOptimize(rusket::Format("{0:F1}s", remain));
  }
}
BENCHMARK(BM_OneDecimal);

void BM_LoadAllLanguageTables(benchmark::State& state) {
  for (auto _ : state) {
    // Clearing inside the timed loop makes each pass fill an empty table, so the clearing is part
    // of the measured time.
    rk::Localization::Shared().Clear();
    benchmark::DoNotOptimize(rusket::GlobalOption::LoadTables());
  }
  // Read after the loop, while the last pass's tables are still loaded, so both counters describe
  // one load and not a sum.
  state.counters["keys"] = static_cast<double>(rk::Localization::Shared().Keys().size());
  state.counters["languages"] = static_cast<double>(rk::Localization::Shared().Languages().size());
}
BENCHMARK(BM_LoadAllLanguageTables)->Unit(benchmark::kMillisecond);

}  // namespace
