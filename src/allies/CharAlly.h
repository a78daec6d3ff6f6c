#pragma once
// One character on the field: the hero (kind HERO, ID 0) or a hired ally, standing by the belt.
// Its look follows its record: tinted and cursed while ill, a sleep cloud while asleep, hidden
// while carried off. It plays an idle clip now and then and says its lines in its bubble.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/CharControllerKeys.h"

namespace rk {
class Animator;
class Sprite;
}  // namespace rk

namespace rusket {

class Ally;
class AnimationEventListener;
class EffectObject;
class TalkBox;

class CharAlly : public rk::Component, public CharAllyKeys {
 public:
  rk::Required<rk::Sprite> spr_char{*this, "spr_char"};
  rk::Required<rk::Animator> charAnim{*this, "charAnim"};
  rk::Required<AnimationEventListener> aniEvent{*this, "aniEvent"};
  rk::Required<TalkBox> talkBox{*this, "talkBox"};
  float coolTime = 0;  // seconds to the next idle clip
  bool isPlay = true;
  KIND kind = KIND::HERO;
  /// The record shown; the player's (an ally) or the controller's own (the hero).
  Ally* data = nullptr;
  rk::Weak<EffectObject> effectPoison;
  rk::Weak<EffectObject> effectSleep;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetData(Ally* ally);
  int ID() const { return static_cast<int>(kind); }
  bool Shown() const;

  // Looks and actions.
  void SetPoison(bool on);
  void SetSleep(bool on);
  void SetSpace(bool on);
  void HireEntrance();
  void Dress(const std::string& sprite, bool withEffect);
  void CoinAnimation();
  void LevelUpEffect();

  /// Says a text key, when it is not empty and the bubble can show.
  void Talk(std::string_view key);
  /// Says a random line, unless away or asleep.
  void TalkRandom();

 private:
  void OnAniEvent(const std::string& name);
  /// A point `pixels` screen pixels above the sprite's centre, or above its top with `fromTop`.
  glm::vec3 Above(float pixels, bool fromTop = false) const;
  std::string idleClip_;
};

}  // namespace rusket
