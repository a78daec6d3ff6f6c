#include "platform/GameServiceScreen.h"

#include <algorithm>

#include "core/Defines.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "platform/OverlayBackKey.h"
#include "platform/OverlayWidgets.h"
#include "ui/Layers.h"

namespace rusket {

namespace {
constexpr float kRowHeight = 46.f;
constexpr float kTop = 420.f;
}  // namespace

rk::GameObject& GameServiceScreen::Open(rk::Engine& engine, const std::string& titleKey,
                                        const std::vector<Row>& rows) {
  if (rk::GameObject* old = engine.Find(kName)) old->Destroy();
  rk::GameObject& root = engine.CreateObject(kName);
  root.AddComponent<rk::Panel>().SetDepth(layers::kNotice - 1);
  overlay::AddWall(root, {0.f, 0.f, 0.f, 0.7f});
  rk::Sprite& box = root.AddChild("spr_box").AddComponent<rk::Sprite>();
  box.SetSpriteName("popup_bg");
  box.SetSize({640.f, 1100.f});
  box.SetDepth(1);
  overlay::AddLabel(root, "lb_title", {0.f, 500.f}, {520.f, 70.f}, 40.f, titleKey, 2);

  rk::GameObject& list = root.AddChild("rows");
  // Rows that do not fit the box are left out rather than drawn over its edge.
  const std::size_t fit = static_cast<std::size_t>((kTop + 500.f) / kRowHeight);
  for (std::size_t i = 0; i < std::min(rows.size(), fit); ++i) {
    rk::GameObject& row = list.AddChild("row_" + std::to_string(i));
    row.SetLocalPosition({0.f, kTop - kRowHeight * static_cast<float>(i), 0.f});
    rk::Label& name =
        overlay::AddLabel(row, "lb_name", {-90.f, 0.f}, {380.f, 40.f}, 26.f, rows[i].titleKey, 2);
    name.SetAlignment(rk::Label::Alignment::Left);
    rk::Label& value = overlay::AddLabel(row, "lb_value", {200.f, 0.f}, {180.f, 40.f}, 26.f, {}, 2);
    value.SetAlignment(rk::Label::Alignment::Right);
    Defines::LocalizeLabel(&value, rows[i].value);
  }
  rk::Button& close = overlay::AddButton(root, "btn_close", {280.f, 510.f}, {68.f, 72.f}, "btn_close", {}, 3);
  rk::Weak<rk::GameObject> self(&root);
  const auto destroy = [self] {
    if (rk::GameObject* o = self.Get()) o->Destroy();
  };
  close.AddOnClick(destroy);
  OverlayBackKey::Of(engine).Add(root, destroy);
  return root;
}

}  // namespace rusket
