#pragma once
// The player record's owned lists. Entries are held by pointer so that list rows and field
// characters can keep a reference to "their" record while the list grows or shrinks.

#include <memory>
#include <vector>

namespace rusket {

template <typename T>
using RecordList = std::vector<std::unique_ptr<T>>;

template <typename T>
T& Append(RecordList<T>& list, T record) {
  return *list.emplace_back(std::make_unique<T>(std::move(record)));
}

}  // namespace rusket
