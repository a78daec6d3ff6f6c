/*
 * Builds the store tab's list. AddStoreList puts the controller on the bar's store panel and sets
 * BuildRow as its row template. BuildRow creates the widgets of one row first and then hands their
 * addresses to ListItemStore, which is how the item reaches them without looking them up by name.
 */
#include "scenes/StoreList.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/ListItemStore.h"
#include "platform/StoreListController.h"
#include "scenes/BottomBar.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

using widgets::AddPicture;
using widgets::AddText;

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kDetail{0.71f, 0.46f, 0.17f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec2 kButton{196.f, 100.f};
constexpr auto kStart = rk::Label::Alignment::Start;

void BuildRow(rk::GameObject& row) {
  rk::Sprite& bg = row.AddComponent<rk::Sprite>();
  bg.SetSpriteName("img_list_bg01");
  bg.SetSize(kListRow - glm::vec2{10.f, 12.f});
  // The empty size keeps the picture at its natural size.
  rk::Sprite& icon = AddPicture(row, "icon", {-286.f, 0.f}, "pic_shop_ruby", {}, 1);

  // AddText centres its box on the position, so this one spans -230 to 110 and stays 24 units
  // clear of the button, whose left edge is at 232 - 98 = 134.
  rk::Label& name = AddText(row, "lb_name", {-60.f, 34.f}, {340.f, 40.f}, 30.f, kInk, 1);
  name.SetAlignment(kStart);
  rk::Label& detail = AddText(row, "lb_detail", {-60.f, -10.f}, {340.f, 40.f}, 22.f, kDetail, 1);
  detail.SetAlignment(kStart);
  rk::Label& noAds = AddText(row, "lb_noAds", {-60.f, -40.f}, {340.f, 32.f}, 22.f, kWhite, 1);
  noAds.SetAlignment(kStart);

  // The grey face under the lit one: the lit face is the enabled look.
  rk::Button& buy = widgets::AddButton(row, "btn_buy", {232.f, 0.f}, kButton, "btn_grey", {}, 2);
  rk::GameObject& b = buy.GetGameObject();
  // Sits at depth 3, over the grey face and under the price at 4, so the price stays readable when
  // this face is hidden.
  rk::GameObject& lit = AddPicture(b, "btn_buy_on", {0.f, 0.f}, "btn_green", kButton, 3).GetGameObject();
  rk::Sprite& currency = AddPicture(b, "spr_cost", {-62.f, 0.f}, "icon_ruby", {34.f, 34.f}, 4);
  rk::Label& cost = AddText(b, "lb_cost", {10.f, 0.f}, {150.f, 40.f}, 30.f, kWhite, 4);

  row.AddComponent<ListItemStore>([&](ListItemStore& item) {
    item.bg = &bg;
    item.lb_name = &name;
    item.lb_detail = &detail;
    item.lb_noAds = &noAds;
    item.spr_cost = &currency;
    item.lb_cost = &cost;
    item.icon = &icon;
    item.btn_buy = &buy;
    item.btn_buy_on = &lit;
  });
}

}  // namespace

StoreListController& AddStoreList(BotUI& bar) {
  StoreListController& list = AddListTab<StoreListController>(bar, BotUI::TAB_LIST::STORE);
  list.rowTemplate = rk::Prefab{"ListItemStore", &BuildRow};
  return list;
}

}  // namespace rusket
