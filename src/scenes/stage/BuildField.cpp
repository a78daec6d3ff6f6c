/*
 * Builds the field's background picture, the black overlay that fades over it, and the
 * FieldController that holds both. BindBelt is a separate step because it looks the belt up under
 * the stage, so it has to run after the belt has been built there.
 */
#include "scenes/stage/BuildField.h"

#include "buildings/FieldController.h"
#include "core/AnimationEventListener.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"
#include "ui/Layers.h"

namespace rusket::stage {

FieldController& BuildFieldController(rk::GameObject& stage, rk::GameObject& root) {
  stage.GetEngine().Frame().clearColor = kClearColour;
  rk::GameObject& bg = widgets::PlaceDesign(stage, "tex_field", 360.f, 390.f);
  rk::Sprite& texture = widgets::AddSprite(bg, "Field/bg_001", 0, {720.f, 580.f});

  // Centred on the 720 by 1280 design screen and covering all of it. It starts at alpha 0 and its
  // clip does not play by itself, so nothing darkens until the animator is started.
  rk::GameObject& fade = widgets::PlaceDesign(root, "FieldFader", 360.f, 640.f);
  fade.AddComponent<rk::Panel>().SetDepth(layers::kFieldFader);
  rk::Sprite& black =
      widgets::AddSprite(fade, "popup_wall", 0, {rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  black.SetAlpha(0.f);
  rk::Animator& anim = fade.AddComponent<rk::Animator>();
  anim.AddClip("FieldFade");
  anim.playAutomatically = false;
  AnimationEventListener& events = fade.AddComponent<AnimationEventListener>();

  return root.AddChild("FieldController").AddComponent<FieldController>([&](FieldController& field) {
    field.gameRoot = &stage;
    field.fader = &anim;
    field.aniEvent = &events;
    field.tex_field = &texture;
  });
}

void BindBelt(FieldController& field, rk::GameObject& stage) {
  // If the path is not found, spr_belt keeps its previous value.
  if (rk::GameObject* frame = stage.Find("TargetController/panel_Belt/belt_frame"))
    field.spr_belt = frame->GetComponent<rk::Sprite>();
}

}  // namespace rusket::stage
