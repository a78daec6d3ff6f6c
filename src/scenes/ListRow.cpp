/*
 * Assembles the shared body of a list row and hands back pointers to its parts, so that each list
 * can bind them to its own row component. The cover, the price group and the captions from
 * AddRowCaption are all children of the one button and move with it.
 */
#include "scenes/ListRow.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/BottomBar.h"
#include "scenes/Widgets.h"

namespace rusket::widgets {

namespace {

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec2 kButton{196.f, 100.f};

}  // namespace

ListRowParts BuildListRow(rk::GameObject& row, const char* icon, const char* face, const char* coverName,
                          const char* coverSprite) {
  ListRowParts p;
  p.bg = &row.AddComponent<rk::Sprite>();
  p.bg->SetSpriteName("img_list_bg01");
  // Leaves a 10 by 12 margin inside the cell, which separates neighbouring rows.
  p.bg->SetSize(kListRow - glm::vec2{10.f, 12.f});
  p.icon = &AddPicture(row, "icon", {-286.f, 0.f}, icon, {}, 1);
  p.mark = &AddPicture(row, "icon_select", {-250.f, 36.f}, "icon_check", {40.f, 40.f}, 2).GetGameObject();
  p.name = &AddText(row, "lb_name", {-60.f, 36.f}, {340.f, 36.f}, 30.f, kInk, 1);
  p.name->SetAlignment(rk::Label::Alignment::Start);
  p.detail = &AddText(row, "lb_detail", {-60.f, -16.f}, {340.f, 64.f}, 22.f, kInk, 1);
  p.detail->SetAlignment(rk::Label::Alignment::Start);

  p.button = &AddButton(row, "btn_action", {232.f, 0.f}, kButton, face, {}, 2);
  rk::GameObject& b = p.button->GetGameObject();
  // The cover has the button's size and sits at depth 3, above the face at 2 and below the price
  // and captions at 4, so those stay readable over either face.
  p.cover = &AddPicture(b, coverName, {0.f, 0.f}, coverSprite, kButton, 3).GetGameObject();
  p.cost = &PlaceLocal(b, "goCost", 0.f, -24.f);
  p.costIcon = &AddPicture(*p.cost, "spr_cost", {-62.f, 0.f}, "icon_coin_s", {30.f, 30.f}, 4);
  p.costLabel = &AddText(*p.cost, "lb_cost", {14.f, 0.f}, {130.f, 30.f}, 26.f, kWhite, 4);
  return p;
}

rk::GameObject& AddRowCaption(rk::Button& button, const char* name, std::string_view key, float y) {
  rk::GameObject& g = PlaceLocal(button.GetGameObject(), name, 0.f, y);
  AddText(g, "lb_text", {0.f, 0.f}, {kButton.x - 24.f, 36.f}, 30.f, kWhite, 4, key);
  return g;
}

}  // namespace rusket::widgets
