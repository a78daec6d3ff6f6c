#pragma once
// The banner line that announces buffs, worn costumes and free text for a few seconds of game
// time. A new text while one shows restarts the banner and its time without a second sound.

#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class TextNotice : public rk::Component {
 public:
  RK_ENUM(EVENT, BUFF_ON, CUSTOM_TEXT);
  static constexpr float kKeyTextSeconds = 3.f;
  static constexpr float kCustomTextSeconds = 5.f;
  static constexpr float kCustomTextPosY = -50.f;

  rk::Required<rk::GameObject> box{*this, "box"};  // an Animator below it brings the banner in and out
  rk::Required<rk::Label> lb_text{*this, "lb_text"};
  float showTime = 0.f;
  int defaultPosY = 0;

  /// The banner of a buff kind: "Detail_Buff" and the kind's number for AUTO (2) to BONUSUP (5);
  /// any other kind shows nothing.
  void SetText(int buffKind);
  /// A text key.
  void SetText(std::string_view key);
  /// A costume's detail key, at the normal height.
  void SetText2(std::string_view detailKey);
  /// Literal text, lower and for longer.
  void SetText3(const std::string& text);

  /// Listens to BUFF_ON broadcasts of (Kind kind, SkillT skill): the buff subsystem's types, which
  /// this tier does not see; the scene builder names them.
  template <typename Kind, typename SkillT>
  void ListenBuffs() {
    EventManager::AddListener(EVENT::BUFF_ON, this,
                              [this](Kind kind, SkillT) { SetText(static_cast<int>(kind)); });
  }

  void Start() override;
  void Update() override;

 private:
  void ShowBanner(float posY, float seconds, const std::string* literal, std::string_view key);
};

}  // namespace rusket
