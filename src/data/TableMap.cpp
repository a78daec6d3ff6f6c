/*
 * Loads keyed tables into a map and finds rows in them, reporting each failure where it is
 * detected, so callers need only check the result.
 */
#include "data/TableMap.h"

#include <optional>

#include "data/DataError.h"
#include "engine/Resources.h"

namespace rusket {

bool LoadTable(TableMap& tables, std::string_view name, std::string_view resourcePath) {
  const std::optional<std::string> text = rk::Resources::LoadText(resourcePath);
  if (!text) {
    tables.erase(std::string(name));
    ReportUnreadableResource(resourcePath);
    return false;
  }
  // Replacing a table destroys its old rows, so row pointers from earlier lookups must not be kept
  // across a reload. An empty but readable text still stores a table, and later lookups then
  // report a missing row.
  tables.insert_or_assign(std::string(name), CSVReader::ParseForDictionary(*text));
  return true;
}

const CSVTable* FindTable(const TableMap& tables, std::string_view name) {
  const auto it = tables.find(std::string(name));
  if (it == tables.end()) {
    ReportMissingTable(name);
    return nullptr;
  }
  return &it->second;
}

const CSVRow* FindRow(const TableMap& tables, std::string_view name, std::string_view key) {
  const CSVTable* table = FindTable(tables, name);
  if (!table) return nullptr;
  const auto row = table->find(std::string(key));
  if (row == table->end()) {
    ReportMissingRow(name, key);
    return nullptr;
  }
  return &row->second;
}

}  // namespace rusket
