/*
 * Turns comma-separated text into rows whose cells are looked up by column name. Lines and cells
 * are first cut as views into the caller's text, and only the finished rows and their shared
 * header own strings, so results outlive that text. The list form and the keyed form run through
 * one row loop and differ only in how they store a row.
 */
#include "data/CSVReader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Resources.h"

namespace rusket {

CSVRow::CSVRow(std::shared_ptr<const CSVHeader> header, std::vector<std::string> cells)
    : header_(std::move(header)), cells_(std::move(cells)) {}

const std::string* CSVRow::Find(std::string_view column) const {
  // Walking backwards lets the later of two equal column names win. Using a cell's position in the
  // header is valid because the parser never gives a row more cells than the header has names; a
  // default row has no cells, so its null header is not touched.
  for (std::size_t i = cells_.size(); i-- > 0;)
    if ((*header_)[i] == column) return &cells_[i];
  return nullptr;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    // CR LF and LF CR are one break each; a lone CR or LF is one break.
    const bool pair = i + 1 < text.size() && text[i + 1] == (c == '\r' ? '\n' : '\r');
    lines.push_back(text.substr(start, i - start));
    i += pair ? 2 : 1;
    start = i;
  }
  // Added even when nothing is left, so an empty text still gives one line.
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
  // A comma splits when the rest of the line holds an even number of quotes, which is exactly
  // what SPLIT_RE's lookahead accepts.
  std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  // In `1,"a,b",2` the count starts at 2: the first comma sees 2 quotes ahead and splits, the
  // inner one sees 1 and stays, the last sees 0 and splits.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string CSVReader::CleanCell(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(TRIM_CHARS);
  if (first == std::string_view::npos) return {};
  // Trimming comes before backslash removal and stops at a backslash, so `\"a` keeps its quote and
  // becomes `"a`.
  cell = cell.substr(first, cell.find_last_not_of(TRIM_CHARS) - first + 1);
  std::string out;
  out.reserve(cell.size());
  for (char c : cell)
    if (c != '\\') out.push_back(c);
  return out;
}

namespace {

// Calls `emit(firstCellAsSplit, row)` for every data line that is not skipped.
template <typename Emit>
void ParseRows(std::string_view text, Emit&& emit) {
  const std::vector<std::string_view> lines = CSVReader::SplitLines(text);
  if (lines.size() < 2) return;
  auto header = std::make_shared<CSVHeader>();
  // Column names skip the cleaning that data cells get, so a quoted name is found only with its
  // quotes.
  for (std::string_view name : CSVReader::SplitCells(lines[0])) header->emplace_back(name);
  const std::shared_ptr<const CSVHeader> shared = header;
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const std::vector<std::string_view> cells = CSVReader::SplitCells(lines[l]);
    // A blank line splits into one empty cell and is dropped here, as is any line starting with a
    // comma. A first cell of `""` is not empty and passes.
    if (cells.empty() || cells.front().empty()) continue;
    const std::size_t n = std::min(shared->size(), cells.size());
    std::vector<std::string> cleaned;
    cleaned.reserve(n);
    for (std::size_t i = 0; i < n; ++i) cleaned.push_back(CSVReader::CleanCell(cells[i]));
    emit(cells.front(), CSVRow(shared, std::move(cleaned)));
  }
}

}  // namespace

CSVRows CSVReader::Parse(std::string_view text) {
  CSVRows rows;
  ParseRows(text, [&](std::string_view, CSVRow&& row) { rows.push_back(std::move(row)); });
  return rows;
}

CSVTable CSVReader::ParseForDictionary(std::string_view text) {
  CSVTable table;
  ParseRows(text, [&](std::string_view key, CSVRow&& row) {
    table.insert_or_assign(std::string(key), std::move(row));
  });
  return table;
}

CSVRows CSVReader::Read(std::string_view file) {
  const std::optional<std::string> text = rk::Resources::LoadText(file);
  return text ? Parse(*text) : CSVRows{};
}

CSVTable CSVReader::ReadForDictionary(std::string_view file) {
  const std::optional<std::string> text = rk::Resources::LoadText(file);
  return text ? ParseForDictionary(*text) : CSVTable{};
}

}  // namespace rusket
