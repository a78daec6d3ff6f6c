#include "scenes/SidePopups.h"

#include "core/AnimationEventListener.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "options/PopupIntro.h"
#include "options/PopupVideo.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

using widgets::AddSprite;
using widgets::PlaceDesign;
using widgets::PlaceLocal;

constexpr glm::vec4 kCream{1.f, 0.96f, 0.86f, 1.f};
constexpr glm::vec4 kBrown{0.29f, 0.15f, 0.f, 1.f};

// The intro's layout; the clip "Intro" animates these objects by path, so the two must agree.
constexpr glm::vec2 kFieldSize{720.f, 580.f};
constexpr float kFieldDesignY = 390.f;  // where the stage shows its field
constexpr float kFieldStartY = 960.f;   // local y above the screen, where the picture waits
constexpr float kBoxY = 80.f;           // the story card, before it makes room for the field
constexpr glm::vec2 kBoxSize{700.f, 300.f};
constexpr glm::vec2 kCharacterSize{96.f, 104.f};
constexpr glm::vec2 kStorySize{660.f, 190.f};  // five lines at the full font size
// Room the window keeps above and below the lines: Arabic and Thai marks reach past a line's box.
constexpr float kMarkRoom = 22.f;

// The play field as the player is about to see it: field, belt with a few targets, the hero and
// two friends. Positions are the stage's, relative to the field's centre.
rk::GameObject& BuildFieldPicture(rk::GameObject& root, int depth) {
  rk::GameObject& field = PlaceLocal(root, "field", 0.f, kFieldStartY);
  rk::Panel& panel = field.AddComponent<rk::Panel>();
  panel.SetDepth(depth);
  panel.SetClip(kFieldSize);
  AddSprite(field, "Field/bg_001", 0, kFieldSize);
  AddSprite(PlaceLocal(field, "belt_frame", 0.f, -216.f), "belt_frame", 1, {720.f, 110.f});
  AddSprite(PlaceLocal(field, "zone", 120.f, -210.f), "belt_zone", 2, {150.f, 110.f});
  rk::GameObject& items = PlaceLocal(field, "items", 0.f, 0.f);
  AddSprite(PlaceLocal(items, "coin", -250.f, -202.f), "BeltCoin3", 3, {64.f, 68.f});
  AddSprite(PlaceLocal(items, "cat", -90.f, -198.f), "BeltCat", 3, {72.f, 72.f});
  AddSprite(PlaceLocal(items, "ruby", 60.f, -204.f), "BeltRuby", 3, {60.f, 60.f});
  AddSprite(PlaceLocal(field, "ally1", -175.f, -110.f), "character_staff_002", 4, kCharacterSize);
  AddSprite(PlaceLocal(field, "ally2", -70.f, -110.f), "character_staff_005", 4, kCharacterSize);
  AddSprite(PlaceLocal(field, "hero", -280.f, -102.f), "character_hero", 5, {112.f, 120.f});
  return field;
}

// The story card: the text sits in a window clipped to the lines revealed so far.
rk::Label& BuildStoryCard(rk::GameObject& root, int depth) {
  rk::GameObject& box = PlaceLocal(root, "box", 0.f, kBoxY);
  box.AddComponent<rk::Panel>().SetDepth(depth);
  AddSprite(box, "panel_dark", 0, kBoxSize);
  AddSprite(PlaceLocal(box, "star_left", -kBoxSize.x / 2.f + 12.f, kBoxSize.y / 2.f - 12.f), "star", 1,
            {44.f, 44.f});
  AddSprite(PlaceLocal(box, "star_right", kBoxSize.x / 2.f - 12.f, -kBoxSize.y / 2.f + 12.f), "star", 1,
            {44.f, 44.f});

  // The window starts a full text height above the text and slides down; the text moves up by as
  // much inside it, so it stands still while the window uncovers it from the first line on.
  rk::GameObject& reveal = PlaceLocal(box, "reveal", 0.f, kStorySize.y);
  rk::Panel& window = reveal.AddComponent<rk::Panel>();
  window.SetDepth(depth + 1);
  window.SetClip(kStorySize + glm::vec2{40.f, 2.f * kMarkRoom});
  rk::GameObject& text = PlaceLocal(reveal, "lb_intro", 0.f, -kStorySize.y);
  rk::Label& label = text.AddComponent<rk::Label>();
  label.SetFontSize(30.f);
  label.SetOverflow(rk::Label::Overflow::Shrink);
  label.SetSize(kStorySize);
  label.SetAlignment(rk::Label::Alignment::Center);
  label.SetColor(kCream);
  return label;
}

}  // namespace

