/*
 * Keeps an in-memory map of preferences backed by an SQLite table whose rows hold a keyed hash of
 * the name and the encrypted name and value. Opening picks the key, checks the database and the
 * key, then decrypts the rows into values_, which answers the getters from then on. Changes go to
 * values_ at once and to pending_ until Flush writes them in one transaction. Rows that cannot be
 * decrypted are remembered by hash in damaged_ and copied to the quarantine table before anything
 * replaces or deletes them.
 */
#include "engine/prefs/SqlitePreferences.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rk {

namespace {

// First byte of the sealed plaintext. Unseal refuses any other value, so raising it makes existing
// rows count as damaged unless the old format is still read.
constexpr unsigned char kFormat = 1;
// libsodium wants exactly crypto_kdf_CONTEXTBYTES (8) characters; the extra one holds the
// terminator. Another context derives other keys and existing databases no longer open.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "rkprefs1";
// Hashed by CheckKey. With a different text, existing databases would be reported as having the
// wrong key.
constexpr std::string_view kKeyCheckText = "rusket preference store";
constexpr std::size_t kHashSize = 32;
constexpr std::size_t kHeaderSize = 2 + 4;  // format, type, name length

// The precision bounds the print, since a string_view need not end in a null character.
void StderrReport(std::string_view message) {
  std::fprintf(stderr, "rusket: %.*s\n", static_cast<int>(message.size()), message.data());
}

// Lowest byte first whatever the machine's byte order, so a database can move between machines:
// 258 is stored as 2, 1, 0, 0.
void PutU32(unsigned char* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint32_t GetU32(const unsigned char* in) {
  std::uint32_t v = 0;
  // Widened before the shift, as a byte of 128 or more shifted by 24 would not fit in an int.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[i]) << (8 * i);
  return v;
}

}  // namespace

// Three independent subkeys of the one master key: for encrypting rows, hashing names and checking
// the key. The numbers 1, 2 and 3 are part of the stored format, so swapping two of them makes old
// data unreadable.
struct SqlitePreferences::Keys {
  std::array<unsigned char, crypto_secretbox_KEYBYTES> seal{};
  std::array<unsigned char, crypto_generichash_KEYBYTES> name{};
  std::array<unsigned char, crypto_generichash_KEYBYTES> check{};

  explicit Keys(const PrefsKey& master) {
    crypto_kdf_derive_from_key(seal.data(), seal.size(), 1, kKdfContext, master.Data());
    crypto_kdf_derive_from_key(name.data(), name.size(), 2, kKdfContext, master.Data());
    crypto_kdf_derive_from_key(check.data(), check.size(), 3, kKdfContext, master.Data());
  }
  ~Keys() {
    sodium_memzero(seal.data(), seal.size());
    sodium_memzero(name.data(), name.size());
    sodium_memzero(check.data(), check.size());
  }
  // Not copyable, so the destructor wipes the one set of subkeys this object holds.
  Keys(const Keys&) = delete;
  Keys& operator=(const Keys&) = delete;
};

std::filesystem::path DefaultDataDirectory() {
  // A relative XDG_DATA_HOME is ignored and HOME is used instead; /data gives /data/rusket.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "rusket";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StorageError("neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
  return std::filesystem::path(home) / ".local" / "share" / "rusket";
}

bool SqlitePreferences::Exists(const std::filesystem::path& directory) {
  std::error_code ec;
  // With the error_code overload a failed lookup answers false instead of throwing.
  return std::filesystem::exists(directory / kDatabaseName, ec);
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& directory,
                                                           Reporter report) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) throw StorageError("cannot create the data directory " + directory.string() + ": " + ec.message());
  const std::filesystem::path database = directory / kDatabaseName;
  // A folder where a file belongs would read as a missing file further on.
  for (const std::filesystem::path& file : {database, directory / kKeyFileName})
    if (std::filesystem::is_directory(file, ec))
      throw StorageError(file.string() + " is a directory, not the file the game keeps there");

  std::optional<PrefsKey> key;
  // An empty variable counts as unset. A malformed one stops the opening rather than falling back
  // to the key file, which is not read at all when the variable is set.
  if (const char* text = std::getenv(PrefsKey::kEnvironmentVariable); text && *text) {
    key = PrefsKey::Parse(text);
    if (!key)
      throw StorageError(std::string(PrefsKey::kEnvironmentVariable) +
                         " must be 64 hex digits or the base64 of 32 bytes");
  } else {
    // A new key only for a new database: a lost key file must not turn into a fresh store.
    key = PrefsKey::FromFile(directory / kKeyFileName, !std::filesystem::exists(database, ec));
  }
  return std::make_unique<SqlitePreferences>(database, *key, std::move(report));
}

