#pragma once
// Thin RAII handles over the SQLite C interface: a connection and its prepared statements.
// Every failure throws StorageError with SQLite's own message.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rk {

/// The preference store could not be opened or written.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::span<const unsigned char> blob);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, double value);
  /// Steps once: true while a row is available, false when done.
  bool Step();
  /// Steps to the end and resets, ready to be bound again.
  void Run();
  void Reset();

  std::span<const unsigned char> ColumnBlob(int column) const;
  std::string_view ColumnText(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDb {
 public:
  explicit SqliteDb(const std::filesystem::path& file);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  void Execute(std::string_view sql);
  SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
  sqlite3* Handle() const { return db_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
};

/// BEGIN IMMEDIATE ... COMMIT; rolls back when left without Commit().
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDb& db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void Commit();

 private:
  SqliteDb& db_;
  bool open_ = true;
};

}  // namespace rk
