#include "scenes/FieldList.h"

#include <string_view>

#include "buildings/FieldListController.h"
#include "buildings/ListItemField.h"
#include "core/Defines.h"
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
constexpr glm::vec2 kButton{196.f, 100.f};
constexpr auto kLeft = rk::Label::Alignment::Left;

rk::Sprite& Picture(rk::GameObject& parent, const char* name, glm::vec2 at, const char* sprite,
                    glm::vec2 size, int depth) {
  return widgets::AddSprite(widgets::PlaceLocal(parent, name, at.x, at.y), sprite, depth, size);
}

rk::Label& Text(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float font,
                glm::vec4 color, int depth, std::string_view key = {}) {
  rk::Label& l = widgets::AddLabel(parent, name, at, size, font, key, depth);
  l.SetColor(color);
  return l;
}

// A caption group on the button, shown in one state.
rk::GameObject& Caption(rk::GameObject& button, const char* name, std::string_view key, float y = 0.f) {
  rk::GameObject& g = widgets::PlaceLocal(button, name, 0.f, y);
  Text(g, "lb_text", {0.f, 0.f}, {kButton.x - 24.f, 36.f}, 30.f, kWhite, 4, key);
  return g;
}

void BuildRow(rk::GameObject& row) {
  ListItemField& item = row.AddComponent<ListItemField>();
  rk::Sprite& bg = row.AddComponent<rk::Sprite>();
  bg.SetSpriteName("img_list_bg01");
  bg.SetSize(kListRow - glm::vec2{10.f, 12.f});
  item.bg = &bg;
  item.icon = &Picture(row, "icon", {-286.f, 0.f}, "icon_map01_lock", {}, 1);
  rk::Sprite& mark = Picture(row, "icon_select", {-250.f, 36.f}, "icon_check", {40.f, 40.f}, 2);
  item.icon_select = &mark.GetGameObject();

  rk::Label& name = Text(row, "lb_name", {-60.f, 36.f}, {340.f, 36.f}, 30.f, kInk, 1);
  name.SetAlignment(kLeft);
  item.lb_name = &name;
  rk::Label& detail = Text(row, "lb_detail", {-60.f, -16.f}, {340.f, 64.f}, 22.f, kInk, 1);
  detail.SetAlignment(kLeft);
  item.lb_detail = &detail;

  rk::Button& button = widgets::AddButton(row, "btn_action", {232.f, 0.f}, kButton, "btn_green", {}, 2);
  rk::GameObject& b = button.GetGameObject();
  item.btn_action = &button;
  item.btn_disable = &Picture(b, "btn_disable", {0.f, 0.f}, "btn_grey", kButton, 3).GetGameObject();
  item.goTicket = &Caption(b, "goTicket", "UI_Field_Ticket", 18.f);
  item.goHere = &Caption(b, "goHere", "UI_Field_Here");
  item.goMove = &Caption(b, "goMove", "UI_Field_Move");
  item.goLock = &Caption(b, "goLock", rk::EnumName(Defines::CSV::Name_Map_Lock));

  rk::GameObject& cost = widgets::PlaceLocal(b, "goCost", 0.f, -24.f);
  item.spr_cost = &Picture(cost, "spr_cost", {-62.f, 0.f}, "icon_coin_s", {30.f, 30.f}, 4);
  item.lb_cost = &Text(cost, "lb_cost", {14.f, 0.f}, {130.f, 30.f}, 26.f, kWhite, 4);
  item.goCost = &cost;
}

}  // namespace

FieldListController& AddFieldList(BotUI& bar) {
  FieldListController& list = AddListTab<FieldListController>(bar, BotUI::TAB_LIST::FIELD);
  list.rowTemplate = rk::Prefab{"ListItemField", &BuildRow};
  return list;
}

}  // namespace rusket
