#pragma once
// The top bar's five buttons (album, missions, achievements, leaderboard, options) right of the
// ruby and contract counters, with the missions and album marks.

namespace rusket {

class TopUI;

/// Builds the buttons and marks on the bar's object and gives them to the bar.
void BuildTopButtons(TopUI& top);

}  // namespace rusket
