#pragma once
// Mends a save document's values that read but that the game cannot hold: balances and counters
// below zero, levels beyond their tables, catalogue lists with unknown or repeated entries,
// clock times outside the calendar and durations beyond any timer. What stays is what the game
// would have written; the bounds are listed in docs/architecture.md.

#include <string>
#include <vector>

#include "state/SaveData.h"

namespace rusket {

class SaveRepair {
 public:
  /// Latest clock time kept: the end of the year 9999.
  static constexpr double kLatestTime = 253402300799.0;
  /// Longest timer kept, in seconds (about 31 years).
  static constexpr double kLongestDuration = 1e9;

  /// Mends `data` in place; one phrase per kind of value mended, none for a sound document.
  /// Levels and catalogue entries are checked only against the tables that are loaded.
  static std::vector<std::string> Mend(SaveData& data);
};

}  // namespace rusket
