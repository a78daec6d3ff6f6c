/*
 * Lays out the building list's rows and the popup that shows a drawn building. BuildRow is handed
 * to the list controller as a template, and each row it fills ends with a ListItemBuild that holds
 * pointers to the widgets just made. The popup is assembled the same way, widgets first and the
 * component last, so that its fields are set while it is being added. The texts left empty here
 * are for those components to fill.
 */
#include "scenes/BuildList.h"

#include <string_view>

#include "buildings/BuildListController.h"
#include "buildings/ListItemBuild.h"
#include "buildings/PopupBuildGet.h"
#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "scenes/BottomBar.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kSoft{0.45f, 0.3f, 0.15f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kGold{0.75f, 0.5f, 0.f, 1.f};
// Centred at x 232, a button of this width runs from 134 to 330. That clears the texts, which end
// at 126, and stays inside the row's face, which ends at 345.
constexpr glm::vec2 kButton{196.f, 100.f};

// A button face with its caption and a price line (currency icon and number) at its foot.
rk::Button& PriceButton(rk::GameObject& row, const char* name, const char* face, std::string_view caption,
                        rk::Sprite*& costIcon, rk::Label*& cost) {
  // Besides returning the button, the function points costIcon and cost at the price widgets it
  // creates, because the row component needs all three.
  rk::GameObject& b = widgets::PlaceLocal(row, name, 232.f, 0.f);
  rk::Sprite& sprite = b.AddComponent<rk::Sprite>();
  sprite.SetSpriteName(face);
  sprite.SetSize(kButton);
  sprite.SetDepth(2);
  rk::Button& button = b.AddComponent<rk::Button>();
  widgets::AddText(b, "lb_text", {0.f, 18.f}, {kButton.x - 24.f, 34.f}, 30.f, kWhite, 4, caption);
  costIcon = &widgets::AddPicture(b, "spr_cost", {-36.f, -24.f}, "icon_contract", {30.f, 30.f}, 4);
  cost = &widgets::AddStartText(b, "lb_cost", {-16.f, -24.f}, {100.f, 30.f}, 26.f, kWhite, 4);
  cost->SetAlignment(rk::Label::Alignment::Left);  // stays beside its icon
  return button;
}

// The face is 10 by 12 smaller than the grid cell, 690 by 128, so neighbouring rows show a gap
// although the grid packs cells edge to edge.
void BuildRow(rk::GameObject& row) {
  rk::Sprite& bg = row.AddComponent<rk::Sprite>();
  bg.SetSpriteName("img_list_bg01");
  bg.SetSize(kListRow - glm::vec2{10.f, 12.f});
  rk::Sprite& icon = widgets::AddPicture(row, "icon", {-286.f, 0.f}, "icon_build01", {96.f, 100.f}, 1);
  rk::Label& name = widgets::AddStartText(row, "lb_name", {-224.f, 38.f}, {350.f, 36.f}, 30.f, kInk, 1);
  rk::Label& detail = widgets::AddStartText(row, "lb_detail", {-224.f, 0.f}, {350.f, 30.f}, 22.f, kSoft, 1);
  // The coin line has its own holder so that icon and number can be switched together. Inside it
  // the number starts at 34 and is 316 wide, ending at 350 like the name and detail above.
  rk::GameObject& coin = widgets::PlaceLocal(row, "goCoin", -224.f, -38.f);
  widgets::AddPicture(coin, "icon_coin", {14.f, 0.f}, "icon_coin_s", {28.f, 30.f}, 1);
  rk::Label& coinPower =
      widgets::AddStartText(coin, "lb_coinPower", {34.f, 0.f}, {316.f, 28.f}, 22.f, kGold, 1);
  coinPower.SetAlignment(rk::Label::Alignment::Left);  // stays beside its icon

  // The buy and sell holders share one position, so their buttons cover the same spot. Each holder
  // carries its whole button with caption and price, which lets ListItemBuild swap them by
  // activating one object and not the other.
  rk::GameObject& buy = widgets::PlaceLocal(row, "goBuy", 0.f, 0.f);
  rk::Sprite* buyIcon = nullptr;
  rk::Label* buyCost = nullptr;
  rk::Button& btnBuy =
      PriceButton(buy, "btnBuy", "btn_green", rk::EnumName(Defines::CSV::Game_Buy_Button), buyIcon, buyCost);
  rk::GameObject& sell = widgets::PlaceLocal(row, "goSell", 0.f, 0.f);
  rk::Sprite* sellIcon = nullptr;
  rk::Label* sellCost = nullptr;
  rk::Button& btnSell = PriceButton(sell, "btnSell", "btn_orange", "UI_Build_Sell", sellIcon, sellCost);

  // Added last, since the lambda needs the address of every widget above. Those pointers refer to
  // children of this same row.
  row.AddComponent<ListItemBuild>([&](ListItemBuild& item) {
    item.bg = &bg;
    item.icon = &icon;
    item.lb_name = &name;
    item.lb_detail = &detail;
    item.lb_coinPower = &coinPower;
    item.goCoin = &coin;
    item.btnBuy = &btnBuy;
    item.spr_buy_cost = buyIcon;
    item.lb_buy_cost = buyCost;
    item.goBuy = &buy;
    item.btnSell = &btnSell;
    item.spr_sell_cost = sellIcon;
    item.lb_sell_cost = sellCost;
    item.goSell = &sell;
  });
}

}  // namespace

