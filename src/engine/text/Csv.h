#pragma once
// CSV text into rows of cells, as the game's tables and catalogues are written.

#include <string>
#include <string_view>
#include <vector>

namespace rk {

/// Commas outside double quotes separate cells, "" inside quotes is a quote, and CR LF, LF or CR
/// end a row outside quotes.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

}  // namespace rk
