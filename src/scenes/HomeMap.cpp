/*
 * Builds the home view as one object tree: the background, a grid of building places, the name
 * menu and an effect layer. BuildHomeMap drives it, and BuildPlace returns each BuildObject with
 * its parts already bound. The controller receives those places in ID order, while the effect
 * manager is pointed at the new layer. Depths grow from the empty lots through the buildings and
 * coins to the menu.
 */
#include "scenes/HomeMap.h"

#include <string>

#include "buildings/BuildController.h"
#include "buildings/BuildObject.h"
#include "buildings/MenuBuild.h"
#include "core/AnimationEventListener.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "scenes/Widgets.h"
#include "ui/EffectManager.h"
#include "ui/Layers.h"

namespace rusket {

namespace {

using widgets::AddSprite;
using widgets::PlaceDesign;
using widgets::PlaceLocal;

constexpr int kPlaces = 16;
constexpr int kColumns = 4;
constexpr float kFirstRowY = 328.f;  // design y of the top row
constexpr float kRowStep = 97.f;
constexpr float kColumnStep = 172.f;
constexpr float kBuildingScale = 0.7f;  // the pictures are drawn at 150 px
// Depths inside the home panel.
constexpr int kLotDepth = 1;
// Rows 0 to 3 take depths 2 to 5. The sum has to stay below kCoinDepth, or a building in a low row
// would reach the depth of the coins.
constexpr int kBuildingDepth = 2;  // + the row, so lower rows draw in front
constexpr int kCoinDepth = 10;
constexpr int kMenuDepth = 12;

BuildObject& BuildPlace(rk::GameObject& map, int ID) {
  // IDs start at 1 while the grid counts from 0. ID 6 gives index 5, row 1, column 1, so x = 360 -
  // 86 + 26 = 300 and y = 328 + 97 = 425.
  const int index = ID - 1;
  const int row = index / kColumns;
  const int column = index % kColumns;
  // Odd rows sit half a step to the right, as in a town seen from above.
  const float x = 360.f + (static_cast<float>(column) - 1.5f) * kColumnStep + (row % 2 == 1 ? 26.f : -26.f);
  const float y = kFirstRowY + static_cast<float>(row) * kRowStep;
  rk::GameObject& place = PlaceDesign(map, Format("BuildObject{0:D2}", ID), x, y);

  // The lot hangs on the place itself, beside "goBuild", so it keeps its full size and can be
  // switched separately from the building.
  rk::GameObject& lot = PlaceLocal(place, "go_ready", 0.f, -30.f);
  AddSprite(lot, "lot_empty", kLotDepth, {104.f, 60.f});

  rk::GameObject& own = PlaceLocal(place, "goBuild", 0.f, 0.f);
  // Scales everything under "goBuild", the coin included: its offset of 46, 62 comes out as about
  // 32, 43 on the map.
  own.SetLocalScale({kBuildingScale, kBuildingScale, 1.f});
  rk::GameObject& body = PlaceLocal(own, "btn_build", 0.f, 0.f);
  rk::Sprite& picture = AddSprite(body, Format("build{0:D2}", ID), kBuildingDepth + row);
  rk::Button& button = body.AddComponent<rk::Button>();
  rk::Animator& anim = body.AddComponent<rk::Animator>();
  anim.AddClip("BuildTouch");
  anim.AddClip("BuildIn");
  anim.playAutomatically = false;
  AnimationEventListener& events = body.AddComponent<AnimationEventListener>();
  rk::GameObject& coin = PlaceLocal(own, "go_coin", 46.f, 62.f);
  AddSprite(coin, "icon_coin", kCoinDepth, {64.f, 68.f});

  return place.AddComponent<BuildObject>([&](BuildObject& o) {
    o.goBuild = &own;
    o.spr_build = &picture;
    o.anim = &anim;
    o.animEvent = &events;
    o.btn_build = &button;
    o.go_coin = &coin;
    o.go_ready = &lot;
  });
}

MenuBuild& BuildMenu(rk::GameObject& home) {
  rk::GameObject& menu = PlaceDesign(home, "MenuBuild", 360.f, 236.f);
  rk::GameObject& plate = PlaceLocal(menu, "input", 0.f, 0.f);
  AddSprite(plate, "home_plate", kMenuDepth, {360.f, 64.f});
  rk::TextInput& input = plate.AddComponent<rk::TextInput>();
  rk::Label& name =
      widgets::AddLabel(plate, "lb_homeName", {-16.f, 0.f}, {270.f, 44.f}, 32.f, {}, kMenuDepth + 1);
  name.SetColor({0.31f, 0.18f, 0.09f, 1.f});
  name.SetWrap(false);  // a long name gets smaller, never two lines
  input.SetLabel(&name);
  input.SetCaret(&AddSprite(PlaceLocal(plate, "caret", 0.f, 0.f), "ui_caret", kMenuDepth + 2, {3.f, 30.f}));
  AddSprite(PlaceLocal(plate, "icon_edit", 152.f, 0.f), "icon_edit", kMenuDepth + 1, {36.f, 36.f});
  return menu.AddComponent<MenuBuild>([&](MenuBuild& m) {
    m.lb_homeName = &name;
    m.input = &input;
  });
}

}  // namespace

BuildController& BuildHomeMap(rk::GameObject& home, EffectManager& effects) {
  home.AddComponent<rk::Panel>().SetDepth(layers::kHome);
  AddSprite(PlaceDesign(home, "tex_home", 360.f, 390.f), "home_map", 0, {720.f, 580.f});
  rk::GameObject& map = home.AddChild("BuildController");
  std::vector<rk::Weak<BuildObject>> places;
  // Places are appended in ID order, so list index i holds building i + 1.
  for (int ID = 1; ID <= kPlaces; ++ID) places.emplace_back(&BuildPlace(map, ID));
  BuildMenu(home);
  rk::GameObject& layer = home.AddChild("goEffect");
  layer.AddComponent<rk::Panel>().SetDepth(layers::kEffects);
  // Home effects are parented here, in a panel of their own, which gives them a depth independent
  // of the map's.
  effects.parentHome = &layer;
  return map.AddComponent<BuildController>([&](BuildController& c) { c.buildList = std::move(places); });
}

}  // namespace rusket
