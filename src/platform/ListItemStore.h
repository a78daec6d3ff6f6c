#pragma once
// One row of the store tab: a ruby pack sold for money, the coin pack or one of the three helps
// sold for rubies. Its buy button buys: a ruby pack through IAPManager (PurchaseItem), the rest
// for rubies after a balance check, the goods credited at once and saved with the price.

#include <cstdint>
#include <string>

#include "core/GlobalOption.h"
#include "data/StoreBase.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/Routine.h"

namespace rk {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class ListItemStore : public rk::Component {
 public:
  static constexpr const char* kNoAdsColor = "9acd32";  // yellowgreen

  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_detail{*this, "lb_detail"};
  rk::Required<rk::Label> lb_noAds{*this, "lb_noAds"};
  rk::Required<rk::Sprite> spr_cost{*this, "spr_cost"};
  rk::Required<rk::Label> lb_cost{*this, "lb_cost"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::Button> btn_buy{*this, "btn_buy"};
  rk::Required<rk::GameObject> btn_buy_on{*this, "btn_buy_on"};

  /// The entry shown; a copy, since the coin pack's count is the row's own.
  StoreBase baseData;
  /// What the coin pack gives (set before each refresh).
  std::int64_t coinCount = 0;

  /// The pack's price text for a language: KRW, JPY, CNY (both Chinese), THB, else USD.
  static const std::string& PriceText(const StoreBase& store, GlobalOption::Language language);
  /// The language the texts are shown in (English without a language manager).
  static GlobalOption::Language ShownLanguage();

  void Awake() override;
  void Start() override;

  void SetData(const StoreBase& store);
  void OnLocalize();
  /// The reset help lights only while some skill is cooling down.
  void CheckButton();
  void SetEnableButton(bool enable);
  bool ButtonEnabled() const { return enabled_; }
  void ClickBuy();

 private:
  rk::Routine LocalizeNextFrame();
  bool enabled_ = true;
};

}  // namespace rusket
