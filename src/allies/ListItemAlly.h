#pragma once
// One row of the ally list: the ally's level, income and state, one button whose action follows
// the state (hire, level up, cure, buy back, wake), and the ally's payout and illness timers,
// which run every frame for as long as the row exists.
//   Raises HIRE () on a hire and LEVEL_UP (int ally ID) on a level-up of a hired ally.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/Routine.h"
#include "ui/HoldRepeat.h"

namespace rk {
class Button;
class GameObject;
class Label;
class ProgressBar;
class Sprite;
}  // namespace rk

namespace rusket {

class Ally;
struct UnitData;

class ListItemAlly : public rk::Component {
 public:
  RK_ENUM(BUTTON_STATE, HIRE, LEVEL_UP, LEVEL_MAX, POISON, LOCK, SPACE, SLEEP)
  RK_ENUM(EVENT, HIRE, LEVEL_UP)

  /// Seconds from a payout's flash to its coins.
  static constexpr float kPayoutDelay = 0.6f;
  /// Seconds the payout flash takes to fade.
  static constexpr float kFlashTime = 0.5f;

  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::Label> lb_level{*this, "lb_level"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_coinPower{*this, "lb_coinPower"};
  rk::Required<rk::Label> lb_levelUpCost{*this, "lb_levelUpCost"};
  rk::Required<rk::Sprite> icon_cost{*this, "icon_cost"};
  rk::Required<rk::GameObject> go_coin{*this, "go_coin"};
  rk::Required<rk::Label> lb_levelUpText{*this, "lb_levelUpText"};
  rk::Required<rk::Label> lb_levelUpPower{*this, "lb_levelUpPower"};
  rk::Required<rk::Label> lb_hireText{*this, "lb_hireText"};
  rk::Required<rk::Label> lb_lockText{*this, "lb_lockText"};
  rk::Required<rk::ProgressBar> slider{*this, "slider"};
  rk::Required<rk::Label> lb_remainTime{*this, "lb_remainTime"};
  rk::Required<rk::Label> lb_poisonTime{*this, "lb_poisonTime"};
  rk::Required<rk::Sprite> icon_coin{*this, "icon_coin"};  // the payout flash
  rk::Required<rk::Button> btn_levelup{*this, "btn_levelup"};
  rk::Required<rk::GameObject> btn_disable{*this, "btn_disable"};
  rk::Required<rk::GameObject> goCost{*this, "goCost"};
  rk::Required<rk::GameObject> goHire{*this, "goHire"};
  rk::Required<rk::GameObject> goLevelUp{*this, "goLevelUp"};
  rk::Required<rk::GameObject> goLevelMax{*this, "goLevelMax"};
  rk::Required<rk::GameObject> goPoison{*this, "goPoison"};
  rk::Required<rk::GameObject> goSpace{*this, "goSpace"};
  rk::Required<rk::GameObject> goSleep{*this, "goSleep"};
  rk::Required<rk::GameObject> goLock{*this, "goLock"};
  rk::Required<rk::GameObject> goDetail{*this, "goDetail"};
  rk::Required<rk::GameObject> goDetail_HireNeed{*this, "goDetail_HireNeed"};
  rk::Required<rk::GameObject> goDetail_Poison{*this, "goDetail_Poison"};
  rk::Required<rk::GameObject> goDetail_Space{*this, "goDetail_Space"};
  rk::Required<rk::GameObject> goDetail_Sleep{*this, "goDetail_Sleep"};
  rk::Required<rk::GameObject> goDetail_Lock{*this, "goDetail_Lock"};

  /// The ally shown; owned by the player record.
  Ally* allyData = nullptr;
  /// The held level-up button: repeats after 0.5 s, then every 0.1 s of real time.
  HoldRepeat hold;
  bool isLevelUpHold() const { return hold.IsHeld(); }

  /// Coins that buy back an ally carried off: a tenth of what its levels cost.
  static int BuyBackPrice(const Ally& ally);
  /// Rubies that cure an illness with `poisonTime` seconds left: one per started ten minutes,
  /// 1 to 50.
  static int CurePrice(float poisonTime);

  void Awake() override;
  void Update() override;

  void SetData(Ally* ally);
  void Refresh();
  void SetButtonState(BUTTON_STATE state);
  void SetEnableButtonLevelUp(bool enable);
  void SetPoison(bool isPoison);
  void SetSpace(bool isSpace);
  void SetSleep(bool isSleep);
  /// The button's action; also each repeat of a held button.
  void ClickLevelup();
  /// Pressing holds the button, releasing lets go.
  void ClickLevelupPress(bool down);
  void OnLocalize();

  BUTTON_STATE State() const { return state_; }
  bool ButtonEnabled() const { return buttonEnabled_; }

 private:
  void ReleaseHold();
  void EndPoison();
  void OnRecomingTime(int seconds);
  void Payout();
  rk::Routine PayLater();
  void ShowCost(int price, bool rubies);
  bool CanLevelUp() const;

  BUTTON_STATE state_ = BUTTON_STATE::HIRE;
  bool buttonEnabled_ = true;
  /// The next level's values, read on each Refresh (the table converts its cells per lookup).
  bool hasNext_ = false;
  int nextLevel_ = 0;
  int nextCost_ = -1;
  int nextPower_ = 0;
  float nextCooltime_ = 0;
  float flashLeft_ = 0;
  int shownTenths_ = -1;   // lb_remainTime's value, so an unchanged text is not formatted again
  int shownSeconds_ = -1;  // lb_poisonTime's
  /// What the other texts were made from (the language by its table's revision).
  struct Shown {
    bool valid = false;
    int id = -1;
    int level = -1;
    int gain = 0;
    int power = 0;
    float cooltime = 0;
    int price = 0;
    bool rubies = false;
    std::uint64_t revision = 0;
  } shown_;
  std::string text_;
};

}  // namespace rusket
