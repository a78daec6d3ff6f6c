#pragma once
// One place of the home map. Without a building it shows an empty lot; with one, the building's
// picture, and a coin marker once the building's cooldown has run out (the building list's
// clocks count it down on the shared record). A tap on a ready building pays coin power x level
// as flying coins and starts the cooldown again; a tap on any building plays its touch
// animation. Purchases, level-ups and sales in the building list are played out here.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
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
  rk::Weak<rk::GameObject> goBuild;
  rk::Weak<rk::Sprite> spr_build;
  rk::Weak<rk::Animator> anim;
  rk::Weak<AnimationEventListener> animEvent;
  rk::Weak<rk::Button> btn_build;
  rk::Weak<rk::GameObject> go_coin;
  rk::Weak<rk::GameObject> go_ready;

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
