/*
 * Builds the object trees for the rebirth sequence: a notice that lists what a rebirth yields, a
 * reward box and a full-screen animation. Each builder makes a hidden root, fills it with pictures
 * and labels, and attaches the controller component last, handing it pointers to the parts it
 * drives. Captions get their text keys here, while the labels for figures are left empty for the
 * controllers. The two boxes share one frame helper; the animation has no frame and carries an
 * animator instead.
 */
#include "scenes/RebirthPopups.h"

#include "core/AnimationEventListener.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/PopupRebirthNotice.h"
#include "events/PopupRebirthReward.h"
#include "events/Rebirth.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

using widgets::AddPicture;
using widgets::AddText;

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kSoftInk{0.55f, 0.40f, 0.26f, 1.f};
constexpr glm::vec4 kBlue{0.05f, 0.43f, 0.66f, 1.f};
constexpr glm::vec4 kRed{0.80f, 0.16f, 0.12f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr auto kLeft = rk::Label::Alignment::Left;
constexpr auto kRight = rk::Label::Alignment::Right;

rk::GameObject& PopupRoot(rk::GameObject& parent, const char* name, int depth, glm::vec2 box,
                          const char* titleKey) {
  rk::GameObject& root = widgets::AddPopupRoot(parent, name, depth);
  AddPicture(root, "spr_box", {0.f, 0.f}, "popup_bg", box, 1);
  // The ribbon hangs from the box's upper edge whatever its height. For the 780 high notice this
  // is 390 - 10 = 380, so the 84 high ribbon reaches 32 above the box.
  const float top = box.y / 2.f - 10.f;
  AddPicture(root, "spr_title", {0.f, top}, "popup_title", {440.f, 84.f}, 2);
  widgets::AddLabel(root, "lb_title", {0.f, top}, {380.f, 60.f}, 36.f, titleKey, 3);
  return root;
}

// One figure of the notice: its caption on the left, the value on the right, an optional share
// in per cent under the value.
rk::Label& Figure(rk::GameObject& root, const char* caption, const char* value, float y, const char* key,
                  glm::vec4 color) {
  rk::Label& c = AddText(root, caption, {-120.f, y}, {300.f, 44.f}, 30.f, kInk, 3, key);
  c.SetAlignment(kLeft);
  // Made without a text key, so it stays empty until the popup writes the figure. This label is
  // the one returned; the caption needs no further handling.
  rk::Label& v = AddText(root, value, {170.f, y}, {200.f, 48.f}, 38.f, color, 3);
  v.SetAlignment(kRight);
  return v;
}

// Uses the same x, width and alignment as the value in Figure, so both end on one right edge. The
// callers place it 40 below its figure, as with 110 and 70.
rk::Label& Share(rk::GameObject& root, const char* name, float y) {
  rk::Label& l = AddText(root, name, {170.f, y}, {200.f, 30.f}, 22.f, kSoftInk, 3);
  l.SetAlignment(kRight);
  return l;
}

// `root` is the row's own group object, not the popup. The panel and icon names repeat in each
// group, so the separate parents keep them apart, and switching a group off takes its panel, icon
// and amount together.
rk::Label& RewardRow(rk::GameObject& root, const char* name, float y, const char* icon) {
  AddPicture(root, "spr_row", {0.f, y}, "panel_light", {460.f, 92.f}, 2);
  AddPicture(root, "spr_icon", {-170.f, y}, icon, {64.f, 64.f}, 3);
  rk::Label& l = AddText(root, name, {40.f, y}, {320.f, 60.f}, 44.f, kInk, 3);
  l.SetAlignment(kRight);
  return l;
}

}  // namespace

