// The save on the real store: generations, unreadable documents set aside, crashes.

#include <sqlite3.h>
#include <unistd.h>

#include <random>

#include "StateFixture.h"
#include "engine/Excerpt.h"
#include "engine/prefs/SqlitePreferences.h"
#include "support/KillWhileWriting.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;
using rusket::SaveStore;
using rusket::UserData;

// Runs the player record on an SQLite preference store in a temporary directory. Tests write with
// SaveWithRuby, where the ruby count marks which save a document came from, then damage or replace
// a stored document, reopen the store and load. Reopen swaps only the store: record keeps its
// values in memory until a test calls Load.
class SaveStoreTest : public rktest::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Reopen();
  }
  /// A fresh process's view: the store opened again, the record loaded again.
  void Reopen() {
    engine.SetPreferences(nullptr);  // closes (and flushes) the previous store first
    engine.SetPreferences(rk::SqlitePreferences::Open(
        dir.Path(), [this](std::string_view m) { storeReports.emplace_back(m); }));
  }
  rk::Preferences& Prefs() { return engine.Prefs(); }
  void SaveWithRuby(int ruby) {
    record.ruby = ruby;
    record.Save(true);
  }
  /// Flips one bit in the middle of every stored row longer than `minSize` bytes.
  void DamageRowsLongerThan(std::size_t minSize) {
    // The engine lets go of the database before it is edited through a second connection; Reopen
    // at the end makes the store read the changed file afresh.
    engine.SetPreferences(nullptr);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / rk::SqlitePreferences::kDatabaseName).c_str(), &db), SQLITE_OK);
    // Rows are copied out and the select is finalized before the first update, so the table is not
    // changed while a query is still walking it.
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT k, v FROM prefs WHERE length(v) > ?1", -1, &select, nullptr);
    sqlite3_bind_int64(select, 1, static_cast<sqlite3_int64>(minSize));
    while (sqlite3_step(select) == SQLITE_ROW) {
      const auto blob = [&](int i) {
        return std::string(static_cast<const char*>(sqlite3_column_blob(select, i)),
                           static_cast<std::size_t>(sqlite3_column_bytes(select, i)));
      };
      rows.emplace_back(blob(0), blob(1));
    }
    sqlite3_finalize(select);
    ASSERT_FALSE(rows.empty());
    for (auto& [k, v] : rows) {
      v[v.size() / 2] ^= 0x10;
      sqlite3_stmt* update = nullptr;
      sqlite3_prepare_v2(db, "UPDATE prefs SET v = ?2 WHERE k = ?1", -1, &update, nullptr);
      sqlite3_bind_blob(update, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
      sqlite3_bind_blob(update, 2, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
      EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
      sqlite3_finalize(update);
    }
    sqlite3_close(db);
    Reopen();
  }

  rktest::ScopedEnv noKey{rk::PrefsKey::kEnvironmentVariable, nullptr};
  rktest::TempDir dir;
  std::vector<std::string> storeReports;
};

TEST_F(SaveStoreTest, EachSaveKeepsTheOneBefore) {
  record.Load();
  SaveWithRuby(1);
  SaveWithRuby(2);
  Reopen();
  EXPECT_EQ(Json::parse(Prefs().GetString(SaveStore::kCurrentKey))["ruby"], 2);
  EXPECT_EQ(Json::parse(Prefs().GetString(SaveStore::kPreviousKey))["ruby"], 1);
}

TEST_F(SaveStoreTest, AnUnreadableDocumentIsSetAsideAndThePreviousOneLoads) {
  record.Load();
  SaveWithRuby(10);
  SaveWithRuby(20);
  const std::string garbage = "{\"ruby\":30, this is not json";
  // Written straight to the store because record.Save refuses text that does not parse. The
  // previous key still holds 10, moved there by the save of 20.
  Prefs().SetString(SaveStore::kCurrentKey, garbage);  // as a faulty writer would leave it
  Prefs().Flush();
  Reopen();

  record.Load();
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::PREVIOUS);
  EXPECT_EQ(record.ruby, 10);
  ASSERT_EQ(record.LastLoad().quarantined.size(), 1u);
  const std::string aside = record.LastLoad().quarantined[0];
  EXPECT_EQ(aside, std::string(SaveStore::kQuarantinePrefix) + "1");
  EXPECT_EQ(Prefs().GetString(aside), garbage);
  EXPECT_NE(record.LastLoad().problems.front().find("does not read"), std::string::npos);

  // Playing on keeps the quarantined text, and the generations work again.
  SaveWithRuby(11);
  SaveWithRuby(12);
  Reopen();
  EXPECT_EQ(Prefs().GetString(aside), garbage);
  record.Load();
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::CURRENT);
  EXPECT_EQ(record.ruby, 12);
}

