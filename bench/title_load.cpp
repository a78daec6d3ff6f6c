// The title scene's data load: every balance table, every item table and the whole localisation
// folder, from text on disk to the tables the game reads. Reports the time per load and the heap
// allocations per load (operator new is counted in this binary).

// The counting operator new below hands out malloc memory and its delete frees it; GCC cannot
// see that they pair once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Resources.h"
#include "engine/text/Localization.h"

namespace {
std::atomic<std::size_t> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    benchmark::DoNotOptimize(LoadTitleData());
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs/load"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TitleLoad)->Unit(benchmark::kMillisecond);

// The tables alone, without the localisation folder.
void BM_TablesLoad(benchmark::State& state) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    benchmark::DoNotOptimize(rusket::BalanceManager::LoadDataAll() && rusket::CSVData::LoadDataAll());
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs/load"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TablesLoad)->Unit(benchmark::kMillisecond);

}  // namespace
