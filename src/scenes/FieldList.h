#pragma once
// The field list tab's rows (picture, name, detail and the LOCK / TICKET / HERE / MOVE button),
// put on the bar's field panel.

namespace rusket {

class BotUI;
class FieldListController;

FieldListController& AddFieldList(BotUI& bar);

}  // namespace rusket
