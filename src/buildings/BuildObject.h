#pragma once
// One place of the home map. Without a building it shows an empty lot; with one, the building's
// picture, and a coin marker once the building's cooldown has run out (the building list's
// clocks count it down on the shared record). A tap on a ready building pays coin power x level
// as flying coins and starts the cooldown again; a tap on any building plays its touch
// animation. Purchases, level-ups and sales in the building list are played out here.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/BuildObjectKeys.h"

namespace rk {
class Animator;
class Button;
class GameObject;
class Sprite;
}  // namespace rk

namespace rusket {

class AnimationEventListener;
class BuildBase;
class GameTooltip;
struct Build;

class BuildObject : public rk::Component, public BuildObjectKeys {
 public:
  /// The building's own object: picture, tap target and coin marker; hidden on an empty lot.
  rk::Required<rk::GameObject> goBuild{*this, "goBuild"};
  rk::Required<rk::Sprite> spr_build{*this, "spr_build"};
  rk::Required<rk::Animator> anim{*this, "anim"};
  rk::Required<AnimationEventListener> animEvent{*this, "animEvent"};
  rk::Required<rk::Button> btn_build{*this, "btn_build"};
  rk::Required<rk::GameObject> go_coin{*this, "go_coin"};
  rk::Required<rk::GameObject> go_ready{*this, "go_ready"};

  int ID = 0;
  BuildBase* baseData = nullptr;
  /// The owned building: the record the building list's row and clock share; null when not owned.
  Build* data = nullptr;

  void Awake() override;
  void Update() override;

  void SetBaseData(BuildBase* base);
  void SetData(Build* build);
  void Refresh();
  void OnLocalize();
  void ClickItem();
  void OnBuy(Build* build);
  void OnSell();
  void PlayAnimation(const std::string& aniName);
  void OnAnimEvent(const std::string& result);
  /// Coins a collection pays now: coin power x level (0 without a building).
  int Reward() const;
  bool IsReady() const;

 private:
  std::string tooltip_;
};

}  // namespace rusket
