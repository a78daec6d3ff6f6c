/*
 * Wraps the SQLite calls so that failures become StorageError and destructors release the handles.
 * SqliteDb owns the connection; statements and transactions borrow it and must end before it does.
 * A statement is bound, stepped and read through the Column methods, then reset before new values
 * are bound.
 */
#include "engine/prefs/SqliteDb.h"

#include <sqlite3.h>

namespace rk {

namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw StorageError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  // The persistent flag tells SQLite that the statement will be kept and reused.
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                         nullptr) != SQLITE_OK)
    Fail(db, "preparing a statement");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::Bind(int index, std::span<const unsigned char> blob) {
  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the
  // caller may pass a temporary.
  if (sqlite3_bind_blob(stmt_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    Fail(db_, "binding a value");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    Fail(db_, "binding a value");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) Fail(db_, "binding a value");
  return *this;
}

bool SqliteStatement::Step() {
  switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW:
      return true;
    case SQLITE_DONE:
      return false;
    default:
      // Resetting ends the failed run and repeats its error, so Fail still reads the right
      // message.
      sqlite3_reset(stmt_);
      Fail(db_, "reading or writing the database");
  }
}

void SqliteStatement::Run() {
  while (Step()) {
  }
  Reset();
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values; clearing them stops one run's values from leaking into
  // the next.
  sqlite3_clear_bindings(stmt_);
}

// Columns count from 0. The span points into SQLite's memory and is valid only until the next Step
// or Reset.
std::span<const unsigned char> SqliteStatement::ColumnBlob(int column) const {
  const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
  return {data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::string_view SqliteStatement::ColumnText(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // A NULL column gives an empty view.
  return data ? std::string_view(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string_view{};
}

SqliteDb::SqliteDb(const std::filesystem::path& file) : file_(file) {
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message =
        "cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    // SQLite can hand out a handle even when opening fails, and no destructor runs after a
    // throwing constructor. The message is copied first because it belongs to the handle.
    sqlite3_close(db_);
    throw StorageError(message);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to 5 seconds for another connection's lock before failing as busy.
  sqlite3_busy_timeout(db_, 5000);
}

SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

void SqliteDb::Execute(std::string_view sql) {
  char* error = nullptr;
  // The copy supplies the terminating zero that sqlite3_exec needs.
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw StorageError(message);
  }
}

// IMMEDIATE takes the write lock at the start, so a conflict shows here and not halfway through
// the changes.
SqliteTransaction::SqliteTransaction(SqliteDb& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
  if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
  // If this throws, open_ stays true and the destructor rolls back.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace rk
