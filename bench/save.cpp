// Saving and loading a mid-game player record on the real preference store: JSON, sealing,
// one committed transaction (WAL, synchronous=FULL) per save.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/prefs/SqlitePreferences.h"
#include "state/UserData.h"

namespace {

/// An engine with its own store in a temporary data directory and a record some hours in.
class MidGame {
 public:
  MidGame() : engine_(backend_) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rusket-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place and returns the same buffer, which is why pattern
    // is a writable string. Each MidGame gets a directory of its own.
    dir_ = ::mkdtemp(pattern.data());
    engine_.SetPreferences(rk::SqlitePreferences::Open(dir_));
    rusket::CSVData::LoadDataAll();
    rusket::BalanceManager::LoadDataAll();
    record_.LoadAll();
    record_.homeName = "Sunnyside";
    record_.ruby = 420;
    record_.coin = 123456789012;
    // This value is above the 64-bit range (about 1.8e19), so it is parsed from text rather than
    // written as an integer literal.
    record_.TotalCoin = *rusket::BigInteger::Parse("98765432109876543210");
    for (std::size_t i = 0; i < record_.allyList.size(); ++i) record_.allyList[i]->SetData(int(i) + 1, 12);
    for (std::size_t i = 0; i < record_.skillList.size(); ++i)
      record_.skillList[i]->SetData(int(i) + 1, i == 5 ? 1 : 8);
    for (int id = 1; id <= 8; ++id) rusket::Append(record_.buildList, rusket::Build{id, 3, 40.5f});
    for (int id = 1; id <= 20; ++id) rusket::Append(record_.albumList, rusket::Album{id, true, id % 2 == 0});
    for (int kind = 2; kind <= 4; ++kind) {
      rusket::Skill buff;
      buff.SetData(kind, 3);
      rusket::Append(record_.buffList, buff);
    }
    // Commits the record, so that BM_Load has a stored document to read from its first iteration.
    record_.Save(true);
  }
  ~MidGame() {
    // The engine lets go of the store before its directory is deleted. The error_code overload of
    // remove_all reports failure without throwing filesystem errors out of the destructor.
    engine_.SetPreferences(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  rusket::UserData& Record() { return record_; }

 private:
  rk::NullBackend backend_;
  rk::Engine engine_;
  std::filesystem::path dir_;
  rusket::UserData record_;
};

void BM_SaveToDisk(benchmark::State& state) {
  MidGame game;
  for (auto _ : state) {
    // Changes the record each time, so no save repeats the previous document.
    game.Record().ruby += 1;
    game.Record().Save(true);
  }
  state.counters["bytes"] = static_cast<double>(game.Record().GetSaveData().size());
}
// Runs the benchmark five times and prints only the aggregates, such as mean, median and standard
// deviation, because disk commits vary from run to run.
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_SaveBuffered(benchmark::State& state) {
  MidGame game;
  for (auto _ : state) {
    game.Record().ruby += 1;
    game.Record().Save(false);  // JSON and the generation swap, no commit
  }
}
BENCHMARK(BM_SaveBuffered)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// Setup and the first save happen in MidGame's constructor, outside the timed loop; each iteration
// then loads the same record again.
void BM_Load(benchmark::State& state) {
  MidGame game;
  for (auto _ : state) game.Record().Load();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
