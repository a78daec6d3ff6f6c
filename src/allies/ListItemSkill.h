#pragma once
// One row of the skill list: the skill's level, what it does, the price of its next level and,
// for the four skills that start a buff, a use button with its cooldown. Levelling goes through
// the coin events; holding the level-up button repeats it. Skill 6's level-up button is the
// rebirth button: it opens the rebirth notice and never levels.

#include <optional>
#include <string>

#include "data/BalanceRecords.h"
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/ListItemSkillKeys.h"
#include "ui/HoldRepeat.h"

namespace rk {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class ListItemSkillTimer;
class Skill;

class ListItemSkill : public rk::Component, public ListItemSkillKeys {
 public:
  RK_ENUM(BUTTON_STATE, LEVEL_UP, LEVEL_NEED, LEARN, LEVEL_MAX)

  /// Detail colours: on a normal row, on a grey (not yet available) row, for the rebirth row.
  static constexpr const char* kDetailColor = "b5762b";
  static constexpr const char* kDetailGreyColor = "8c8c8c";
  static constexpr const char* kRebirthColor = "0e6fa8";
  static constexpr const char* kLevelNeedColor = "362200";
  /// The row's aqua, yellow and green-yellow, deep enough to read on the light rows.
  static constexpr const char* kAqua = "0e9fc2";
  static constexpr const char* kYellow = "d99100";
  static constexpr const char* kGreenYellow = "4f9a00";

  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::Label> lb_level{*this, "lb_level"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_detail{*this, "lb_detail"};
  rk::Required<rk::Label> lb_levelUpCost{*this, "lb_levelUpCost"};
  rk::Required<rk::GameObject> go_coin{*this, "go_coin"};
  rk::Required<rk::Label> lb_levelUpText{*this, "lb_levelUpText"};
  rk::Required<rk::Label> lb_levelUpPower{*this, "lb_levelUpPower"};
  rk::Required<rk::Label> lb_levelNeedText{*this, "lb_levelNeedText"};
  rk::Required<rk::Label> lb_learn{*this, "lb_learn"};
  rk::Required<rk::Button> btn_levelup{*this, "btn_levelup"};
  rk::Required<rk::GameObject> btn_levelupOn{*this, "btn_levelupOn"};
  rk::Required<rk::GameObject> goCost{*this, "goCost"};
  rk::Required<rk::GameObject> goLevelUp{*this, "goLevelUp"};
  rk::Required<rk::GameObject> goLevelNeed{*this, "goLevelNeed"};
  rk::Required<rk::GameObject> goLearn{*this, "goLearn"};
  rk::Required<rk::GameObject> goLevelMax{*this, "goLevelMax"};
  rk::Required<rk::Button> btn_skill{*this, "btn_skill"};
  rk::Required<rk::GameObject> btn_skill_block{*this, "btn_skill_block"};
  rk::Required<rk::GameObject> btn_skill_shine{*this, "btn_skill_shine"};
  rk::Required<rk::Label> lb_cooltime{*this, "lb_cooltime"};
  rk::Weak<ListItemSkillTimer> item_timer;
  /// Where the countdown object goes: anywhere that stays active while the list is hidden.
  rk::Weak<rk::GameObject> timerParent;

  /// The skill shown; changes made through the row are changes of the record.
  Skill* data = nullptr;
  /// The level-up button's hold (pressTime and isLevelUpHold).
  HoldRepeat levelUpHold;
  BUTTON_STATE state = BUTTON_STATE::LEVEL_UP;

  void Awake() override;
  void Update() override;

  void SetData(Skill* skill);
  void Refresh();
  void OnLocalize();
  void SetButtonState(BUTTON_STATE s);
  void ClickLevelup();
  void ClickSkill();
  /// Whether the level-up can be bought now: a next level exists, the coins cover it and the
  /// hero's level meets the lock.
  bool CanLevelUp() const;
  /// The use button's cooldown text, "{0:D2}:{1:D2}": minutes and seconds, rounded up.
  static const std::string& CooltimeText(std::string& out, float seconds);

 private:
  void MakeTimer();
  void SetGrey(bool grey);
  void ShowUseButton();
  void OnLevelUp(Skill* skill);
  void OnSkillReset();

  std::optional<SkillData> next_;  // the next level's values, read on Refresh
  std::string cooltimeText_;
};

}  // namespace rusket
