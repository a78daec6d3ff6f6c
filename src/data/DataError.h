#pragma once
// Data errors: a table, row or column that a lookup needs and the loaded data lacks. The lookup
// reports it (one line on stderr) and returns no record; play goes on without it.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/CSVReader.h"
#include "engine/Enum.h"

namespace rusket {

void ReportMissingTable(std::string_view table);
void ReportMissingRow(std::string_view table, std::string_view key);
void ReportMissingColumn(std::string_view table, std::string_view key, std::string_view column);
void ReportUnreadableResource(std::string_view path);

/// Reads the cells of one row for a record builder, remembering the first column the row lacks.
/// `Complete()` reports that column and tells whether the record may be used.
class RowCells {
 public:
  RowCells(std::string_view table, std::string_view key, const CSVRow& row)
      : table_(table), key_(key), row_(row) {}

  /// The cell, or an empty text when the column is missing (which `Complete()` then reports).
  std::string_view Text(std::string_view column);
  int Int(std::string_view column);
  std::int64_t Long(std::string_view column);
  float Float(std::string_view column);

  template <rk::NamedEnum E>
  std::string_view Text(E column) {
    return Text(rk::EnumName(column));
  }
  template <rk::NamedEnum E>
  int Int(E column) {
    return Int(rk::EnumName(column));
  }
  template <rk::NamedEnum E>
  std::int64_t Long(E column) {
    return Long(rk::EnumName(column));
  }
  template <rk::NamedEnum E>
  float Float(E column) {
    return Float(rk::EnumName(column));
  }

  bool Complete() const;

 private:
  std::string_view table_;
  std::string_view key_;
  const CSVRow& row_;
  std::string missing_;
};

}  // namespace rusket
