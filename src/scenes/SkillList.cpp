/*
 * Builds the skill tab's list. AddSkillList puts the controller on the bar's skill panel and gives
 * it a row template, whose builder is BuildRow. BuildRow fills one row object and stores a pointer
 * to each widget the item works with in ListItemSkill, leaving the two buttons to BuildUse and
 * BuildLevelUp. The states of a button are stacked in the same place as separate objects, so the
 * look of a row is chosen by switching those objects on and off, not by rebuilding it.
 */
#include "scenes/SkillList.h"

#include "allies/ListItemSkill.h"
#include "allies/SkillListController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/BottomBar.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kGain{1.f, 0.95f, 0.55f, 1.f};
// Button sizes, which the row's x positions depend on: level-up is centred at 232 and spans 134 to
// 330, use is centred at 76 and spans 24 to 128, so 6 units stay free between them.
constexpr glm::vec2 kLevelUp{196.f, 100.f};
constexpr glm::vec2 kUse{104.f, 100.f};

// The level-up button: grey, lit green while a level can be bought; one caption group per state
// and the price at its foot.
void BuildLevelUp(rk::GameObject& row, ListItemSkill& item) {
  rk::GameObject& b = widgets::PlaceLocal(row, "btn_levelup", 232.f, 0.f);
  widgets::AddSprite(b, "btn_grey", 2, kLevelUp);
  item.btn_levelup = &b.AddComponent<rk::Button>();
  item.btn_levelup->SetArea(kLevelUp);
  // The lit face lies at depth 3, between the grey face at 2 and the captions at 4, so switching
  // it changes the colour and leaves the captions alone.
  item.btn_levelupOn =
      &widgets::AddPicture(b, "btn_levelupOn", {0.f, 0.f}, "btn_green", kLevelUp, 3).GetGameObject();

  const glm::vec2 line{kLevelUp.x - 24.f, 34.f};
  // Raised by 18 to leave the foot to the price: the power line reaches down to 18 - 14 - 12 = -8,
  // and the price box starts at -26 + 15 = -11.
  rk::GameObject& up = widgets::PlaceLocal(b, "goLevelUp", 0.f, 18.f);
  item.lb_levelUpText = &widgets::AddText(up, "lb_levelUpText", {0.f, 10.f}, {line.x, 26.f}, 22.f, kWhite, 4);
  item.lb_levelUpPower =
      &widgets::AddText(up, "lb_levelUpPower", {0.f, -14.f}, {line.x, 24.f}, 20.f, kGain, 4);
  item.goLevelUp = &up;

  rk::GameObject& need = widgets::PlaceLocal(b, "goLevelNeed", 0.f, 0.f);
  // The lock keeps clear of the text's box, which a full line fills to its left end.
  widgets::AddPicture(need, "icon_lock", {-70.f, 0.f}, "icon_lock", {36.f, 36.f}, 4);
  // The box spans 20 - 68 = -48 to 88 and the lock ends at -70 + 18 = -52, which leaves 4 units
  // between them.
  item.lb_levelNeedText =
      &widgets::AddText(need, "lb_levelNeedText", {20.f, 0.f}, {136.f, 60.f}, 24.f, kWhite, 4);
  item.goLevelNeed = &need;

  rk::GameObject& learn = widgets::PlaceLocal(b, "goLearn", 0.f, 18.f);
  item.lb_learn = &widgets::AddText(learn, "lb_learn", {0.f, 0.f}, line, 28.f, kWhite, 4);
  item.goLearn = &learn;

  rk::GameObject& max = widgets::PlaceLocal(b, "goLevelMax", 0.f, 0.f);
  widgets::AddText(max, "lb_text", {0.f, 0.f}, line, 36.f, kWhite, 4, "UI_Skill_Max");
  item.goLevelMax = &max;

  // The price is a group of its own because the need and max captions are centred on the button
  // and run into its band.
  rk::GameObject& cost = widgets::PlaceLocal(b, "goCost", 0.f, -26.f);
  item.lb_levelUpCost =
      &widgets::AddText(cost, "lb_levelUpCost", {14.f, 0.f}, {140.f, 30.f}, 26.f, kWhite, 4);
  // Replaces the shrinking that AddText sets up, so a long price keeps its font size.
  item.lb_levelUpCost->SetOverflow(rk::Label::Overflow::ResizeFreely);
  rk::GameObject& coin = widgets::PlaceLocal(cost, "go_coin", -40.f, 0.f);
  widgets::AddPicture(coin, "icon_cost", {-12.f, 0.f}, "icon_coin_s", {30.f, 30.f}, 4);  // left of the marker
  item.go_coin = &coin;
  item.goCost = &cost;
}

// The use button of the buff skills: shining while ready, covered by its cooldown otherwise.
void BuildUse(rk::GameObject& row, ListItemSkill& item) {
  rk::GameObject& b = widgets::PlaceLocal(row, "btn_skill", 76.f, 0.f);
  // The glow is 138 wide and reaches from 7 to 145, under the level-up button's left edge; depth 1
  // keeps it behind both faces.
  item.btn_skill_shine =
      &widgets::AddPicture(b, "btn_skill_shine", {0.f, 0.f}, "fx_glow", kUse + glm::vec2{34.f}, 1)
           .GetGameObject();
  widgets::AddSprite(b, "btn_blue", 2, kUse);
  widgets::AddText(b, "lb_text", {0.f, 0.f}, kUse - glm::vec2{8.f, 64.f}, 26.f, kWhite, 3,
                   "UI_Skill_Use");  // one line
  item.btn_skill = &b.AddComponent<rk::Button>();
  item.btn_skill->SetArea(kUse);
  // Depths 4 and 5 put the cover and its countdown over the face at 2 and the caption at 3.
  rk::GameObject& block = widgets::PlaceLocal(b, "btn_skill_block", 0.f, 0.f);
  widgets::AddSprite(block, "btn_grey", 4, kUse);
  item.lb_cooltime =
      &widgets::AddText(block, "lb_cooltime", {0.f, 0.f}, kUse - glm::vec2{12.f, 20.f}, 28.f, kWhite, 5);
  item.btn_skill_block = &block;
}

void BuildRow(rk::GameObject& row) {
  row.AddComponent<ListItemSkill>([&row](ListItemSkill& item) {
    item.bg = &widgets::AddSprite(row, "img_list_bg01", 0, kListRow - glm::vec2{10.f, 12.f});
    item.icon = &widgets::AddPicture(row, "icon", {-286.f, 14.f}, "pic_hero", {80.f, 84.f}, 1);
    item.lb_level = &widgets::AddText(row, "lb_level", {-286.f, -42.f}, {100.f, 24.f}, 20.f, kInk, 2);
    item.lb_name = &widgets::AddStartText(row, "lb_name", {-224.f, 38.f}, {220.f, 36.f}, 30.f, kInk, 1);
    // Starts at -224 and ends at 8, short of the use button's left edge at 24; a wider box would
    // run under it.
    item.lb_detail =
        &widgets::AddStartText(row, "lb_detail", {-224.f, -14.f}, {232.f, 76.f}, 20.f, kWhite, 1);
    BuildUse(row, item);
    BuildLevelUp(row, item);
  });
}

}  // namespace

SkillListController& AddSkillList(BotUI& bar, rk::GameObject& timers) {
  SkillListController& list = AddListTab<SkillListController>(bar, BotUI::TAB_LIST::SKILL);
  list.rowTemplate = rk::Prefab{"ListItemSkill", &BuildRow};
  list.timerParent = &timers;
  return list;
}

}  // namespace rusket
