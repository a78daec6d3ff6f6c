#include "scenes/stage/Characters.h"

#include "allies/CharAlly.h"
#include "allies/CharController.h"
#include "allies/TalkBox.h"
#include "core/AnimationEventListener.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"
#include "ui/AnimationResume.h"

namespace rusket::stage {

namespace {

// Design y of the controller's origin; characters stand below it, so a lower row has the larger
// |local y| that draws it in front.
constexpr float kOriginY = 380.f;
constexpr float kFrontFeet = 552.f;
constexpr float kBackFeet = 504.f;
constexpr float kSpacing = 84.f;
constexpr int kPanelDepth = 2;  // above the field, under the belt
constexpr int kBubbleDepth = 100;
constexpr glm::vec4 kInk{0.31f, 0.18f, 0.09f, 1.f};

// Front row: the hero and the even allies; back row: the odd ones, between them.
glm::vec2 Spot(int id) {
  const bool front = id % 2 == 0;
  const int slot = id / 2;
  const float x =
      front ? -294.f + kSpacing * static_cast<float>(slot) : -270.f + kSpacing * static_cast<float>(slot);
  return {x, -((front ? kFrontFeet : kBackFeet) - kOriginY)};
}

CharAlly& BuildCharacter(rk::GameObject& parent, int id) {
  rk::GameObject& root = widgets::PlaceLocal(parent, Format("CharAlly{0:D2}", id), Spot(id).x, Spot(id).y);
  rk::GameObject& body = root.AddChild("spr_char");
  rk::Sprite& sprite =
      widgets::AddSprite(body, id == 0 ? "character_hero" : Format("character_staff_0{0:D2}", id), 4);
  sprite.SetPivot({0.5f, 0.f});  // stands on its feet
  rk::Animator& anim = body.AddComponent<rk::Animator>();
  anim.playAutomatically = false;
  anim.AddClip("AllyHire");
  anim.AddClip(Format("AllyIdle{0}", id));
  // The home menu hides the stage: an entrance cut short there must end once it is back, or the
  // ally never moves again.
  body.AddComponent<AnimationResume>();
  AnimationEventListener& events = body.AddComponent<AnimationEventListener>();

  rk::GameObject& talk = widgets::PlaceLocal(root, "talkBox", 0.f, 150.f);
  rk::GameObject& box = talk.AddChild("bubble");
  rk::Sprite& bubble = widgets::AddSprite(box, "bubble", kBubbleDepth, {120.f, 48.f});
  rk::Label& line = widgets::AddLabel(box.AddChild("lb_talk"), "", 20.f, kInk, kBubbleDepth + 1);
  TalkBox& talkBox = talk.AddComponent<TalkBox>([&](TalkBox& t) {
    t.talkBox = &box;
    t.bubble = &bubble;
    t.lb_talk = &line;
  });
  return root.AddComponent<CharAlly>([&](CharAlly& c) {
    c.spr_char = &sprite;
    c.charAnim = &anim;
    c.aniEvent = &events;
    c.talkBox = &talkBox;
  });
}

}  // namespace

CharController& BuildCharacters(rk::GameObject& stage) {
  rk::GameObject& root = widgets::PlaceDesign(stage, "CharController", 360.f, kOriginY);
  root.AddComponent<rk::Panel>().SetDepth(kPanelDepth);
  // Made before the characters: its clocks take the first draws of the random source.
  CharController& controller = root.AddComponent<CharController>();
  for (std::size_t id = 0; id < CharController::kCount; ++id)
    controller.allyList[id] = &BuildCharacter(root, static_cast<int>(id));
  controller.Hero = controller.allyList[0].Get();
  return controller;
}

}  // namespace rusket::stage
