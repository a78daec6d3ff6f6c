/*
 * Builds the tab bar at the foot of the screen and the six list panels above it. The panels come
 * first, then the bar with its toggles, and last the BotUI component is given pointers to both. A
 * tab's place in kTabArt ties its toggle to its panel, so that index has to agree with TAB_LIST
 * wherever the enum picks a tab.
 */
#include "scenes/BottomBar.h"

#include <array>
#include <string>

#include "engine/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "scenes/Widgets.h"
#include "ui/Layers.h"

namespace rusket {

namespace {

// Design pixels (y down): the list band runs from the stage's bottom edge to the bar's top edge.
constexpr float kListTop = 680.f;
// With a height of 110 the bar covers 1170 to 1280, which leaves the lists a band of 490 from
// kListTop.
constexpr float kBarCentre = 1225.f;
constexpr glm::vec2 kBar{720.f, 110.f};
constexpr glm::vec2 kTab{114.f, 98.f};
// Six tabs at this pitch fill the bar's 720 exactly, with 6 pixels between neighbouring 114-wide
// faces.
constexpr float kTabPitch = 120.f;
constexpr int kTabToggleGroup = 7;

struct TabArt {
  const char* toggle;
  const char* panel;
  const char* icon;
};
// The order matters: BuildBottomBar assigns the BotUI fields by plain index, so moving a row here
// without moving those lines would open the wrong list.
constexpr std::array<TabArt, BotUI::kTabCount> kTabArt = {{{"tg_skill", "go_Skill", "tab_skill"},
                                                           {"tg_ally", "go_Ally", "tab_ally"},
                                                           {"tg_costume", "go_Costume", "tab_costume"},
                                                           {"tg_build", "go_Build", "tab_build"},
                                                           {"tg_field", "go_Field", "tab_field"},
                                                           {"tg_store", "go_Store", "tab_store"}}};

// The lit face "on" lies one depth above the plain face and below the icon, and is the toggle's
// checkmark. The shared group number links the six toggles.
rk::Toggle& BuildTab(rk::GameObject& bar, const TabArt& art, float x) {
  rk::GameObject& object = widgets::PlaceLocal(bar, art.toggle, x, 0.f);
  widgets::AddSprite(object, "ui_tab", 1, kTab);
  rk::GameObject& on = object.AddChild("on");
  widgets::AddSprite(on, "ui_tab_on", 2, kTab);
  widgets::AddSprite(widgets::PlaceLocal(object, "icon", 0.f, 5.f), art.icon, 3, {56.f, 56.f});
  rk::Toggle& toggle = object.AddComponent<rk::Toggle>();
  toggle.SetArea(kTab);
  toggle.SetGroup(kTabToggleGroup);
  toggle.SetCheckmark(&on);
  return toggle;
}

rk::GameObject& BuildMark(rk::GameObject& tab) {
  rk::GameObject& mark = widgets::PlaceLocal(tab, "notice", 40.f, 38.f);
  widgets::AddSprite(mark, "icon_notice", 4);
  mark.SetActive(false);
  return mark;
}

// Rows start at the top of the band: half the height less half a row gives 245 - 70 = 175 above
// the panel's centre for the first cell. The panel is left inactive.
rk::GameObject& BuildPanel(rk::GameObject& lists, const char* name) {
  const float bottom = kBarCentre - kBar.y / 2.f;
  rk::GameObject& panel =
      widgets::PlaceDesign(lists, name, rk::Camera::kDesignWidth / 2.f, (kListTop + bottom) / 2.f);
  panel.AddComponent<rk::Panel>().SetDepth(layers::kLists);
  const float height = bottom - kListTop;
  rk::GameObject& content = widgets::PlaceLocal(panel, "grid", 0.f, height / 2.f - kListRow.y / 2.f);
  rk::Grid& grid = content.AddComponent<rk::Grid>();
  grid.SetCell(kListRow);
  grid.SetArrangement(rk::Grid::Arrangement::Vertical);
  panel.AddComponent<rk::ScrollView>().SetContent(&content);
  panel.SetActive(false);
  return panel;
}

}  // namespace

BotUI& BuildBottomBar(rk::GameObject& root, rk::GameObject& anchor) {
  rk::GameObject& lists = root.AddChild("Lists");
  std::array<rk::GameObject*, BotUI::kTabCount> panels{};
  for (std::size_t i = 0; i < kTabArt.size(); ++i) panels[i] = &BuildPanel(lists, kTabArt[i].panel);

  rk::GameObject& bar = widgets::PlaceDesign(anchor, "BotUI", rk::Camera::kDesignWidth / 2.f, kBarCentre);
  bar.AddComponent<rk::Panel>().SetDepth(layers::kBottomBar);
  widgets::AddSprite(bar.AddChild("bg"), "ui_tabbar", 0, kBar);
  std::array<rk::Toggle*, BotUI::kTabCount> tabs{};
  // Subtracting 2.5 centres the six tabs on the bar, at x -300, -180, -60, 60, 180 and 300.
  for (std::size_t i = 0; i < kTabArt.size(); ++i)
    tabs[i] = &BuildTab(bar, kTabArt[i], kTabPitch * (static_cast<float>(i) - 2.5f));

  BotUI& ui = bar.AddComponent<BotUI>();
  ui.tg_skill = tabs[0];
  ui.tg_ally = tabs[1];
  ui.tg_costume = tabs[2];
  ui.tg_build = tabs[3];
  ui.tg_field = tabs[4];
  ui.tg_store = tabs[5];
  ui.go_Skill = panels[0];
  ui.go_Ally = panels[1];
  ui.go_Costume = panels[2];
  ui.go_Build = panels[3];
  ui.go_Field = panels[4];
  ui.go_Store = panels[5];
  using TAB = BotUI::TAB_LIST;
  // The marks do not follow the tab order: 3 is the field, 4 the costumes and 5 the buildings. The
  // store tab gets none.
  ui.notice1 = &BuildMark(tabs[static_cast<int>(TAB::SKILL)]->GetGameObject());
  ui.notice2 = &BuildMark(tabs[static_cast<int>(TAB::ALLY)]->GetGameObject());
  ui.notice3 = &BuildMark(tabs[static_cast<int>(TAB::FIELD)]->GetGameObject());
  ui.notice4 = &BuildMark(tabs[static_cast<int>(TAB::COSTUME)]->GetGameObject());
  ui.notice5 = &BuildMark(tabs[static_cast<int>(TAB::BUILD)]->GetGameObject());
  // These two differ in space: listTop is a world height, while barTop is measured from the bar's
  // own centre.
  ui.listTop = rk::Camera::DesignToWorld({0.f, kListTop}).y;
  ui.barTop = kBar.y / 2.f;
  return ui;
}

}  // namespace rusket