TEST_F(SaveStoreTest, AnyCurrentDocumentThatDoesNotReadFallsBackToThePreviousOne) {
  record.Load();
  // Each round saves 10 and 20 first, so both generations are good again after the recovery of the
  // round before.
  for (const std::string& bad : {
           std::string(R"({"coin":1e400})"),  // beyond a double: the JSON library's own error
           "{\"coin\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
           std::string(R"({"statistics":{"LastSave":"inf"}})"),
       }) {
    SaveWithRuby(10);
    SaveWithRuby(20);
    Prefs().SetString(SaveStore::kCurrentKey, bad);
    Prefs().Flush();
    Reopen();
    record.Load();
    EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::PREVIOUS) << rk::Excerpt(bad);
    EXPECT_EQ(record.ruby, 10) << rk::Excerpt(bad);
    ASSERT_EQ(record.LastLoad().quarantined.size(), 1u);
    EXPECT_EQ(Prefs().GetString(record.LastLoad().quarantined[0]), bad);
    // The nested document is over 200,000 characters long, so a message quoting it whole would
    // break this limit.
    for (const std::string& problem : record.LastLoad().problems) EXPECT_LT(problem.size(), 300u);
  }
}

TEST_F(SaveStoreTest, ADocumentThatFailsToDecryptFallsBackToThePreviousOne) {
  record.Load();
  SaveWithRuby(10);
  SaveWithRuby(20);
  // Damage only the current generation: it is the one made longer by the home's name.
  record.homeName = std::string(3000, 'h');
  SaveWithRuby(30);
  // By now current holds ruby 30 and 3000 extra characters, and previous holds ruby 20. A limit
  // 1500 bytes above the previous text falls about halfway between the two, leaving room for what
  // the stored form may add.
  DamageRowsLongerThan(Prefs().GetString(SaveStore::kPreviousKey).size() + 1500);
  // A single report shows that only one row was damaged. It came from the reopening, before the
  // record was loaded.
  ASSERT_EQ(storeReports.size(), 1u);
  EXPECT_TRUE(Prefs().IsDamaged(SaveStore::kCurrentKey));

  record.Load();
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::PREVIOUS);
  EXPECT_EQ(record.ruby, 20);
  EXPECT_NE(record.LastLoad().problems.front().find("failed to decrypt"), std::string::npos);
  Reopen();  // the recovery was written: the next start loads it without complaint
  record.Load();
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::CURRENT);
  EXPECT_EQ(record.ruby, 20);
}

TEST_F(SaveStoreTest, ANewGameStartsOnlyWhenNoGenerationIsGood) {
  record.Load();
  SaveWithRuby(10);
  SaveWithRuby(20);
  // Both texts are valid JSON, yet neither is a save: one is an array, the other has an array
  // where a number belongs.
  Prefs().SetString(SaveStore::kCurrentKey, "[]");
  Prefs().SetString(SaveStore::kPreviousKey, "{\"ruby\":[]}");
  Prefs().Flush();
  Reopen();

  record.Load();
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::NONE);
  EXPECT_EQ(record.ruby, 0);
  ASSERT_EQ(record.LastLoad().quarantined.size(), 2u);
  EXPECT_EQ(Prefs().GetString(record.LastLoad().quarantined[0]), "[]");
  EXPECT_EQ(Prefs().GetString(record.LastLoad().quarantined[1]), "{\"ruby\":[]}");
  EXPECT_EQ(Json::parse(record.GetSaveData())["ruby"], 0);  // the new game is saved
}