// Prepared once and bound again for each changed row. setAside copies the row still encrypted,
// adding the time and the reason.
struct SqlitePreferences::Statements {
  explicit Statements(SqliteDb& db)
      : upsert(db.Handle(), "INSERT OR REPLACE INTO prefs(k, v) VALUES(?1, ?2)"),
        erase(db.Handle(), "DELETE FROM prefs WHERE k = ?1"),
        setAside(db.Handle(),
                 "INSERT INTO quarantine(k, v, at, reason) SELECT k, v, ?2, ?3 FROM prefs WHERE k = ?1") {}
  SqliteStatement upsert;
  SqliteStatement erase;
  SqliteStatement setAside;
};

// The order matters: Prepare makes the tables CheckKey reads, and CheckKey runs before LoadRows
// because with a wrong key the rows would fail to decrypt and be taken for damaged ones.
SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, const PrefsKey& key, Reporter report)
    : report_(report ? std::move(report) : Reporter(StderrReport)),
      keys_(std::make_unique<Keys>(key)),
      db_(file) {
  if (sodium_init() < 0) throw StorageError("libsodium could not be initialised");
  try {
    Prepare();
  } catch (const StorageError& e) {
    throw StorageError("the preference database " + file.string() + " cannot be used (" + e.what() +
                       "); it was left as it is");
  }
  CheckKey();
  LoadRows();
}

void SqlitePreferences::Prepare() {
  {
    // Checked before anything is written, so a damaged file is not altered. SQLite answers with
    // the single row "ok" or with descriptions of problems, of which the first goes into the
    // error.
    SqliteStatement check(db_.Handle(), "PRAGMA quick_check");
    const std::string verdict = check.Step() ? std::string(check.ColumnText(0)) : std::string("no answer");
    if (verdict != "ok") throw StorageError("damaged: " + verdict);
  }
  db_.Execute(
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value BLOB NOT NULL);"
      "CREATE TABLE IF NOT EXISTS prefs(k BLOB PRIMARY KEY, v BLOB NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS quarantine(id INTEGER PRIMARY KEY, k BLOB, v BLOB, at INTEGER, reason "
      "TEXT);");
  // Only now, because SQLite compiles a statement against tables that already exist.
  sql_ = std::make_unique<Statements>(db_);
}

// Stores a keyed hash of a fixed text the first time and compares it on later openings, which
// detects a changed key even when prefs is empty. A database without the entry is tied to the key
// given now.
void SqlitePreferences::CheckKey() {
  Bytes keyCheck(kHashSize, 0);
  crypto_generichash(keyCheck.data(), keyCheck.size(),
                     reinterpret_cast<const unsigned char*>(kKeyCheckText.data()), kKeyCheckText.size(),
                     keys_->check.data(), keys_->check.size());
  SqliteStatement read(db_.Handle(), "SELECT value FROM meta WHERE name = 'keycheck'");
  if (read.Step()) {
    const auto stored = read.ColumnBlob(0);
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both
    // sides.
    const bool matches = stored.size() == keyCheck.size() &&
                         sodium_memcmp(stored.data(), keyCheck.data(), keyCheck.size()) == 0;
    // Reset comes after the comparison, as `stored` points into the statement's current row.
    read.Reset();
    if (!matches)
      throw StorageError("the preference key does not match the database " + db_.File().string() + " (" +
                         PrefsKey::kEnvironmentVariable + " or the key file changed); it was left as it is");
    return;
  }
  read.Reset();
  SqliteStatement write(db_.Handle(), "INSERT INTO meta(name, value) VALUES('keycheck', ?1)");
  write.Bind(1, std::span<const unsigned char>(keyCheck)).Run();
}

