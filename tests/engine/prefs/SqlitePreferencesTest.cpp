/*
 * Exercises the encrypted preference store through its own calls and, from outside, by reading and
 * altering its database and key file. Stores are mostly opened in a block of their own, because
 * closing one releases the database before the test inspects, damages or reopens it. What carries
 * over between openings is the temporary directory and the list of reported messages, which keeps
 * growing through a test. The key comes from the key file unless a test sets the environment
 * variable.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferences.h"
#include "support/TempDir.h"

namespace {

using rk::SqlitePreferences;

// Reads unformatted bytes, so whitespace and zero bytes survive and two snapshots can be compared
// exactly. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Raw access to the database behind the store, to play the part of a damaged disk or a
/// curious player.
class RawDb {
 public:
  explicit RawDb(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  }
  ~RawDb() { sqlite3_close(db_); }
  // The destructor closes the handle, so a copy would close it a second time.
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // The order follows the stored form of the key, which is not the readable name, so callers
  // cannot tell from the position which entry a row belongs to. The table name is pasted into the
  // text because SQL parameters can stand for values only.
  std::vector<std::pair<std::string, std::string>> Rows(const char* table = "prefs") const {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, (std::string("SELECT k, v FROM ") + table + " ORDER BY k").c_str(), -1, &s,
                       nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) rows.emplace_back(Column(s, 0), Column(s, 1));
    sqlite3_finalize(s);
    return rows;
  }
  // Key and value are bound as blobs since they are raw bytes that may contain zeros, and because
  // SQLite never treats a blob as equal to a text. An update that matches no row also ends in
  // SQLITE_DONE, so `k` should be a key returned by Rows.
  void SetValue(const std::string& k, const std::string& v) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "UPDATE prefs SET v = ?2 WHERE k = ?1", -1, &s, nullptr);
    sqlite3_bind_blob(s, 1, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(s, 2, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
  }

 private:
  // Copies the bytes out, as SQLite's pointer is only good until the statement moves on. The
  // length comes from the column and not from a terminator.
  static std::string Column(sqlite3_stmt* s, int i) {
    return std::string(static_cast<const char*>(sqlite3_column_blob(s, i)),
                       static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
  }
  sqlite3* db_ = nullptr;
};

class SqlitePreferencesTest : public ::testing::Test {
 protected:
  // Opens the same directory on each call, so a second call sees what the first left on disk.
  // Messages are appended to `reports` and never cleared here.
  std::unique_ptr<SqlitePreferences> Open() {
    return SqlitePreferences::Open(dir.Path(), [this](std::string_view m) { reports.emplace_back(m); });
  }
  std::filesystem::path Database() const { return dir / SqlitePreferences::kDatabaseName; }

  // Held for the whole test so that a key set in the developer's shell cannot take the place of
  // the key file.
  rktest::ScopedEnv noKey{rk::PrefsKey::kEnvironmentVariable, nullptr};
  rktest::TempDir dir;
  std::vector<std::string> reports;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveReopenWithTheirTypes) {
  {
    auto prefs = Open();
    // Zero is read back with a fallback of 1, so a stored zero cannot be confused with a missing
    // value.
    prefs->SetInt("bgm", 0);
    prefs->SetFloat("volume", 0.1f);
    // The explicit length of 12 counts 7 characters of JSON, the zero byte and 4 of tail; without
    // it the string would end at the zero.
    prefs->SetString("USER_DATA", std::string("{\"a\":1}\0tail", 12));
    prefs->SetInt("gone", 5);
    EXPECT_EQ(prefs->GetInt("bgm", 1), 0);  // buffered values are visible at once
    prefs->DeleteKey("gone");
    EXPECT_FALSE(prefs->HasKey("gone"));
    ASSERT_TRUE(prefs->Flush());
  }
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("bgm", 1), 0);
  // Compared exactly: the float must come back with the same bits, not rounded through text.
  EXPECT_EQ(prefs->GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs->GetString("USER_DATA"), std::string("{\"a\":1}\0tail", 12));
  EXPECT_FALSE(prefs->HasKey("gone"));
  // A value read as another type gives the fallback, as the in-memory store does.
  EXPECT_EQ(prefs->GetInt("USER_DATA", 7), 7);
  EXPECT_EQ(prefs->GetString("bgm", "x"), "x");
  EXPECT_TRUE(reports.empty());
}

// The first flush puts a and b on disk, so the deletion has to reach the file and not just the
// buffer. The value set after it belongs to the same flush and must not be swept away with the
// rest.
TEST_F(SqlitePreferencesTest, DeleteAllThenSetKeepsOnlyTheNewValues) {
  {
    auto prefs = Open();
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    ASSERT_TRUE(prefs->Flush());
    prefs->DeleteAll();
    prefs->SetInt("c", 3);
    ASSERT_TRUE(prefs->Flush());
  }
  auto prefs = Open();
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_FALSE(prefs->HasKey("b"));
  EXPECT_EQ(prefs->GetInt("c"), 3);
}

TEST_F(SqlitePreferencesTest, NeitherNamesNorValuesAreStoredInTheClear) {
  {
    auto prefs = Open();
    prefs->SetString("USER_DATA", "{\"homeName\":\"Sunnyside\"}");
    prefs->SetString("twin", "{\"homeName\":\"Sunnyside\"}");
    ASSERT_TRUE(prefs->Flush());
  }
  RawDb raw(Database());
  const auto rows = raw.Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The first 24 bytes are left out, so a difference there alone would not pass: equal texts must
  // differ in the remainder as well.
  EXPECT_NE(rows[0].second.substr(24), rows[1].second.substr(24));  // a fresh nonce per write
  // SQLite's write-ahead log can hold pages that are not yet in the main file, so both are
  // searched.
  for (const auto& file : {Database(), dir / (std::string(SqlitePreferences::kDatabaseName) + "-wal")}) {
    const std::string bytes = ReadFile(file);
    EXPECT_EQ(bytes.find("Sunnyside"), std::string::npos) << file;
    EXPECT_EQ(bytes.find("USER_DATA"), std::string::npos) << file;
  }
}

TEST_F(SqlitePreferencesTest, KeyFileIsCreatedPrivateAndReused) {
  // There is no Flush: the temporary store is destroyed at the end of the statement, and the value
  // read back below shows that closing writes what is buffered.
  Open()->SetInt("a", 1);
  struct stat st {};
  ASSERT_EQ(::stat((dir / SqlitePreferences::kKeyFileName).c_str(), &st), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(SqlitePreferencesTest, KeyFromTheEnvironmentInHexOrBase64) {
  const rk::PrefsKey key = rk::PrefsKey::Random();
  {
    rktest::ScopedEnv env(rk::PrefsKey::kEnvironmentVariable, key.Hex().c_str());
    Open()->SetInt("a", 42);
  }
  // A key supplied by the environment must not be written to disk.
  EXPECT_FALSE(std::filesystem::exists(dir / SqlitePreferences::kKeyFileName));

  const auto parsed = rk::PrefsKey::Parse(key.Hex());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Hex(), key.Hex());
  // 32 bytes 0x00..0x1f in base64, with and without padding.
  const auto b64 = rk::PrefsKey::Parse("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
  ASSERT_TRUE(b64);
  EXPECT_EQ(b64->Hex(), "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  EXPECT_TRUE(rk::PrefsKey::Parse("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8"));
  // Refused are the empty text, keys that are too short, and a well-formed base64 text that
  // decodes to 34 bytes instead of 32.
  for (const char* bad : {"", "00ff", "zz", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8fHw=="})
    EXPECT_FALSE(rk::PrefsKey::Parse(bad)) << bad;

  rktest::ScopedEnv env(rk::PrefsKey::kEnvironmentVariable, key.Hex().c_str());
  EXPECT_EQ(Open()->GetInt("a"), 42);
}

TEST_F(SqlitePreferencesTest, AWrongOrLostKeyIsRefusedAndTheDatabaseLeftAlone) {
  {
    auto prefs = Open();
    prefs->SetString("USER_DATA", "progress");
    ASSERT_TRUE(prefs->Flush());
  }
  // Taken after the store has closed, so the later comparison shows that none of the failed
  // openings changed the file.
  const std::string before = ReadFile(Database());
  {
    rktest::ScopedEnv env(rk::PrefsKey::kEnvironmentVariable, rk::PrefsKey::Random().Hex().c_str());
    EXPECT_THROW(Open(), rk::StorageError);
  }
  {
    // The correct key file is still in place here, so a malformed variable has to fail and not
    // fall back to it.
    rktest::ScopedEnv env(rk::PrefsKey::kEnvironmentVariable, "not a key");
    EXPECT_THROW(Open(), rk::StorageError);
  }
  const std::filesystem::path keyFile = dir / SqlitePreferences::kKeyFileName;
  std::filesystem::rename(keyFile, dir / "elsewhere");
  try {
    Open();
    ADD_FAILURE() << "opened without its key";
  } catch (const rk::StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("key file"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(keyFile));  // no new key made for an existing database
  EXPECT_EQ(ReadFile(Database()), before);

  // With the key back in its place the data must read as before, which shows that the refusals did
  // no harm.
  std::filesystem::rename(dir / "elsewhere", keyFile);
  EXPECT_EQ(Open()->GetString("USER_DATA"), "progress");
}

TEST_F(SqlitePreferencesTest, ATamperedValueIsReportedAbsentAndKeptAsideWhenReplaced) {
  {
    auto prefs = Open();
    prefs->SetString("USER_DATA", "good progress");
    prefs->SetInt("bgm", 1);
    ASSERT_TRUE(prefs->Flush());
  }
  std::string damagedRow;
  {
    RawDb raw(Database());
    auto rows = raw.Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The longer row holds the text; flip one bit of its ciphertext.
    auto& [k, v] = rows[0].second.size() > rows[1].second.size() ? rows[0] : rows[1];
    v[v.size() / 2] ^= 0x01;
    raw.SetValue(k, v);
    damagedRow = v;
  }
  {
    auto prefs = Open();
    // One damaged row gives one message, and the other entry stays readable.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("failed to decrypt"), std::string::npos) << reports[0];
    EXPECT_FALSE(prefs->HasKey("USER_DATA"));
    EXPECT_EQ(prefs->GetString("USER_DATA", "none"), "none");
    EXPECT_TRUE(prefs->IsDamaged("USER_DATA"));
    EXPECT_FALSE(prefs->IsDamaged("bgm"));
    EXPECT_EQ(prefs->GetInt("bgm"), 1);
    // Nothing was set, so this flush must leave the damaged row as it was; the next opening checks
    // that.
    prefs->Flush();
  }
  // Still damaged at the next start: nothing has replaced it.
  EXPECT_TRUE(Open()->IsDamaged("USER_DATA"));
  {
    auto prefs = Open();
    prefs->SetString("USER_DATA", "new text");
    ASSERT_TRUE(prefs->Flush());
    EXPECT_FALSE(prefs->IsDamaged("USER_DATA"));
  }
  EXPECT_EQ(Open()->GetString("USER_DATA"), "new text");
  RawDb raw(Database());
  // Writing a new value moves the old bytes to this table, unchanged, so the damaged text is not
  // lost when the game saves over it.
  const auto aside = raw.Rows("quarantine");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].second, damagedRow);
}

// Both values are genuine and encrypted with the right key; only their place is wrong, so
// decryption must also depend on the key a value is stored under. Which of the two names is hit
// depends on the row order, so the checks add up the flags and expect exactly one good and one
// damaged entry.
TEST_F(SqlitePreferencesTest, AValueMovedUnderAnotherKeyDoesNotOpen) {
  {
    auto prefs = Open();
    prefs->SetInt("ruby", 5);
    prefs->SetInt("contract", 99999);
    ASSERT_TRUE(prefs->Flush());
  }
  {
    RawDb raw(Database());
    auto rows = raw.Rows();
    ASSERT_EQ(rows.size(), 2u);
    raw.SetValue(rows[0].first, rows[1].second);
  }
  auto prefs = Open();
  EXPECT_EQ(prefs->HasKey("ruby") + prefs->HasKey("contract"), 1);
  EXPECT_EQ(prefs->IsDamaged("ruby") + prefs->IsDamaged("contract"), 1);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SqlitePreferencesTest, ADamagedDatabaseFileIsRefusedAndLeftAsItIs) {
  {
    auto prefs = Open();
    // About 100,000 bytes of values spread the data over many pages, so cutting the file in half
    // removes real content.
    for (int i = 0; i < 200; ++i) prefs->SetString("key" + std::to_string(i), std::string(500, 'x'));
    ASSERT_TRUE(prefs->Flush());
  }
  // Closing the last connection folds the log into the file; then cut the file short, as a
  // torn copy would.
  ASSERT_FALSE(std::filesystem::exists(dir / (std::string(SqlitePreferences::kDatabaseName) + "-wal")));
  const auto size = std::filesystem::file_size(Database());
  std::filesystem::resize_file(Database(), size / 2);
  // Taken after the cut: the refusal must not repair or rewrite even the shortened file.
  const std::string before = ReadFile(Database());

  try {
    Open();
    ADD_FAILURE() << "opened a truncated database";
  } catch (const rk::StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("left as it is"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadFile(Database()), before);

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next opening.
  std::ofstream(Database(), std::ios::binary | std::ios::trunc)
      << "this is not a database at all, not even close";
  EXPECT_THROW(Open(), rk::StorageError);
}

}  // namespace
