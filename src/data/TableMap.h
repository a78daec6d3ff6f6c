#pragma once
// Loaded tables by table name, as the item and balance holders keep them.

#include <string>
#include <string_view>
#include <unordered_map>

#include "data/CSVReader.h"

namespace rusket {

using TableMap = std::unordered_map<std::string, CSVTable>;

/// Reads the keyed table at `resourcePath` into `tables[name]`, replacing the one loaded before.
/// An unreadable resource is reported and leaves no table under `name`, so that lookups report
/// the missing table rather than answer from stale data.
bool LoadTable(TableMap& tables, std::string_view name, std::string_view resourcePath);

/// The table, or null after reporting it missing.
const CSVTable* FindTable(const TableMap& tables, std::string_view name);
/// The row, or null after reporting the missing table or row.
const CSVRow* FindRow(const TableMap& tables, std::string_view name, std::string_view key);

}  // namespace rusket