// Writes out changes still pending when the store goes away.
SqlitePreferences::~SqlitePreferences() {
  try {
    Flush();
  } catch (...) {
    // Flush reports its own failures; nothing may escape a destructor.
  }
}

void SqlitePreferences::LoadRows() {
  SqliteStatement all(db_.Handle(), "SELECT k, v FROM prefs");
  std::size_t bad = 0;
  while (all.Step()) {
    const auto k = all.ColumnBlob(0);
    // Copied, since the blob belongs to the current row and the hash may have to outlive it in
    // damaged_.
    const Bytes hash(k.begin(), k.end());
    if (auto opened = Unseal(hash, all.ColumnBlob(1))) {
      values_.insert_or_assign(std::move(opened->first), std::move(opened->second));
    } else {
      // The row stays in the table; its name is unknown, so only the hash can identify it later.
      damaged_.insert(hash);
      ++bad;
    }
  }
  if (bad > 0)
    report_(std::to_string(bad) + " stored value(s) in " + db_.File().string() +
            " failed to decrypt or authenticate; they are treated as absent and kept aside");
}

// The same name and key give the same hash, so a row can be found without storing its name in the
// clear.
SqlitePreferences::Bytes SqlitePreferences::NameHash(std::string_view name) const {
  Bytes hash(kHashSize, 0);
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(name.data()),
                     name.size(), keys_->name.data(), keys_->name.size());
  return hash;
}

// The plaintext is the header, the name, then the value; the row is the nonce, the authentication
// tag and the ciphertext. An int under "lang" makes 6 + 4 + 4 = 14 bytes of plaintext and a row of
// 24 + 16 + 14 = 54.
SqlitePreferences::Bytes SqlitePreferences::Seal(std::string_view name, const Value& value) const {
  Bytes plain(kHeaderSize, 0);
  plain[0] = kFormat;
  // The variant index is stored as the type and Unseal reads 0 as int, 1 as float and 2 as string,
  // so the order of the alternatives must not change.
  plain[1] = static_cast<unsigned char>(value.index());
  PutU32(&plain[2], static_cast<std::uint32_t>(name.size()));
  plain.append(reinterpret_cast<const unsigned char*>(name.data()), name.size());
  std::visit(
      [&plain](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // No length is stored: the string is whatever follows the name.
          plain.append(reinterpret_cast<const unsigned char*>(v.data()), v.size());
        } else {
          std::uint32_t bits = 0;
          // Copies the bit pattern, so a float comes back exactly as it was set.
          std::memcpy(&bits, &v, sizeof bits);
          unsigned char raw[4];
          PutU32(raw, bits);
          plain.append(raw, 4);
        }
      },
      value);

  Bytes row(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), 0);
  // A fresh nonce for each sealing, as secretbox must not use one twice with the same key. It is
  // stored in front because Unseal needs it.
  randombytes_buf(row.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(row.data() + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(), row.data(),
                        keys_->seal.data());
  sodium_memzero(plain.data(), plain.size());
  return row;
}

std::optional<std::pair<std::string, SqlitePreferences::Value>> SqlitePreferences::Unseal(
    const Bytes& hash, std::span<const unsigned char> row) const {
  // At least 24 + 16 + 6 = 46 bytes, which keeps the subtractions below from wrapping and the
  // header within the buffer.
  if (row.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + kHeaderSize) return std::nullopt;
  Bytes plain(row.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, 0);
  if (crypto_secretbox_open_easy(plain.data(), row.data() + crypto_secretbox_NONCEBYTES,
                                 row.size() - crypto_secretbox_NONCEBYTES, row.data(),
                                 keys_->seal.data()) != 0)
    return std::nullopt;
  const std::uint32_t nameSize = GetU32(&plain[2]);
  // The name must fit in what follows the header: 14 bytes of plaintext leave room for at most 8.
  if (plain[0] != kFormat || nameSize > plain.size() - kHeaderSize) return std::nullopt;
  std::string name(reinterpret_cast<const char*>(&plain[kHeaderSize]), nameSize);
  if (NameHash(name) != hash) return std::nullopt;  // a sealed value moved under another key

  const unsigned char* body = &plain[kHeaderSize + nameSize];
  const std::size_t bodySize = plain.size() - kHeaderSize - nameSize;
  std::optional<Value> value;
  switch (plain[1]) {
    case 0:
    case 1: {
      if (bodySize != 4) return std::nullopt;
      const std::uint32_t bits = GetU32(body);
      if (plain[1] == 0) {
        std::int32_t i = 0;
        std::memcpy(&i, &bits, sizeof i);
        value = i;
      } else {
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        value = f;
      }
      break;
    }
    case 2:
      value = std::string(reinterpret_cast<const char*>(body), bodySize);
      break;
    default:
      return std::nullopt;
  }
  sodium_memzero(plain.data(), plain.size());
  return std::pair{std::move(name), std::move(*value)};
}

