#pragma once
// Comma-separated tables as the game ships them: a header line of column names, then one row per
// line. A comma inside double quotes does not split; cells lose their surrounding quotes and every
// backslash. There is no other unescaping.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rusket {

/// The column names of one table, shared by all of its rows.
using CSVHeader = std::vector<std::string>;

/// One data line: column name to cleaned cell. Holds the columns up to the shorter of the header
/// and the line, so a short line simply lacks its last columns.
class CSVRow {
 public:
  CSVRow() = default;
  CSVRow(std::shared_ptr<const CSVHeader> header, std::vector<std::string> cells);

  /// The cell of `column`, or null when the row has no such column. With a column name repeated in
  /// the header, the later column wins.
  const std::string* Find(std::string_view column) const;
  bool Has(std::string_view column) const { return Find(column) != nullptr; }

  std::size_t Size() const { return cells_.size(); }
  const std::string& ColumnName(std::size_t i) const { return (*header_)[i]; }
  const std::string& Cell(std::size_t i) const { return cells_[i]; }
  /// The header of the table the row was read with: every row of one read shares it, so it tells
  /// the rows of a reloaded table from those of the table it replaced.
  const std::shared_ptr<const CSVHeader>& Header() const { return header_; }

 private:
  std::shared_ptr<const CSVHeader> header_;
  std::vector<std::string> cells_;
};

using CSVRows = std::vector<CSVRow>;
/// Rows by their first cell exactly as split (quotes kept); a later row replaces an earlier one.
using CSVTable = std::unordered_map<std::string, CSVRow>;

class CSVReader {
 public:
  /// Cell separator: a comma followed by an even number of double quotes up to the end of the line.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  /// Line break, alternatives tried in this order at each position.
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  /// Stripped from both ends of every data cell.
  static constexpr std::string_view TRIM_CHARS = "\"";

  /// The rows of the resource at `file` in file order; empty when it cannot be read.
  static CSVRows Read(std::string_view file);
  /// The keyed table of the resource at `file`; empty when it cannot be read.
  static CSVTable ReadForDictionary(std::string_view file);

  static CSVRows Parse(std::string_view text);
  static CSVTable ParseForDictionary(std::string_view text);

  /// The text split at LINE_SPLIT_RE (a trailing break leaves a last, empty line).
  static std::vector<std::string_view> SplitLines(std::string_view text);
  /// The line split at SPLIT_RE; always at least one (possibly empty) cell.
  static std::vector<std::string_view> SplitCells(std::string_view line);
  /// TRIM_CHARS off both ends, then every backslash removed.
  static std::string CleanCell(std::string_view cell);
};

}  // namespace rusket
