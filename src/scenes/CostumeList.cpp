#include "scenes/CostumeList.h"

#include <string_view>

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
#include "scenes/Widgets.h"
#include "ui/TextNotice.h"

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

rk::GameObject& Caption(rk::GameObject& button, const char* name, std::string_view key, float y = 0.f) {
  rk::GameObject& g = widgets::PlaceLocal(button, name, 0.f, y);
  Text(g, "lb_text", {0.f, 0.f}, {kButton.x - 24.f, 36.f}, 30.f, kWhite, 4, key);
  return g;
}

void BuildRow(rk::GameObject& row) {
  ListItemCostume& item = row.AddComponent<ListItemCostume>();
  rk::Sprite& bg = row.AddComponent<rk::Sprite>();
  bg.SetSpriteName("img_list_bg01");
  bg.SetSize(kListRow - glm::vec2{10.f, 12.f});
  item.bg = &bg;
  item.icon = &Picture(row, "icon", {-286.f, 0.f}, "icon_costume01", {}, 1);
  item.icon_select =
      &Picture(row, "icon_select", {-250.f, 36.f}, "icon_check", {40.f, 40.f}, 2).GetGameObject();

  rk::Label& name = Text(row, "lb_name", {-60.f, 36.f}, {340.f, 36.f}, 30.f, kInk, 1);
  name.SetAlignment(kLeft);
  item.lb_name = &name;
  rk::Label& detail = Text(row, "lb_detail", {-60.f, -16.f}, {340.f, 64.f}, 22.f, kInk, 1);
  detail.SetAlignment(kLeft);
  item.lb_detail = &detail;

  // The grey face under the coloured one: the coloured face is the enabled look.
  rk::Button& button = widgets::AddButton(row, "btn_action", {232.f, 0.f}, kButton, "btn_grey", {}, 2);
  rk::GameObject& b = button.GetGameObject();
  item.btn_action = &button;
  item.btn_action_on = &Picture(b, "btn_action_on", {0.f, 0.f}, "btn_blue", kButton, 3).GetGameObject();
  item.goBuy = &Caption(b, "goBuy", rk::EnumName(Defines::CSV::Name_Costume_Buy), 18.f);
  item.goDress = &Caption(b, "goDress", rk::EnumName(Defines::CSV::Name_Costume_Dress));
  item.goUndress = &Caption(b, "goUndress", rk::EnumName(Defines::CSV::Name_Costume_Undress));

  rk::GameObject& cost = widgets::PlaceLocal(b, "goCost", 0.f, -24.f);
  item.spr_cost = &Picture(cost, "spr_cost", {-62.f, 0.f}, "icon_coin_s", {30.f, 30.f}, 4);
  item.lb_cost = &Text(cost, "lb_cost", {14.f, 0.f}, {130.f, 30.f}, 26.f, kWhite, 4);
  item.goCost = &cost;
}

}  // namespace

CostumeListController& AddCostumeList(BotUI& bar, TextNotice& textNotice) {
  CostumeListController& list = AddListTab<CostumeListController>(bar, BotUI::TAB_LIST::COSTUME);
  list.rowTemplate = rk::Prefab{"ListItemCostume", &BuildRow};
  // The costume's effect is announced as it is put on.
  rk::Weak<TextNotice> notice = &textNotice;
  EventManager::AddListener(ListItemCostume::EVENT::DRESS, &list, [notice](ListItemCostume* row) {
    if (TextNotice* n = notice.Get(); n && row && row->baseData) n->SetText2(row->baseData->detailKey);
  });
  return list;
}

}  // namespace rusket