PopupIntro& BuildPopupIntro(rk::GameObject& parent, int depth) {
  // Its wall also keeps the belt from being tapped.
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupIntro", depth, {0.04f, 0.03f, 0.08f, 0.82f});

  rk::GameObject& field = BuildFieldPicture(root, depth + 1);
  rk::GameObject& pos = PlaceDesign(root, "pos", 360.f, kFieldDesignY);
  rk::Label& story = BuildStoryCard(root, depth + 2);

  rk::Animator& animator = root.AddComponent<rk::Animator>();
  animator.playAutomatically = false;  // Open starts it
  animator.AddClip(PopupIntro::kClip);
  AnimationEventListener& listener = root.AddComponent<AnimationEventListener>();

  PopupIntro& popup = root.AddComponent<PopupIntro>();
  popup.anim = &animator;
  popup.animEvent = &listener;
  popup.pos = &pos;
  popup.field = &field;
  popup.lb_intro = &story;
  return popup;
}

PopupVideo& BuildPopupVideo(rk::GameObject& parent, int depth) {
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupVideo", depth);

  AddSprite(PlaceLocal(root, "spr_box", 0.f, 0.f), "popup_bg", 1, {600.f, 660.f});
  AddSprite(PlaceLocal(root, "spr_title", 0.f, 320.f), "popup_title", 2, {440.f, 84.f});
  widgets::AddLabel(root, "lb_title", {0.f, 320.f}, {380.f, 60.f}, 36.f, "Game_FreeRuby", 3);
  rk::Button& close = widgets::AddButton(root, "btn_close", {262.f, 300.f}, {68.f, 72.f}, "btn_close", {}, 3);

  rk::Label& number = widgets::AddLabel(root, "lb_no", {-200.f, 230.f}, {140.f, 40.f}, 26.f, {}, 3);
  number.SetAlignment(rk::Label::Alignment::Left);
  number.SetColor({0.55f, 0.36f, 0.18f, 1.f});

  AddSprite(PlaceLocal(root, "spr_glow", 0.f, 110.f), "fx_glow", 2, {300.f, 260.f})
      .SetColor({1.f, 0.55f, 0.8f, 0.55f});
  AddSprite(PlaceLocal(root, "spr_ruby", 0.f, 120.f), "icon_ruby", 3, {150.f, 150.f});
  AddSprite(PlaceLocal(root, "spr_ruby_small", -96.f, 64.f), "icon_ruby", 3, {64.f, 64.f});
  AddSprite(PlaceLocal(root, "spr_ruby_small2", 100.f, 70.f), "icon_ruby", 3, {56.f, 56.f});
  rk::Label& count = widgets::AddLabel(root, "lb_ruby_count", {0.f, -2.f}, {300.f, 56.f}, 44.f, {}, 3);
  count.SetColor({0.78f, 0.1f, 0.42f, 1.f});

  rk::Label& detail =
      widgets::AddLabel(root, "lb_detail", {0.f, -104.f}, {500.f, 110.f}, 32.f, "UI_Video_Detail", 3);
  detail.SetColor(kBrown);

  rk::Button& show = widgets::AddButton(root, "btn_show", {0.f, -240.f}, {320.f, 100.f}, "btn_green", {}, 3);
  AddSprite(PlaceLocal(show.GetGameObject(), "spr_video", -96.f, 2.f), "icon_video", 4, {56.f, 56.f});
  widgets::AddLabel(show.GetGameObject(), "lb_text", {30.f, 0.f}, {190.f, 80.f}, 36.f, "UI_Video_Show", 4)
      .SetColor({1.f, 1.f, 1.f, 1.f});

  return root.AddComponent<PopupVideo>([&](PopupVideo& popup) {
    popup.btn_close = &close;
    popup.btn_show = &show;
    popup.lb_no = &number;
    popup.lb_ruby_count = &count;
  });
}

}  // namespace rusket