PopupRebirthNotice& BuildPopupRebirthNotice(rk::GameObject& parent, int depth) {
  rk::GameObject& root = PopupRoot(parent, "PopupRebirthNotice", depth, {620.f, 780.f}, "UI_Rebirth_Title");
  rk::Button& close = widgets::AddButton(root, "btn_close", {272.f, 350.f}, {68.f, 72.f}, "btn_close", {}, 4);

  AddPicture(root, "spr_hero", {0.f, 225.f}, "character_hero", {112.f, 120.f}, 3);
  rk::Label& skill = Figure(root, "lb_skill", "lb_contract1", 110.f, "UI_Rebirth_SkillPoint", kBlue);
  rk::Label& skillShare = Share(root, "lb_contract1per", 70.f);
  rk::Label& ally = Figure(root, "lb_ally", "lb_contract2", 10.f, "UI_Rebirth_AllyPoint", kBlue);
  rk::Label& allyShare = Share(root, "lb_contract2per", -30.f);
  // Has no share line below it, unlike the two figures above.
  rk::Label& penalty = Figure(root, "lb_penalty", "lb_contract3", -90.f, "UI_Rebirth_Penalty", kRed);

  AddPicture(root, "spr_total", {0.f, -185.f}, "panel_light", {540.f, 96.f}, 2);
  AddPicture(root, "spr_contract", {-225.f, -185.f}, "icon_contract", {56.f, 56.f}, 3);
  rk::Label& caption =
      AddText(root, "lb_total", {-60.f, -185.f}, {260.f, 44.f}, 30.f, kInk, 3, "UI_Rebirth_Total");
  caption.SetAlignment(kLeft);
  rk::Label& total = AddText(root, "lb_contractTotal", {170.f, -185.f}, {200.f, 60.f}, 44.f, kBlue, 3);
  total.SetAlignment(kRight);

  rk::Button& rebirth = widgets::AddButton(root, "btn_rebirth", {0.f, -310.f}, {320.f, 100.f}, "btn_purple",
                                           "UI_Rebirth_Button", 3);
  // AddButton returns the button and not its caption, so the caption is looked up by name. If the
  // child or its label is not found, the button simply keeps its default text colour.
  if (rk::GameObject* text = rebirth.GetGameObject().Find("lb_text"))
    if (auto* l = text->GetComponent<rk::Label>()) l->SetColor(kWhite);

  // Comes last because the fields take the addresses of parts made above. The callback captures
  // local references, so it must run during this call and must not be stored. Note that the
  // lb_contract fields point to the values, not to the captions named lb_skill, lb_ally and
  // lb_penalty.
  return root.AddComponent<PopupRebirthNotice>([&](PopupRebirthNotice& p) {
    p.btn_rebirth = &rebirth;
    p.btn_close = &close;
    p.lb_contract1 = &skill;
    p.lb_contract2 = &ally;
    p.lb_contract3 = &penalty;
    p.lb_contractTotal = &total;
    p.lb_contract1per = &skillShare;
    p.lb_contract2per = &allyShare;
  });
}

PopupRebirthReward& BuildPopupRebirthReward(rk::GameObject& parent, int depth) {
  rk::GameObject& root =
      PopupRoot(parent, "PopupRebirthReward", depth, {600.f, 640.f}, "UI_RebirthReward_Title");
  AddPicture(root, "spr_glow", {0.f, 175.f}, "fx_glow", {260.f, 200.f}, 2).SetColor({1.f, 0.85f, 0.4f, 0.6f});
  AddPicture(root, "spr_hero", {0.f, 180.f}, "character_hero", {100.f, 108.f}, 3);
  // The three groups sit at the popup's origin, and the rows get their heights inside them, 105
  // apart. These heights are fixed: hiding one group leaves a gap and does not move the others up.
  rk::GameObject& contracts = widgets::PlaceLocal(root, "goContract", 0.f, 0.f);
  rk::Label& contract = RewardRow(contracts, "lb_contract_count", 50.f, "icon_contract");
  rk::GameObject& rubies = widgets::PlaceLocal(root, "goRuby", 0.f, 0.f);
  rk::Label& ruby = RewardRow(rubies, "lb_ruby_count", -55.f, "icon_ruby");
  rk::GameObject& coins = widgets::PlaceLocal(root, "goCoin", 0.f, 0.f);
  rk::Label& coin = RewardRow(coins, "lb_coin_count", -160.f, "icon_coin");
  // The only way out pays.
  rk::Button& close =
      widgets::AddButton(root, "btn_close", {0.f, -262.f}, {300.f, 96.f}, "btn_green", "Base_OK", 3);
  if (rk::GameObject* text = close.GetGameObject().Find("lb_text"))
    if (auto* l = text->GetComponent<rk::Label>()) l->SetColor(kWhite);

  return root.AddComponent<PopupRebirthReward>([&](PopupRebirthReward& p) {
    // Here this is the large OK button at the bottom, not a corner button as in the notice.
    p.btn_close = &close;
    p.lb_contract_count = &contract;
    p.lb_ruby_count = &ruby;
    p.lb_coin_count = &coin;
  });
}

Rebirth& BuildRebirthAnimation(rk::GameObject& parent, int depth) {
  // The clip fades the wall in.
  rk::GameObject& root = widgets::AddPopupRoot(parent, "Rebirth", depth, {1.f, 0.97f, 0.88f, 1.f});
  AddPicture(root, "glow", {0.f, 40.f}, "fx_glow", {420.f, 420.f}, 1).SetColor({1.f, 0.8f, 0.35f, 1.f});
  AddPicture(root, "hero", {0.f, 40.f}, "character_hero", {168.f, 180.f}, 2);
  AddText(root, "lb_title", {0.f, -160.f}, {600.f, 90.f}, 72.f, kBlue, 3, "UI_Rebirth_Title");
  rk::Animator& anim = root.AddComponent<rk::Animator>();
  anim.AddClip(Rebirth::kClip);
  // The clip waits until it is played through the pointer handed to Rebirth below.
  anim.playAutomatically = false;
  anim.unscaledTime = true;  // an album page's stopped game time must not hold the rebirth
  AnimationEventListener& events = root.AddComponent<AnimationEventListener>();
  return root.AddComponent<Rebirth>([&](Rebirth& r) {
    r.ani = &anim;
    r.aniEvent = &events;
  });
}

}  // namespace rusket
