#pragma once
// The store tab's rows (picture, name, what it gives, the no-ads line, and the buy button with
// its price), put on the bar's store panel.

namespace rusket {

class BotUI;
class StoreListController;

StoreListController& AddStoreList(BotUI& bar);

}  // namespace rusket