// The wiring lambda sets the template, the clocks' parent and the popup before the controller
// wakes. The popup may be null here: BuildGameScene passes null and fills popupBuildGet in once
// the popup exists.
BuildListController& AddBuildList(BotUI& bar, rk::GameObject& timers, PopupBuildGet* popup) {
  return AddListTab<BuildListController>(bar, BotUI::TAB_LIST::BUILD, [&](BuildListController& list) {
    list.rowTemplate = rk::Prefab{"ListItemBuild", &BuildRow};
    list.timerParent = &timers;
    list.popupBuildGet = popup;
  });
}

PopupBuildGet& BuildPopupBuildGet(rk::GameObject& parent, int depth) {
  using widgets::AddSprite;
  using widgets::PlaceLocal;
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupBuildGet", depth);
  AddSprite(PlaceLocal(root, "spr_box", 0.f, 0.f), "popup_bg", 1, {560.f, 560.f});
  // The title is centred 270 up while the box ends at 280, so its 84 pixels straddle the top edge,
  // from 228 to 312.
  AddSprite(PlaceLocal(root, "spr_title", 0.f, 270.f), "popup_title", 2, {440.f, 84.f});
  widgets::AddLabel(root, "lb_title", {0.f, 270.f}, {380.f, 60.f}, 34.f, "Tooltip_Tab_Build", 3);
  rk::Button& close = widgets::AddButton(root, "btn_close", {240.f, 250.f}, {68.f, 72.f}, "btn_close", {}, 3);
  // The glow shares the icon's centre one depth below it, and its alpha of 0.6 lets the box show
  // through.
  AddSprite(PlaceLocal(root, "spr_glow", 0.f, 60.f), "fx_glow", 2, {320.f, 280.f})
      .SetColor({1.f, 0.9f, 0.5f, 0.6f});
  rk::Sprite& icon = AddSprite(PlaceLocal(root, "icon", 0.f, 60.f), "img_building001", 3);
  // Name and level start with no text, and the picture above is a placeholder until PopupBuildGet
  // sets the drawn building.
  rk::Label& name = widgets::AddLabel(root, "lb_name", {0.f, -120.f}, {480.f, 56.f}, 40.f, {}, 3);
  name.SetColor(kInk);
  rk::Label& level = widgets::AddLabel(root, "lb_level", {0.f, -178.f}, {300.f, 44.f}, 32.f, {}, 3);
  level.SetColor({0.3f, 0.6f, 0.f, 1.f});
  return root.AddComponent<PopupBuildGet>([&](PopupBuildGet& popup) {
    popup.btn_close = &close;
    popup.icon = &icon;
    popup.lb_name = &name;
    popup.lb_level = &level;
  });
}

}  // namespace rusket
