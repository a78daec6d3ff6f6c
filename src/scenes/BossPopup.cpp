/*
 * Builds the boss battle popup: a root with a dark wall, a battle screen run by BossManager, and
 * the win and defeat displays above it. BuildPopupBoss makes the screen first, and BuildScreen
 * fills the manager's fields from inside its AddComponent callback; PopupBoss is added afterwards
 * and is given the finished manager. Panels are stacked by depth: root at depth, screen at depth +
 * 1, results at depth + 3. Both the root and the screen are left inactive, so showing the battle
 * takes activating the two of them.
 */
#include "scenes/BossPopup.h"

#include "core/AnimationEventListener.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "events/BossManager.h"
#include "events/PopupBoss.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kGold{1.f, 0.86f, 0.3f, 1.f};
// Size of both the field picture and the tap area over it, so a tap counts on the whole picture
// and not beside it.
constexpr glm::vec2 kPicture{640.f, 560.f};
constexpr float kPictureY = 190.f;
constexpr glm::vec2 kBar{560.f, 36.f};

// Makes a gauge that takes up two depths, the background at `depth` and the fill at `depth + 1`; a
// label on top needs at least `depth + 2`. The callers pass 2 and put their labels at 4.
rk::ProgressBar& Bar(rk::GameObject& parent, const char* name, float y, const char* fill, int depth) {
  rk::GameObject& o = widgets::PlaceLocal(parent, name, 0.f, y);
  widgets::AddSprite(o, "gauge_bg", depth, kBar);
  rk::Sprite& fg = widgets::AddPicture(o, "fg", {0.f, 0.f}, fill, kBar - glm::vec2{6.f, 6.f}, depth + 1);
  fg.SetFillMode(rk::Sprite::FillMode::Horizontal);
  rk::ProgressBar& bar = o.AddComponent<rk::ProgressBar>();
  // The width at a full bar, 560 - 6 = 554, the same as the fill sprite's own width; the two have
  // to change together.
  bar.SetForeground(&fg, kBar.x - 6.f);
  return bar;
}

// A result display over the picture: its caption and a clip whose end event settles the battle.
rk::GameObject& Result(rk::GameObject& parent, const char* name, std::string_view key, glm::vec4 color,
                       const char* clip, rk::Required<AnimationEventListener>& events, int depth) {
  rk::GameObject& o = widgets::PlaceLocal(parent, name, 0.f, kPictureY);
  widgets::AddSprite(o, "panel_dark", depth, {520.f, 150.f});
  widgets::AddText(o, "lb_text", {0.f, 0.f}, {480.f, 110.f}, 72.f, color, depth + 1, key);
  o.AddComponent<rk::Animator>().AddClip(clip);
  // `events` is the manager's own field, passed by reference, so this assignment wires
  // successEvent or failEvent directly. The listener shares its object with the animator that has
  // the clip.
  events = &o.AddComponent<AnimationEventListener>();
  // Hidden until the battle is decided; both results lie on the same spot, so only one of them
  // should be shown at a time.
  o.SetActive(false);
  return o;
}