TEST_F(SaveStoreTest, AFullResetStartsOverEvenWithAnOlderGeneration) {
  record.Load();
  SaveWithRuby(10);
  SaveWithRuby(20);
  // A missing current document means a reset, unlike an unreadable one, which falls back. The
  // previous document with ruby 10 is left in place, so a Load that confused the two cases would
  // bring it back.
  Prefs().DeleteKey(SaveStore::kCurrentKey);
  Prefs().DeleteKey("RESUME_REWARD");
  Prefs().Flush();
  record.Load();
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::NONE);
  EXPECT_TRUE(record.LastLoad().problems.empty());
  EXPECT_EQ(record.ruby, 0);
  EXPECT_FALSE(Prefs().HasKey(SaveStore::kPreviousKey));  // the old game is not a generation of this one
}

TEST_F(SaveStoreTest, StoringATextValidatesIt) {
  record.Load();
  SaveWithRuby(5);
  EXPECT_FALSE(record.Save("{\"ruby\":", true));
  EXPECT_EQ(Json::parse(record.GetSaveData())["ruby"], 5);
  EXPECT_TRUE(record.Save("", true));  // an empty text stores nothing
  EXPECT_EQ(Json::parse(record.GetSaveData())["ruby"], 5);
  EXPECT_TRUE(record.Save("{\"ruby\":6}", true));
  record.Load();
  EXPECT_EQ(record.ruby, 6);
}

// ---- crashes

[[noreturn]] void SavingChild(const std::filesystem::path& dir, int ackFd) {
  // Leaves only through _exit, with 2 for an exception and 4 for a failed acknowledgement; _exit
  // skips exit handlers and static destructors.
  try {
    rk::NullBackend backend;
    rk::Engine engine(backend);
    engine.SetPreferences(rk::SqlitePreferences::Open(dir, [](std::string_view) {}));
    UserData record;
    record.SetList();
    record.Load();
    for (int n = record.ruby + 1;; ++n) {
      record.ruby = n;
      // Ties a second field to the counter: save 17 sets the ally at position 2 to level 3. The
      // parent checks the pair, so a mix of two saves would show.
      record.allyList[static_cast<std::size_t>(n % 15)]->level = n % 7;
      record.Save(true);
      // Sent only after Save has returned, so a number the parent has received belongs to a
      // finished save.
      if (::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
  } catch (...) {
    ::_exit(2);
  }
}

TEST_F(SaveStoreTest, AKilledSaverLeavesOneOfItsSaves) {
  // The parent holds no open store while a child runs; it opens one to check the result and closes
  // it at the end of the round.
  engine.SetPreferences(nullptr);
  std::mt19937 rng(4242);
  constexpr int rounds = 200;
  int acked = 0;
  for (int round = 0; round < rounds; ++round) {
    rktest::KillWhileWriting(
        round, rng, 8000, [&](int ackFd) { SavingChild(dir.Path(), ackFd); }, acked);
    // A fatal assertion in a called function returns only from that function, so the loop has to
    // check for it.
    if (HasFatalFailure()) return;

    Reopen();
    UserData loaded;
    loaded.SetList();
    loaded.Load();
    ASSERT_TRUE(loaded.LastLoad().problems.empty())
        << "round " << round << ": " << loaded.LastLoad().problems[0];
    ASSERT_TRUE(storeReports.empty()) << storeReports[0];
    // What was acknowledged is durable; one more save may have committed unacknowledged.
    ASSERT_TRUE(loaded.ruby == acked || loaded.ruby == acked + 1)
        << "round " << round << ": ruby " << loaded.ruby << " after " << acked;
    if (loaded.ruby > 0) {
      ASSERT_EQ(loaded.LastLoad().source, SaveStore::SOURCE::CURRENT);
      EXPECT_EQ(loaded.allyList[static_cast<std::size_t>(loaded.ruby % 15)]->level, loaded.ruby % 7);
    }
    // Counting goes on from what was found, not from what was acknowledged: with 41 acknowledged
    // and 42 loaded, the next child starts at 43.
    acked = loaded.ruby;
    engine.SetPreferences(nullptr);
  }
  EXPECT_GE(acked, 3 * rounds / 4);  // every waiting round added at least one write
}

}  // namespace
