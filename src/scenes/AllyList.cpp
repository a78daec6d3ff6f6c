/*
 * Builds the row template of the ally list and puts the list's controller on the bottom bar's ally
 * tab. A row carries the widgets of its different states at once, in named groups that lie over
 * one another, and ListItemAlly receives a pointer to each group so that the state can be changed
 * without rebuilding. BuildRow makes the frame, icon and name, then BuildDetails fills the space
 * under the name and BuildButton the right side. Nothing here sets a starting state: the groups
 * are left as they were made.
 */
#include "scenes/AllyList.h"

#include <string_view>

#include "allies/AllyListController.h"
#include "allies/ListItemAlly.h"
#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "scenes/BottomBar.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kSoft{0.45f, 0.3f, 0.15f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kGain{1.f, 0.95f, 0.55f, 1.f};
constexpr glm::vec4 kIll{0.5f, 0.2f, 0.65f, 1.f};
constexpr glm::vec4 kAway{0.2f, 0.45f, 0.7f, 1.f};
// Used for both the green face and the grey cover, so the cover hides the face exactly; the width
// of the text lines is derived from it too.
constexpr glm::vec2 kButton{196.f, 100.f};

// The button's face for each state; the cost line sits at its foot.
void BuildButton(rk::GameObject& row, ListItemAlly& item) {
  rk::GameObject& b = widgets::PlaceLocal(row, "btn_levelup", 232.f, 0.f);
  rk::Sprite& face = b.AddComponent<rk::Sprite>();
  face.SetSpriteName("btn_green");
  face.SetSize(kButton);
  face.SetDepth(2);
  item.btn_levelup = &b.AddComponent<rk::Button>();
  // Depth 3 puts the grey cover over the face at 2 but under the texts at 4, so the caption and
  // cost stay readable while the button is disabled.
  rk::Sprite& cover = widgets::AddPicture(b, "btn_disable", {0.f, 0.f}, "btn_grey", kButton, 3);
  item.btn_disable = &cover.GetGameObject();

  // 172 by 34: 12 units are kept free at either side of the button.
  const glm::vec2 line{kButton.x - 24.f, 34.f};
  rk::GameObject& hire = widgets::PlaceLocal(b, "goHire", 0.f, 18.f);
  // This key is the enumerator's own name, so renaming Game_HireButton also changes which text is
  // looked up.
  item.lb_hireText = &widgets::AddText(hire, "lb_hireText", {0.f, 0.f}, line, 30.f, kWhite, 4,
                                       rk::EnumName(Defines::CSV::Game_HireButton));
  item.goHire = &hire;

  rk::GameObject& up = widgets::PlaceLocal(b, "goLevelUp", 0.f, 18.f);
  // The two lines lie at 28 and 4 from the button's centre. The lower one ends at -8, just above
  // the cost box, whose top is at -11.
  item.lb_levelUpText = &widgets::AddText(up, "lb_levelUpText", {0.f, 10.f}, {line.x, 26.f}, 22.f, kWhite, 4);
  item.lb_levelUpPower =
      &widgets::AddText(up, "lb_levelUpPower", {0.f, -14.f}, {line.x, 24.f}, 20.f, kGain, 4);
  item.goLevelUp = &up;

  // Centred on the button instead of raised by 18. Its text box reaches down to -17 and so
  // overlaps the cost line, which means goCost should not be shown along with it.
  rk::GameObject& max = widgets::PlaceLocal(b, "goLevelMax", 0.f, 0.f);
  widgets::AddText(max, "lb_text", {0.f, 0.f}, line, 36.f, kWhite, 4, "UI_Ally_Max");
  item.goLevelMax = &max;

  // For states whose caption is fixed by its key: only the group is returned, and the label inside
  // is not kept by the row.
  const auto caption = [&](const char* name, std::string_view key) -> rk::GameObject& {
    rk::GameObject& g = widgets::PlaceLocal(b, name, 0.f, 18.f);
    widgets::AddText(g, "lb_text", {0.f, 0.f}, line, 26.f, kWhite, 4, key);
    return g;
  };
  item.goPoison = &caption("goPoison", "UI_Ally_Cure");
  item.goSpace = &caption("goSpace", "UI_Ally_BuyBack");
  item.goSleep = &caption("goSleep", "UI_Ally_WakeUp");
  item.goLock = &caption("goLock", "UI_Ally_Locked");

  rk::GameObject& cost = widgets::PlaceLocal(b, "goCost", 0.f, -26.f);
  item.lb_levelUpCost =
      &widgets::AddText(cost, "lb_levelUpCost", {14.f, 0.f}, {140.f, 30.f}, 26.f, kWhite, 4);
  item.lb_levelUpCost->SetOverflow(rk::Label::Overflow::ResizeFreely);
  // The coin has a holder apart from the amount, so it can be hidden or shifted alone. The offsets
  // add up: the icon sits at -40 - 12 = -52 from the middle of the cost line.
  rk::GameObject& coin = widgets::PlaceLocal(cost, "go_coin", -40.f, 0.f);
  item.icon_cost = &widgets::AddPicture(coin, "icon_cost", {-12.f, 0.f}, "icon_coin_s", {30.f, 30.f}, 4);
  item.go_coin = &coin;
  item.goCost = &cost;
}

