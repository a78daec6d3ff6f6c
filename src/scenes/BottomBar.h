#pragma once
// Builds the bottom bar: "BotUI" (the six tabs, their marks) under the anchor the banner raises,
// and the six list panels "go_Skill" ... "go_Store" in the band between the stage and the bar.
// Each panel is a clipping scroll view with a vertical grid "grid" for its rows; a feature's list
// controller is put on its panel with AddListTab.

#include <concepts>

#include "engine/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "shell/BotUI.h"
#include "ui/ListTab.h"

namespace rusket {

/// Room of one list row in the panels' grid (design pixels).
inline constexpr glm::vec2 kListRow{700.f, 140.f};

/// "BotUI" under `anchor` and the panels under `root`; the bar knows its toggles, panels and marks.
BotUI& BuildBottomBar(rk::GameObject& root, rk::GameObject& anchor);

/// Puts list controller `T` on the panel of `tab`, gives it the panel's grid and scroll view and
/// plugs it into the bar. The controller's own row template and fields are the caller's to set.
template <std::derived_from<ListTab> T>
T& AddListTab(BotUI& bar, BotUI::TAB_LIST tab) {
  rk::GameObject& panel = *bar.panel(tab);
  T& list = panel.AddComponent<T>();
  rk::GameObject* content = panel.Find("grid");
  list.parent = content;
  list.grid = content ? content->GetComponent<rk::Grid>() : nullptr;
  list.scrollView = panel.GetComponent<rk::ScrollView>();
  bar.SetController(tab, &list);
  return list;
}

/// The same, with `wire` setting the controller's own fields before it wakes.
template <std::derived_from<ListTab> T, std::invocable<T&> Wire>
T& AddListTab(BotUI& bar, BotUI::TAB_LIST tab, Wire&& wire) {
  rk::GameObject& panel = *bar.panel(tab);
  rk::GameObject* content = panel.Find("grid");
  T& list = panel.AddComponent<T>([&](T& c) {
    c.parent = content;
    c.grid = content ? content->GetComponent<rk::Grid>() : nullptr;
    c.scrollView = panel.GetComponent<rk::ScrollView>();
    wire(c);
  });
  bar.SetController(tab, &list);
  return list;
}

}  // namespace rusket