// `depth` is the depth of the screen's own panel and is used only to place the results panel. The
// small numbers passed to the widgets order them within their panel.
void BuildScreen(rk::GameObject& screen, BossManager& m, int depth) {
  widgets::AddSprite(screen, "popup_bg", 0, {680.f, 1120.f});
  rk::GameObject& picture = widgets::PlaceLocal(screen, "bg", 0.f, kPictureY);
  m.bg = &widgets::AddSprite(picture, "Field/bg_001", 1, kPicture);

  // The tap area first: the buttons made after it lie above it.
  rk::GameObject& area = widgets::PlaceLocal(screen, "btn_attack", 0.f, kPictureY);
  rk::Button& attack = area.AddComponent<rk::Button>();
  // The object has no sprite to take a size from, so the tap area is given outright.
  attack.SetArea(kPicture);
  // White at scale 1 is the normal look, so the many taps of a fight cause no tint or shrinking.
  attack.SetPressedLook({1.f, 1.f, 1.f, 1.f}, 1.f);
  m.btn_attack = &attack;
  rk::ScriptPlayer::Of(area.GetEngine()).SetTapOver(attack);

  // Stands 60 below the picture's centre, at y = 130. The bubble, made next at y = 360, has a
  // higher depth and so covers the boss where they meet.
  rk::GameObject& boss = widgets::PlaceLocal(screen, "boss", 0.f, kPictureY - 60.f);
  m.boss = &boss;
  m.spr_boss = &widgets::AddSprite(boss, "character_boss_001", 3);

  rk::GameObject& talk = widgets::PlaceLocal(screen, "goTalk", 150.f, kPictureY + 170.f);
  widgets::AddSprite(talk, "bubble", 4, {240.f, 120.f});
  m.lb_bossTalk = &widgets::AddText(talk, "lb_bossTalk", {0.f, 0.f}, {200.f, 96.f}, 22.f, kInk, 5);
  m.goTalk = &talk;

  widgets::AddPicture(screen, "spr_title", {0.f, 510.f}, "popup_title", {440.f, 84.f}, 2);
  m.lb_bossName = &widgets::AddText(screen, "lb_bossName", {0.f, 510.f}, {380.f, 60.f}, 36.f, kWhite, 3);
  m.btn_close = &widgets::AddButton(screen, "btn_close", {290.f, 510.f}, {68.f, 72.f}, "btn_close", {}, 3);

  m.sliderHP = &Bar(screen, "sliderHP", -140.f, "gauge_hp", 2);
  // A child of the gauge, so it moves and hides with it; depth 4 keeps the number above the fill
  // at 3.
  m.lb_hp =
      &widgets::AddText(m.sliderHP->GetGameObject(), "lb_hp", {0.f, 0.f}, {520.f, 32.f}, 24.f, kWhite, 4);
  widgets::AddText(screen, "lb_timeCaption", {-220.f, -200.f}, {120.f, 34.f}, 24.f, kInk, 2, "UI_Boss_Time");
  m.sliderTimer = &Bar(screen, "sliderTimer", -236.f, "gauge_fever", 2);
  m.lb_timer = &widgets::AddText(m.sliderTimer->GetGameObject(), "lb_timer", {0.f, 0.f}, {200.f, 32.f}, 26.f,
                                 kWhite, 4);

  // Caption, coin and price share one holder, so the ticket line can be switched as a whole
  // through goTicket.
  rk::GameObject& ticket = widgets::PlaceLocal(screen, "goTicket", 0.f, -300.f);
  widgets::AddText(ticket, "lb_caption", {-120.f, 0.f}, {160.f, 36.f}, 26.f, kInk, 2, "UI_Boss_Ticket");
  widgets::AddPicture(ticket, "spr_cost", {-10.f, 0.f}, "icon_coin_s", {34.f, 34.f}, 2);
  m.lb_price = &widgets::AddText(ticket, "lb_price", {100.f, 0.f}, {180.f, 36.f}, 28.f, kInk, 2);

  // The two buttons run from -260 to -20 and from 20 to 260, so both can be visible at once with a
  // gap of 40 between them.
  m.btn_start = &widgets::AddButton(screen, "btn_start", {-140.f, -410.f}, {240.f, 100.f}, "btn_green",
                                    "UI_Boss_Start", 2);
  m.btn_giveup = &widgets::AddButton(screen, "btn_giveup", {140.f, -410.f}, {240.f, 100.f}, "btn_red",
                                     "UI_Boss_GiveUp", 2);

  rk::GameObject& results = screen.AddChild("results");
  // A panel of its own lifts the results over the whole screen, even though their sprites use
  // depths 0 and 1. With the caller's depth at 10, the screen is at 11 and this panel at 13.
  results.AddComponent<rk::Panel>().SetDepth(depth + 2);
  m.goSuccess = &Result(results, "goSuccess", "UI_Boss_Victory", kGold, "BossVictory", m.successEvent, 0);
  m.goFail = &Result(results, "goFail", "UI_Boss_Defeat", kWhite, "BossFail", m.failEvent, 0);
}

}  // namespace

// Takes up panel depths from `depth` to `depth + 3`, so a popup meant to lie above this one has to
// start higher than that.
PopupBoss& BuildPopupBoss(rk::GameObject& parent, int depth) {
  rk::GameObject& root = parent.AddChild("PopupBoss");
  root.AddComponent<rk::Panel>().SetDepth(depth);
  widgets::AddWall(root, {0.f, 0.f, 0.f, 0.6f});
  rk::GameObject& screen = root.AddChild("BossManager");
  screen.AddComponent<rk::Panel>().SetDepth(depth + 1);
  BossManager& manager =
      screen.AddComponent<BossManager>([&](BossManager& m) { BuildScreen(screen, m, depth + 1); });
  // Switched off separately from the root: activating the root alone brings up the wall but not
  // the battle screen.
  screen.SetActive(false);

  PopupBoss& popup = root.AddComponent<PopupBoss>();
  // Set after AddComponent has returned, so PopupBoss cannot count on the manager while it is
  // being added.
  popup.bossManager = &manager;
  root.SetActive(false);
  return popup;
}

}  // namespace rusket