// A value of another type gives the fallback; nothing is converted, so a key set with SetFloat is
// not readable here.
int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

// A key set again reads as undamaged at once, before Flush. The hash is computed only when there
// are damaged rows to compare with.
bool SqlitePreferences::IsDamaged(std::string_view key) const {
  return !HasKey(key) && !damaged_.empty() && damaged_.count(NameHash(key)) > 0;
}

void SqlitePreferences::Set(std::string_view key, Value value) {
  // Copies here and moves on the next line; the other way round values_ would receive a moved-from
  // value. Setting a key twice leaves only the last value to write.
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  // An empty optional marks a deletion. It is recorded even when the key is not in values_,
  // because an unreadable row may be stored under that name.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SqlitePreferences::DeleteAll() {
  values_.clear();
  // Earlier changes are dropped, while later ones collect again and are written after the table is
  // cleared: set a, DeleteAll, set b leaves only b.
  pending_.clear();
  clearPending_ = true;
}

// Must run before the row is replaced or deleted, since the statement copies it out of prefs.
void SqlitePreferences::Quarantine(const Bytes& hash, std::string_view reason) {
  sql_->setAside.Bind(1, std::span<const unsigned char>(hash))
      .Bind(2, static_cast<double>(std::time(nullptr)))
      .Bind(3, reason)
      .Run();
}

// Writes everything or nothing. On a StorageError the transaction rolls back and the pending state
// is kept, so the next call tries the same changes again.
bool SqlitePreferences::Flush() {
  if (!clearPending_ && pending_.empty()) return true;
  // Collected separately and taken out of damaged_ only after the commit, so a rollback does not
  // lose track of the rows.
  std::set<Bytes> setAside;
  try {
    SqliteTransaction transaction(db_);
    if (clearPending_) {
      for (const Bytes& hash : damaged_) Quarantine(hash, "deleted while unreadable");
      setAside = damaged_;
      db_.Execute("DELETE FROM prefs");
    }
    for (const auto& [name, value] : pending_) {
      const Bytes hash = NameHash(name);
      // The insert succeeds once per hash, so a damaged row already set aside by the clearing
      // above is not quarantined again when its key is then set.
      if (damaged_.count(hash) > 0 && setAside.insert(hash).second)
        Quarantine(hash, value ? "replaced while unreadable" : "deleted while unreadable");
      // The sealed bytes are a temporary that lives until the end of this statement, so binding
      // and Run stay in one chain.
      if (value)
        sql_->upsert.Bind(1, std::span<const unsigned char>(hash))
            .Bind(2, std::span<const unsigned char>(Seal(name, *value)))
            .Run();
      else
        sql_->erase.Bind(1, std::span<const unsigned char>(hash)).Run();
    }
    transaction.Commit();
  } catch (const StorageError& e) {
    report_(std::string("could not write the preferences to ") + db_.File().string() + ": " + e.what());
    return false;
  }
  for (const Bytes& hash : setAside) damaged_.erase(hash);
  pending_.clear();
  clearPending_ = false;
#ifdef __EMSCRIPTEN__
  // The page copies the data folder into the browser's storage after every write.
  emscripten_run_script("if (Module.onSaveFlushed) Module.onSaveFlushed()");
#endif
  return true;
}

}  // namespace rk
