#pragma once
// The lotto: a lucky number from 1 to 5, a ticket price in coins and a multiplier from X2 to X9.
// After paying, the player opens covered cards (five, hiding 1 to 5 in random order), three tries
// in all; finding the lucky number pays price x multiplier. With the tries used up, a watched
// rewarded video gives one more try, as long as videos are available and cards are left.
// While it is shown the random events wait. Every opening deals a new game.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/Routine.h"
#include "ui/APopup.h"

namespace rk {
class Animator;
class Button;
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class PopupLotto : public APopup {
 public:
  RK_ENUM(BUTTON_STATE, TRY, RETRY, PLAY, FAIL, SUCCESS)
  static constexpr int kCards = 5;
  static constexpr int kTries = 3;

  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Button> btn_closeSuccess{*this, "btn_closeSuccess"};
  rk::Required<rk::Button> btn_closeFail{*this, "btn_closeFail"};
  rk::Required<rk::Button> btn_try{*this, "btn_try"};
  rk::Required<rk::Button> btn_retry{*this, "btn_retry"};
  rk::Required<rk::Label> lb_price{*this, "lb_price"};
  rk::Required<rk::Label> lb_tryValue{*this, "lb_tryValue"};
  rk::Required<rk::Label> lb_luckyNum{*this, "lb_luckyNum"};
  rk::Required<rk::Label> lb_rewardValue{*this, "lb_rewardValue"};
  rk::Required<rk::Label> lb_add{*this, "lb_add"};
  rk::Required<rk::Label> lb_remainCount{*this, "lb_remainCount"};
  /// The numbers under the cards, and the cards, in the same order.
  std::array<rk::Weak<rk::Label>, kCards> numberList;
  std::array<rk::Weak<rk::Button>, kCards> buttonList;
  rk::Required<rk::GameObject> goTry{*this, "goTry"};
  rk::Required<rk::GameObject> goReTry{*this, "goReTry"};
  rk::Required<rk::GameObject> goPlay{*this, "goPlay"};
  rk::Required<rk::GameObject> goSuccess{*this, "goSuccess"};
  rk::Required<rk::GameObject> goFail{*this, "goFail"};

  int tryCount = kTries;
  int luckyNumber = 1;
  std::int64_t price = 0;
  std::int64_t reward = 0;
  int addReward = 2;
  /// The number hidden under each card, by card index.
  std::array<int, kCards> seedList{};
  BUTTON_STATE state = BUTTON_STATE::TRY;

  /// Binds the buttons (once).
  void Init();
  void Awake() override { Init(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetLucky();
  void SetTryCount(int count);
  void SetButtonState(BUTTON_STATE s);
  void SetEnableButton(bool enable);
  void SetEnableButtonAnimation(bool enable);
  void OnAnimationNumber(bool enable, int index);
  void ClickTry();
  void ClickRetry();
  void ResultPlayVideo(bool isPlay);
  void ClickLucky(int index);
  void OnSuccess();
  void OnFail();
  void ClickClose();
  void OnLocalize();
  void StartCoinEffect();

 private:
  rk::Routine IE_CoinEffect();
  rk::Routine IE_MakeCoinEffect();
  bool CardShown(int index) const;
  bool bound_ = false;
  std::string text_;
};

}  // namespace rusket
