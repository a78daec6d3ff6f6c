#pragma once
// The persistent preference store: one SQLite database, every value sealed with libsodium.
//
// Rows are (keyed hash of the name, nonce + secretbox of {type, name, value}). The name inside
// the box binds a value to its key, so a value copied under another key fails like a forged one.
// A row that fails to open is reported, treated as absent and left in place; a later write or
// delete of that key first moves the old row into the quarantine table, so nothing the game
// cannot read is ever destroyed. Changes are buffered; Flush() writes them in one transaction
// (WAL, synchronous=FULL): a crash loses at most the changes since the last flush.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsKey.h"
#include "engine/prefs/SqliteDb.h"

namespace rk {

/// $XDG_DATA_HOME/rusket, else ~/.local/share/rusket.
std::filesystem::path DefaultDataDirectory();

class SqlitePreferences final : public Preferences {
 public:
  using Reporter = std::function<void(std::string_view message)>;
  static constexpr const char* kDatabaseName = "prefs.db";
  static constexpr const char* kKeyFileName = "prefs.key";

  /// Opens (creating on first use) the store in `directory`, with the key from
  /// RUSKET_PREFS_KEY or the key file beside the database. Throws StorageError when the
  /// database is damaged, the key does not match it, or the key cannot be had.
  static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& directory,
                                                 Reporter report = {});
  /// Whether `directory` holds a preference database.
  static bool Exists(const std::filesystem::path& directory);

  /// Opens (creating when missing) the database `file` sealed with `key`. Throws StorageError.
  SqlitePreferences(const std::filesystem::path& file, const PrefsKey& key, Reporter report = {});
  /// Flushes what is still buffered.
  ~SqlitePreferences() override;

  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;
  bool IsDamaged(std::string_view key) const override;

  const std::filesystem::path& File() const { return db_.File(); }

 private:
  using Value = std::variant<int, float, std::string>;
  using Bytes = std::basic_string<unsigned char>;
  struct Keys;
  struct Statements;

  void Set(std::string_view key, Value value);
  void Prepare();
  void CheckKey();
  void LoadRows();
  Bytes NameHash(std::string_view name) const;
  Bytes Seal(std::string_view name, const Value& value) const;
  std::optional<std::pair<std::string, Value>> Unseal(const Bytes& hash,
                                                      std::span<const unsigned char> row) const;
  void Quarantine(const Bytes& hash, std::string_view reason);

  Reporter report_;
  std::unique_ptr<Keys> keys_;
  SqliteDb db_;
  std::unique_ptr<Statements> sql_;

  std::map<std::string, Value, std::less<>> values_;  // what readers see, buffered changes included
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: delete
  bool clearPending_ = false;
  std::set<Bytes> damaged_;  // hashes of rows that failed to open and are still in place
};

}  // namespace rk
