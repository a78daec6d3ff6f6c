#pragma once
// The costume list tab's rows (picture, name, effect, price and the BUY / DRESS / UNDRESS
// button), put on the bar's costume panel; the text notice announces a costume put on.

namespace rusket {

class BotUI;
class CostumeListController;
class TextNotice;

/// Puts the costume list on the bar's costume panel; `notice` shows a worn costume's effect.
CostumeListController& AddCostumeList(BotUI& bar, TextNotice& notice);

}  // namespace rusket
