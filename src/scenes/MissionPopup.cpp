/*
 * Builds the mission popup: a framed box with a title, a close button and a scrolling list.
 * BuildPopupAchievement makes the frame and the list but no rows. It gives the popup a prefab
 * wrapping BuildRow, which turns an empty object into a complete row and binds its parts to a
 * ListAchievement.
 */
#include "scenes/MissionPopup.h"

#include "collections/ListAchievement.h"
#include "collections/PopupAchievement.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

constexpr glm::vec2 kRow{600.f, 128.f};
constexpr glm::vec2 kView{600.f, 900.f};
constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};  // dark brown on the light rows
constexpr glm::vec4 kMuted{0.55f, 0.45f, 0.35f, 1.f};
constexpr glm::vec4 kDone{0.2f, 0.55f, 0.2f, 1.f};

// Works on the bare object it is given and keeps no state between calls, so it can fill as many
// rows as the list needs.
void BuildRow(rk::GameObject& row) {
  rk::Sprite& bg = row.AddComponent<rk::Sprite>();
  bg.SetSpriteName("panel_light");
  // Drawn 8 lower than the cell's 128, which leaves a visible gap between rows.
  bg.SetSize(kRow - glm::vec2{0.f, 8.f});
  rk::Label& title = widgets::AddLabel(row, "lb_title", {-80.f, 26.f}, {400.f, 44.f}, 30.f, {}, 1);
  title.SetAlignment(rk::Label::Alignment::Start);
  title.SetColor(kInk);
  rk::Label& description =
      widgets::AddLabel(row, "lb_description", {-80.f, -22.f}, {400.f, 40.f}, 24.f, {}, 1);
  description.SetAlignment(rk::Label::Alignment::Start);
  description.SetColor({0.3f, 0.2f, 0.1f, 1.f});

  rk::GameObject& reward = row.AddChild("goReward");
  reward.SetLocalPosition({200.f, 30.f, 0.f});
  rk::Sprite& ruby = reward.AddChild("spr_ruby").AddComponent<rk::Sprite>();
  ruby.SetSpriteName("icon_ruby");
  ruby.SetSize({40.f, 40.f});
  ruby.SetDepth(1);
  rk::Label& count = widgets::AddLabel(reward, "lb_rewardCount", {50.f, 0.f}, {70.f, 40.f}, 28.f, {}, 1);
  count.SetColor(kInk);

  // "goOpen", "goRewardON" and "goRewarded" are the three states of a mission and take the same
  // area at the row's right end. Nothing is hidden here, so one of them has to be picked when the
  // row is filled with data.
  rk::GameObject& open = row.AddChild("goOpen");
  open.SetLocalPosition({210.f, -28.f, 0.f});
  widgets::AddLabel(open, "lb_text", {0.f, 0.f}, {150.f, 40.f}, 24.f, "UI_Mission_Open", 1).SetColor(kMuted);
  rk::Button& collect = widgets::AddButton(row, "goRewardON", {210.f, -26.f}, {150.f, 60.f}, "btn_green",
                                           "UI_Mission_Collect", 1);
  rk::GameObject& done = row.AddChild("goRewarded");
  done.SetLocalPosition({210.f, 0.f, 0.f});
  rk::Sprite& check = done.AddChild("spr_check").AddComponent<rk::Sprite>();
  check.SetSpriteName("icon_check");
  check.SetSize({48.f, 48.f});
  check.SetDepth(1);
  widgets::AddLabel(done, "lb_text", {0.f, -44.f}, {150.f, 36.f}, 24.f, "UI_Mission_Done", 1).SetColor(kDone);

  ListAchievement& item = row.AddComponent<ListAchievement>();
  item.lb_title = &title;
  item.lb_description = &description;
  item.goReward = &reward;
  item.lb_rewardCount = &count;
  item.goOpen = &open;
  // This field takes the button itself, while the other two states are bound as plain objects.
  item.goRewardON = &collect;
  item.goRewarded = &done;
}

}  // namespace

PopupAchievement& BuildPopupAchievement(rk::GameObject& parent, int depth) {
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupAchievement", depth);
  rk::Sprite& box = root.AddChild("spr_box").AddComponent<rk::Sprite>();
  box.SetSpriteName("popup_bg");
  box.SetSize({660.f, 1120.f});
  box.SetDepth(1);
  rk::Sprite& band = root.AddChild("spr_title").AddComponent<rk::Sprite>();
  // The band's centre lies 40 below the box's top edge, as 1120 / 2 = 560. A change of the box
  // height has to be carried over to the band, title and close button by hand.
  band.GetGameObject().SetLocalPosition({0.f, 520.f, 0.f});
  band.SetSpriteName("popup_title");
  band.SetSize({440.f, 84.f});
  band.SetDepth(2);
  widgets::AddLabel(root, "lb_title", {0.f, 520.f}, {400.f, 64.f}, 38.f, "UI_Mission_Title", 3);
  rk::Button& close = widgets::AddButton(root, "btn_close", {290.f, 520.f}, {68.f, 72.f}, "btn_close", {}, 3);

  // The list is given depth + 1, one above the popup's own, so that depth should be kept free for
  // it. The view of 900 shows seven rows of 128 at a time.
  const widgets::ScrollList list = widgets::AddScrollList(root, {0.f, -20.f}, kView, kRow, depth + 1);

  return root.AddComponent<PopupAchievement>([&](PopupAchievement& popup) {
    popup.btn_close = &close;
    popup.grid = &list.grid;
    popup.scrollView = &list.view;
    popup.rowTemplate = rk::Prefab{"mission", &BuildRow};
  });
}

}  // namespace rusket
