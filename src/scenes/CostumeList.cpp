/*
 * Fills the costume tab with its row template and announces a costume when it is put on. The rows
 * raise the DRESS event, and a listener registered here passes the costume's detail key to the
 * text notice, so rows need not know the notice.
 */
#include "scenes/CostumeList.h"

#include "buildings/CostumeListController.h"
#include "buildings/ListItemCostume.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "data/CostumeBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/BottomBar.h"
#include "scenes/ListRow.h"
#include "ui/TextNotice.h"

namespace rusket {

namespace {

// The three captions lie on the same button, one for each state, and ListItemCostume gets them as
// separate objects to switch between.
void BuildRow(rk::GameObject& row) {
  row.AddComponent<ListItemCostume>([&row](ListItemCostume& item) {
    // The coloured face over the grey one is the enabled look.
    const widgets::ListRowParts p =
        widgets::BuildListRow(row, "icon_costume01", "btn_grey", "btn_action_on", "btn_blue");
    widgets::BindListRow(item, p);
    item.btn_action_on = p.cover;
    item.goBuy =
        &widgets::AddRowCaption(*p.button, "goBuy", rk::EnumName(Defines::CSV::Name_Costume_Buy), 18.f);
    item.goDress =
        &widgets::AddRowCaption(*p.button, "goDress", rk::EnumName(Defines::CSV::Name_Costume_Dress));
    item.goUndress =
        &widgets::AddRowCaption(*p.button, "goUndress", rk::EnumName(Defines::CSV::Name_Costume_Undress));
  });
}

}  // namespace

// The template is assigned after AddListTab returns, so the controller does not have it yet while
// it is being added.
CostumeListController& AddCostumeList(BotUI& bar, TextNotice& textNotice) {
  CostumeListController& list = AddListTab<CostumeListController>(bar, BotUI::TAB_LIST::COSTUME);
  list.rowTemplate = rk::Prefab{"ListItemCostume", &BuildRow};
  // The costume's effect is announced as it is put on.
  rk::Weak<TextNotice> notice = &textNotice;
  // The notice is held weakly and looked up at each event. A notice that is gone, a null row or a
  // row without costume data is passed over silently.
  EventManager::AddListener(ListItemCostume::EVENT::DRESS, &list, [notice](ListItemCostume* row) {
    if (TextNotice* n = notice.Get(); n && row && row->baseData) n->SetText2(row->baseData->detailKey);
  });
  return list;
}

}  // namespace rusket
