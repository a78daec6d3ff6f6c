#pragma once
// The parts every shop-like list row has (the field and costume lists): a background, a picture
// with a selection mark, a name and a detail, and one button on the right with a cover (its other
// face) and a price group at its foot. Each list adds its state captions and binds the parts.

#include <string_view>

namespace rk {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket::widgets {

struct ListRowParts {
  rk::Sprite* bg = nullptr;
  rk::Sprite* icon = nullptr;
  rk::GameObject* mark = nullptr;  // "icon_select"
  rk::Label* name = nullptr;
  rk::Label* detail = nullptr;
  rk::Button* button = nullptr;     // "btn_action", drawn with `face`
  rk::GameObject* cover = nullptr;  // named `coverName`, drawn with `coverSprite` over the face
  rk::GameObject* cost = nullptr;   // "goCost" with "spr_cost" and "lb_cost"
  rk::Sprite* costIcon = nullptr;
  rk::Label* costLabel = nullptr;
};

/// Hands the parts to a row component that names them as the shop-like rows do; the cover,
/// whose name differs from list to list, stays with the caller.
template <class Row>
void BindListRow(Row& item, const ListRowParts& p) {
  item.bg = p.bg;
  item.icon = p.icon;
  item.icon_select = p.mark;
  item.lb_name = p.name;
  item.lb_detail = p.detail;
  item.btn_action = p.button;
  item.goCost = p.cost;
  item.spr_cost = p.costIcon;
  item.lb_cost = p.costLabel;
}

/// Fills `row` (a cell of the bar's list grid) with the parts.
ListRowParts BuildListRow(rk::GameObject& row, const char* icon, const char* face, const char* coverName,
                          const char* coverSprite);
/// A white caption group `name` on the row's button, shown in one state.
rk::GameObject& AddRowCaption(rk::Button& button, const char* name, std::string_view key, float y = 0.f);

}  // namespace rusket::widgets
