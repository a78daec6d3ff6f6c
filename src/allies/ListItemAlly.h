#pragma once
// One row of the ally list: the ally's level, income and state, one button whose action follows
// the state (hire, level up, cure, buy back, wake), and the ally's payout and illness timers,
// which run every frame for as long as the row exists.
//   Raises HIRE () on a hire and LEVEL_UP (int ally ID) on a level-up of a hired ally.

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

  rk::Weak<rk::Sprite> bg;
  rk::Weak<rk::Sprite> icon;
  rk::Weak<rk::Label> lb_level;
  rk::Weak<rk::Label> lb_name;
  rk::Weak<rk::Label> lb_coinPower;
  rk::Weak<rk::Label> lb_levelUpCost;
  rk::Weak<rk::Sprite> icon_cost;
  rk::Weak<rk::GameObject> go_coin;
  rk::Weak<rk::Label> lb_levelUpText;
  rk::Weak<rk::Label> lb_levelUpPower;
  rk::Weak<rk::Label> lb_hireText;
  rk::Weak<rk::Label> lb_lockText;
  rk::Weak<rk::ProgressBar> slider;
  rk::Weak<rk::Label> lb_remainTime;
  rk::Weak<rk::Label> lb_poisonTime;
  rk::Weak<rk::Sprite> icon_coin;  // the payout flash
  rk::Required<rk::Button> btn_levelup{*this, "btn_levelup"};
  rk::Weak<rk::GameObject> btn_disable;
  rk::Weak<rk::GameObject> goCost, goHire, goLevelUp, goLevelMax, goPoison, goSpace, goSleep, goLock;
  rk::Weak<rk::GameObject> goDetail, goDetail_HireNeed, goDetail_Poison, goDetail_Space, goDetail_Sleep,
      goDetail_Lock;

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
  std::string text_;
};

}  // namespace rusket
