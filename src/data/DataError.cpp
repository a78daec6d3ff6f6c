/*
 * Prints data errors to stderr and reads a row's cells while noting what is missing. A builder
 * reads all its cells first and asks for completeness once at the end, since a missing column
 * reads as empty text or 0, just like a real empty or zero cell.
 */
#include "data/DataError.h"

#include <cstdio>

#include "data/CellConvert.h"

namespace rusket {

namespace {

// The `%.*s` format takes its length as an int, and a view need not end in a null character.
int Len(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

void ReportMissingTable(std::string_view table) {
  std::fprintf(stderr, "data error: no table \"%.*s\"\n", Len(table), table.data());
}

void ReportMissingRow(std::string_view table, std::string_view key) {
  std::fprintf(stderr, "data error: table \"%.*s\" has no row \"%.*s\"\n", Len(table), table.data(), Len(key),
               key.data());
}

void ReportMissingColumn(std::string_view table, std::string_view key, std::string_view column) {
  std::fprintf(stderr, "data error: table \"%.*s\" row \"%.*s\" has no column \"%.*s\"\n", Len(table),
               table.data(), Len(key), key.data(), Len(column), column.data());
}

void ReportUnreadableResource(std::string_view path) {
  std::fprintf(stderr, "data error: cannot read \"%.*s\"\n", Len(path), path.data());
}

std::string_view RowCells::Text(std::string_view column) {
  // The returned view points into the row's own string, so it must not outlive the row.
  if (const std::string* cell = row_.Find(column)) return *cell;
  if (missing_.empty()) missing_ = column;
  return {};
}

int RowCells::Int(std::string_view column) { return ObjectToInt(Text(column)); }
std::int64_t RowCells::Long(std::string_view column) { return ObjectToLong(Text(column)); }
float RowCells::Float(std::string_view column) { return ObjectToFloat(Text(column)); }

bool RowCells::Complete() const {
  if (missing_.empty()) return true;
  // Nothing is cleared, so each call on an incomplete row prints the line again.
  ReportMissingColumn(table_, key_, missing_);
  return false;
}

}  // namespace rusket
