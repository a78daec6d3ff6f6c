#pragma once
// The field shown behind the belt: its background and belt look, swapped behind a full-screen fade;
// the stage darkened while events or fever run; the stage shaken when a bomb goes off.
//
// Listens: CHANGE_FIELD (int), CHANGE_EFFECT (EFFECT), SCREEN_SHAKE (). Raises FADE_OUT and
// FADE_IN, and GameManager's MUSIC_PLAY with the new field's music while the screen is dark.

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/tween/Tween.h"
#include "keys/FieldControllerKeys.h"

namespace rk {
class Animator;
class GameObject;
class Sprite;
}  // namespace rk

namespace rusket {

class AnimationEventListener;

class FieldController : public rk::Component, public FieldControllerKeys {
 public:
  static constexpr int kFieldCount = 6;
  static constexpr glm::vec4 kDarkTint{0.3f, 0.3f, 0.3f, 1.f};
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kShakeStrength = 20.f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90.f;

  rk::Required<rk::GameObject> gameRoot{*this, "gameRoot"};  // shaken on demand
  /// Its clip darkens the screen ("FadeOut") and lightens it ("FadeIn").
  rk::Required<rk::Animator> fader{*this, "fader"};
  rk::Required<AnimationEventListener> aniEvent{*this, "aniEvent"};  // the fader's string events
  rk::Required<rk::Sprite> tex_field{*this, "tex_field"};            // the stage background
  rk::Weak<rk::Sprite> spr_belt;  // the belt's frame, in the field's look; none on a stage without a belt
  int currentID = 1;
  int darkstack = 0;

  /// "bg_001" to "bg_006" for the fields 1 to 6, "" for anything else.
  static std::string TextureName(int ID);
  /// The belt frame's sprite in the look of field `ID` ("" for anything else).
  static std::string BeltName(int ID);

  void Start() override;

  void ChangeField(int ID);
  void ChangeFieldFadeEvent(const std::string& evt);
  void ChangeMap();
  /// Shows the texture "Field/" + name when the catalogue has it; false leaves the background.
  bool Load(const std::string& name);
  void ChangeEffect(EFFECT effect);
  void ScreenShake();

 private:
  rk::Tween shake_;
};

}  // namespace rusket
