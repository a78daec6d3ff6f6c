/*
 * Fills the statistics popup from the lines that StatisticsData derives from UserData. OnEnable
 * calls Refresh, which matches each line to a row by ID, makes a missing row from rowTemplate and
 * rewrites its texts. itemList carries the rows from one showing to the next.
 */
#include "options/PopupStatistics.h"

#include <algorithm>

#include "core/Defines.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "state/StatisticsData.h"
#include "state/UserData.h"

namespace rusket {

void ListStatistics::SetData(int id, const std::string& namekey, const std::string& value) {
  ID = id;
  Defines::LocalizeLabel(lb_name.Get(), namekey);
  lb_value->SetText(value);
}

void PopupStatistics::Awake() {
  rk::Weak<PopupStatistics> self(this);
  btn_close->AddOnClick([self] {
    if (PopupStatistics* p = self.Get()) p->ClosePopup();
  });
}

void PopupStatistics::OnEnable() { Refresh(); }

void PopupStatistics::Refresh() {
  // Rows whose objects are gone must go first, since the search below dereferences each entry
  // without a check.
  std::erase_if(itemList, [](const rk::Weak<ListStatistics>& row) { return !row; });
  for (const StatisticsData& line : StatisticsData::Lines(UserData::Instance())) {
    const auto same = std::find_if(itemList.begin(), itemList.end(),
                                   [&](const rk::Weak<ListStatistics>& row) { return row->ID == line.ID; });
    ListStatistics* row = same != itemList.end() ? same->Get() : nullptr;
    if (row == nullptr) {
      if (!rowTemplate) return;
      rk::GameObject& o = rowTemplate.Instantiate(GetEngine(), &grid->GetGameObject());
      o.SetName(Format("statistic{0:D2}", line.ID));
      row = o.GetComponent<ListStatistics>();
      // A copy without a ListStatistics is destroyed, so no blank row stays in the grid.
      if (row == nullptr) {
        o.Destroy();
        return;
      }
      itemList.emplace_back(row);
    }
    row->SetData(line.ID, line.namekey, line.value);
  }
  // The grid is laid out first, so the scroll view resets against the final rows.
  grid->Reposition();
  scrollView->ResetPosition();
}

}  // namespace rusket
