#pragma once
// The icon of one buff kind: counts the running buff down on the stage (not on the home map),
// shows the time left as a radial fill and a clock, keeps the record in the player record so it
// survives a restart, and announces the end. A second activation extends the running one.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/BuffKeys.h"
#include "state/Skill.h"

namespace rk {
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class Buff : public rk::Component, public BuffKeys {
 public:
  rk::Required<rk::Sprite> spr_icon{*this, "spr_icon"};
  rk::Required<rk::GameObject> icon_bg{*this, "icon_bg"};
  rk::Required<rk::Label> lb_remainTime{*this, "lb_remainTime"};
  rk::Required<rk::GameObject> line{*this, "line"};
  /// The full duration of the current run, for the fill.
  float totalTime = 0.f;
  KIND kind = KIND::AUTO;
  bool isBuff = false;
  /// The record of the current (or last) run; its copy in UserData::buffList follows it.
  std::optional<Skill> buff;

  void Start() override;
  void Update() override;
  void InitBuff();
  void OnBuff(KIND buffKind, Skill* skill);
  void RemoveBuff();

  /// "mm:ss", or "hh:mm:ss" above an hour; the seconds shown are the whole seconds plus one.
  static std::string RemainText(float seconds);
  static const char* SoundOf(KIND buffKind);

 private:
  void StoreRecord();
};

}  // namespace rusket
