/*
 * Keeps one row per mission and puts collected missions last. Each time the popup is enabled,
 * Refresh matches rows to missions by Id, makes the lacking ones, names the rows so that name
 * order is the wanted order, sorts the grid's children by it and resets the scroll position.
 */
#include "collections/PopupAchievement.h"

#include <algorithm>
#include <string>

#include "collections/ListAchievement.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "state/Achievement.h"
#include "state/UserData.h"

namespace rusket {

void PopupAchievement::Awake() {
  if (rk::Button* close = btn_close.Get()) {
    rk::Weak<PopupAchievement> self(this);
    close->AddOnClick([self] {
      if (PopupAchievement* p = self.Get()) p->ClosePopup();
    });
  }
}

void PopupAchievement::OnEnable() { Refresh(); }

void PopupAchievement::Refresh() {
  rk::Grid* layout = grid.Get();
  if (layout == nullptr) return;
  // Destroyed rows go first, because the search below follows each weak reference without testing
  // it.
  std::erase_if(itemList, [](const rk::Weak<ListAchievement>& row) { return !row; });
  auto& list = UserData::Instance().achievement;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Achievement& a = *list[i];
    // The mission at index 4 is "mission_0_004" until collected and "mission_1_004" after; the
    // zeros keep text order equal to number order up to 999.
    const std::string name = Format("mission_{0}_{1:D3}", a.isReward ? 1 : 0, static_cast<int>(i));
    const auto same = std::find_if(
        itemList.begin(), itemList.end(),
        [&](const rk::Weak<ListAchievement>& row) { return row->data != nullptr && row->data->Id == a.Id; });
    ListAchievement* row = same != itemList.end() ? same->Get() : nullptr;
    if (row == nullptr) {
      if (!rowTemplate) continue;
      rk::GameObject& o = rowTemplate.Instantiate(GetEngine(), &layout->GetGameObject());
      row = o.GetComponent<ListAchievement>();
      // A copy without the component cannot serve as a row, so it is destroyed rather than left in
      // the grid.
      if (row == nullptr) {
        o.Destroy();
        continue;
      }
      itemList.emplace_back(row);
    }
    row->GetGameObject().SetName(name);
    row->SetData(&a);
  }
  // The grid lays children out in sibling order: order them by name first.
  rk::GameObject& content = layout->GetGameObject();
  // Copied out first, since SetSiblingIndex changes the order that Child(i) reads.
  std::vector<rk::GameObject*> children;
  for (std::size_t i = 0; i < content.ChildCount(); ++i) children.push_back(&content.Child(i));
  std::stable_sort(children.begin(), children.end(),
                   [](const rk::GameObject* a, const rk::GameObject* b) { return a->Name() < b->Name(); });
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(i);
  layout->Reposition();
  if (rk::ScrollView* view = scrollView.Get()) view->ResetPosition();
}

}  // namespace rusket
