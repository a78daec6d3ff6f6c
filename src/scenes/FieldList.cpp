/*
 * Fills the field tab: BuildRow lays out one row on the shared list-row frame, and AddFieldList
 * gives it to the controller as its template.
 */
#include "scenes/FieldList.h"

#include "buildings/FieldListController.h"
#include "buildings/ListItemField.h"
#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/BottomBar.h"
#include "scenes/ListRow.h"

namespace rusket {

namespace {

// Ticket, here, move and lock are four captions on one button, handed over separately so that
// ListItemField can show the one that fits the field's state.
void BuildRow(rk::GameObject& row) {
  row.AddComponent<ListItemField>([&row](ListItemField& item) {
    // The grey cover over the green face shows while the button is disabled.
    const widgets::ListRowParts p =
        widgets::BuildListRow(row, "icon_map01_lock", "btn_green", "btn_disable", "btn_grey");
    widgets::BindListRow(item, p);
    item.btn_disable = p.cover;
    // Only this caption is raised, by 18, which leaves the foot of the button to the price.
    item.goTicket = &widgets::AddRowCaption(*p.button, "goTicket", "UI_Field_Ticket", 18.f);
    item.goHere = &widgets::AddRowCaption(*p.button, "goHere", "UI_Field_Here");
    item.goMove = &widgets::AddRowCaption(*p.button, "goMove", "UI_Field_Move");
    item.goLock = &widgets::AddRowCaption(*p.button, "goLock", rk::EnumName(Defines::CSV::Name_Map_Lock));
  });
}

}  // namespace

FieldListController& AddFieldList(BotUI& bar) {
  FieldListController& list = AddListTab<FieldListController>(bar, BotUI::TAB_LIST::FIELD);
  // Set once the controller is already on its panel and known to the bar, so it cannot be relied
  // on while the component is being added.
  list.rowTemplate = rk::Prefab{"ListItemField", &BuildRow};
  return list;
}

}  // namespace rusket
