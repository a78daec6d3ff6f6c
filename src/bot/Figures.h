#pragma once
// Figures a player reads off the screen and the record: a number out of a label's text, a row's
// counted name, the next contract costume to save for.

#include <cstddef>
#include <string>

namespace rusket::bot {

/// The first number shown in a text ("1,730", "$10000", "+12", "20/200" is 20); 0 when none.
double Number(const std::string& text);

/// `n` in at least `width` digits, zeros in front: row names count "01", "002".
std::string Padded(int n, std::size_t width);

/// The price of the cheapest contract costume not owned yet (the costume tab shows them all);
/// infinite when every one is owned.
double NextContractCostume();

}  // namespace rusket::bot
