#pragma once
// One row of the building list: the purchase row (ID 0, which draws a building for contracts)
// or an owned building with its level, effect, the coins of its next home-map collection, the
// time until then and a sell button with the refund. A press broadcasts the row's own event;
// the list controller confirms. The row's cooldown clock lives on an object outside the list.

#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "state/OwnedItems.h"

namespace rk {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class BuildBase;
struct Build;

class ListItemBuild : public rk::Component {
 public:
  RK_ENUM(EVENT, BUY, SELL)

  static constexpr const char* kLevelColor = "7bda00";
  static constexpr const char* kDetailColor = "b5762b";
  static constexpr const char* kValueColor = "00ffff";
  static constexpr int kMaxLevel = Build::kMaxLevel;
  static constexpr const char* kDrawIcon = "icon_build00";

  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_detail{*this, "lb_detail"};
  rk::Required<rk::Label> lb_coinPower{*this, "lb_coinPower"};
  rk::Required<rk::Sprite> spr_buy_cost{*this, "spr_buy_cost"};
  rk::Required<rk::Label> lb_buy_cost{*this, "lb_buy_cost"};
  rk::Required<rk::Sprite> spr_sell_cost{*this, "spr_sell_cost"};
  rk::Required<rk::Label> lb_sell_cost{*this, "lb_sell_cost"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::GameObject> goBuy{*this, "goBuy"};
  rk::Required<rk::GameObject> goSell{*this, "goSell"};
  rk::Required<rk::GameObject> goCoin{*this, "goCoin"};
  rk::Required<rk::Button> btnBuy{*this, "btnBuy"};
  rk::Required<rk::Button> btnSell{*this, "btnSell"};
  /// The object carrying the row's ListItemBuildTimer; made by MakeTimer under `timerParent`.
  rk::Weak<rk::GameObject> item_timer;
  rk::Weak<rk::GameObject> timerParent;

  BuildBase* baseData() const { return baseData_; }
  Build* data() const { return data_; }

  void Awake() override;
  void Update() override;

  void ClickBuy();
  void ClickSell();
  void SetEnableButton(bool enable);
  void SetBase();
  void SetBase(BuildBase* data);
  void SetData();
  void SetData(Build* data);
  void Refresh();
  void OnLocalize();
  /// Gives the row's building a cooldown clock outside the list (found or made under
  /// timerParent, named after the row and the ID).
  void MakeTimer();
  /// The timer object's name for row `rowName` and building `ID`: "07_build_7".
  static std::string TimerName(std::string_view rowName, int ID);
  /// The name prefix: "Lv.3 " below the top level, "Max " at it.
  static std::string LevelPrefix(int level);
  /// Writes the coins and cooldown line for the building into `out`: "25,000 (01:05:09)".
  static void CoolLine(std::string& out, int coins, float remainTime);

 private:
  void UpdateCooltime();
  BuildBase* baseData_ = nullptr;
  Build* data_ = nullptr;
  std::string coolText_;
  int shownCoins_ = -1;
  int shownSeconds_ = -1;
  bool oneTextLaidOut_ = false;
};

}  // namespace rusket
