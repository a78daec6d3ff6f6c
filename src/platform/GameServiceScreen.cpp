/*
 * Builds a popup list from ready-made rows in one pass and keeps no state of its own. Open
 * replaces any screen of the same name, lays out the frame, then the rows from top to bottom, and
 * last hooks up closing. The returned object belongs to the engine and is gone once the player
 * closes it, so callers should not keep a plain reference.
 */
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

constexpr float kRowHeight = 48.f;
constexpr float kTop = 420.f;
constexpr float kBottom = -540.f;
constexpr float kRowWidth = 580.f;
constexpr glm::vec4 kText{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kReached{0.18f, 0.49f, 0.16f, 1.f};
constexpr glm::vec4 kOpen{0.55f, 0.48f, 0.42f, 1.f};
constexpr glm::vec4 kStripe{0.48f, 0.29f, 0.16f, 0.08f};

}  // namespace

rk::GameObject& GameServiceScreen::Open(rk::Engine& engine, const std::string& titleKey,
                                        const std::vector<Row>& rows) {
  if (rk::GameObject* old = engine.Find(kName)) old->Destroy();
  rk::GameObject& root = engine.CreateObject(kName);
  // Just above an open ad (kNotice - 2) and just below kNotice.
  root.AddComponent<rk::Panel>().SetDepth(layers::kNotice - 1);
  overlay::AddWall(root, {0.f, 0.f, 0.f, 0.7f});
  rk::Sprite& box = root.AddChild("spr_box").AddComponent<rk::Sprite>();
  box.SetSpriteName("popup_bg");
  box.SetSize({640.f, 1140.f});
  box.SetDepth(1);
  rk::GameObject& banner = root.AddChild("spr_title");
  banner.SetLocalPosition({0.f, 540.f, 0.f});
  rk::Sprite& ribbon = banner.AddComponent<rk::Sprite>();
  ribbon.SetSpriteName("popup_title");
  ribbon.SetSize({440.f, 84.f});
  ribbon.SetDepth(2);
  overlay::AddLabel(root, "lb_title", {0.f, 542.f}, {380.f, 60.f}, 38.f, titleKey, 3);

  rk::GameObject& list = root.AddChild("rows");
  // Rows that do not fit the box are left out rather than drawn over its edge.
  const std::size_t fit = static_cast<std::size_t>((kTop - kBottom) / kRowHeight);
  // The box has room for (420 + 540) / 48 = 20 rows; the last, i = 19, sits at y = 420 - 912 =
  // -492. Changing kTop, kBottom or kRowHeight changes the limit with it.
  for (std::size_t i = 0; i < std::min(rows.size(), fit); ++i) {
    const Row& r = rows[i];
    rk::GameObject& row = list.AddChild("row_" + std::to_string(i));
    row.SetLocalPosition({0.f, kTop - kRowHeight * static_cast<float>(i), 0.f});
    // Even rows get a stripe, 4 units lower than the row so that a gap stays between neighbours.
    // Depth 2 puts it over the box (1) and under icon and text (3).
    if (i % 2 == 0) {
      rk::Sprite& stripe = row.AddChild("spr_stripe").AddComponent<rk::Sprite>();
      stripe.SetSize({kRowWidth, kRowHeight - 4.f});
      stripe.SetColor(kStripe);
      stripe.SetDepth(2);
    }
    if (!r.icon.empty()) {
      rk::GameObject& icon = row.AddChild("spr_icon");
      // Centre at x = -290 + 26 = -264. The name label keeps its place without an icon, so names
      // line up in all rows.
      icon.SetLocalPosition({-kRowWidth / 2.f + 26.f, 0.f, 0.f});
      rk::Sprite& s = icon.AddComponent<rk::Sprite>();
      s.SetSpriteName(r.icon);
      s.SetSize({34.f, 34.f});
      s.SetDepth(3);
    }
    rk::Label& name = overlay::AddLabel(row, "lb_name", {-40.f, 0.f}, {380.f, 40.f}, 26.f, r.titleKey, 3);
    name.SetAlignment(rk::Label::Alignment::Left);
    name.SetColor(kText);
    rk::Label& value = overlay::AddLabel(row, "lb_value", {200.f, 0.f}, {160.f, 40.f}, 26.f, {}, 3);
    value.SetAlignment(rk::Label::Alignment::Right);
    value.SetColor(r.reached ? kReached : kOpen);
    Defines::LocalizeLabel(&value, r.value);
  }
  rk::Button& close = overlay::AddButton(root, "btn_close", {288.f, 548.f}, {68.f, 72.f}, "btn_close", {}, 4);
  rk::Weak<rk::GameObject> self(&root);
  // Shared by the button and the back key; the weak reference makes it do nothing once the screen
  // is gone.
  const auto destroy = [self] {
    if (rk::GameObject* o = self.Get()) o->Destroy();
  };
  close.AddOnClick(destroy);
  OverlayBackKey::Of(engine).Add(root, destroy);
  return root;
}

}  // namespace rusket
