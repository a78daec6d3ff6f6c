#pragma once
// The ally list's rows and controller, on the bottom bar's ally panel.

namespace rusket {

class AllyListController;
class BotUI;

/// Puts the ally list's controller on the bar's ally panel, with the row template.
AllyListController& AddAllyList(BotUI& bar);

}  // namespace rusket