// What the row says under the name, one group per state.
void BuildDetails(rk::GameObject& row, ListItemAlly& item) {
  // The same left edge as the name in BuildRow, so the notes line up under it; change both
  // together.
  constexpr float x = -224.f;
  rk::GameObject& detail = widgets::PlaceLocal(row, "goDetail", x, 0.f);
  item.lb_coinPower =
      &widgets::AddStartText(detail, "lb_coinPower", {0.f, -2.f}, {300.f, 30.f}, 24.f, kSoft, 1);
  // The bar is placed by its centre: 280 wide around 140, it runs from 0 to 280 and starts flush
  // with the text above.
  rk::GameObject& bar = widgets::PlaceLocal(detail, "slider", 140.f, -38.f);
  widgets::AddPicture(bar, "bg", {0.f, 0.f}, "gauge_bg", {280.f, 24.f}, 1);
  rk::Sprite& fill = widgets::AddPicture(bar, "fg", {0.f, 0.f}, "gauge_payout", {276.f, 20.f}, 2);
  fill.SetFillMode(rk::Sprite::FillMode::Horizontal);
  rk::ProgressBar& progress = bar.AddComponent<rk::ProgressBar>();
  // The width at a full bar, which has to equal the width given to the fill sprite above; it
  // leaves 2 units of background at either end.
  progress.SetForeground(&fill, 276.f);
  item.slider = &progress;
  item.lb_remainTime = &widgets::AddText(bar, "lb_remainTime", {0.f, 0.f}, {200.f, 22.f}, 18.f, kWhite, 3);
  item.icon_coin = &widgets::AddPicture(bar, "icon_coin", {150.f, 0.f}, "icon_coin", {40.f, 42.f}, 4);
  item.goDetail = &detail;

  // A note alone under the name may take two lines, so a long translation wraps instead of
  // shrinking past reading; the illness note keeps one, its timer sits under it.
  const auto note = [&](const char* name, std::string_view key, glm::vec4 color,
                        int lines = 2) -> rk::GameObject& {
    rk::GameObject& g = widgets::PlaceLocal(row, name, x, 0.f);
    // The extra line grows downwards only. One line is 30 high around -4, two are 60 high around
    // -19, and both have their top at 11.
    const float extra = 30.f * static_cast<float>(lines - 1);
    widgets::AddStartText(g, "lb_text", {0.f, -4.f - extra / 2.f}, {300.f, 30.f + extra}, 24.f, color, 1, key);
    return g;
  };
  item.goDetail_HireNeed = &note("goDetail_HireNeed", "Game_AllyHireNeed", kSoft);
  // With one line the note ends at -19 and the timer's box starts at -24. With the default two
  // lines it would reach -49 and cover the timer.
  rk::GameObject& ill = note("goDetail_Poison", "UI_Ally_Sick", kIll, 1);
  item.lb_poisonTime =
      &widgets::AddStartText(ill, "lb_poisonTime", {0.f, -38.f}, {300.f, 28.f}, 24.f, kIll, 1);
  item.goDetail_Poison = &ill;
  item.goDetail_Space = &note("goDetail_Space", "UI_Ally_Away", kAway);
  item.goDetail_Sleep = &note("goDetail_Sleep", "UI_Ally_Sleep", kAway);
  rk::GameObject& lock = widgets::PlaceLocal(row, "goDetail_Lock", x, -18.f);
  // Made without a text key, unlike the notes above, and handed to the item, which has to supply
  // the words.
  item.lb_lockText = &widgets::AddStartText(lock, "lb_lockText", {0.f, 0.f}, {300.f, 60.f}, 22.f, kSoft, 1);
  item.goDetail_Lock = &lock;
}

// The children are made inside the component's callback, so the two helpers can write straight
// into the item's fields.
void BuildRow(rk::GameObject& row) {
  row.AddComponent<ListItemAlly>([&row](ListItemAlly& item) {
    rk::Sprite& bg = row.AddComponent<rk::Sprite>();
    bg.SetSpriteName("img_list_bg01");
    bg.SetSize(kListRow - glm::vec2{10.f, 12.f});
    item.bg = &bg;
    item.icon = &widgets::AddPicture(row, "icon", {-286.f, 14.f}, "pic_staff001", {80.f, 84.f}, 1);
    item.lb_level = &widgets::AddText(row, "lb_level", {-286.f, -42.f}, {100.f, 24.f}, 20.f, kInk, 2);
    item.lb_name = &widgets::AddStartText(row, "lb_name", {-224.f, 38.f}, {300.f, 36.f}, 30.f, kInk, 1);
    item.lb_name->SetPivot({0.f, 0.5f});
    BuildDetails(row, item);
    BuildButton(row, item);
  });
}

}  // namespace

AllyListController& AddAllyList(BotUI& bar) {
  AllyListController& list = AddListTab<AllyListController>(bar, BotUI::TAB_LIST::ALLY);
  // The controller already exists when it gets its template, so no row may be asked of it before
  // this line.
  list.rowTemplate = rk::Prefab{"ListItemAlly", &BuildRow};
  return list;
}

}  // namespace rusket
