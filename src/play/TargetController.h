#pragma once
// The conveyor belt of the game screen: moves the belt pieces and wheels, spawns targets at the
// left end by the field's weights, keeps the catch zone, applies every modifier of speed, zone
// width and payout, and judges taps (success, fail, miss by kind), bombs and automatic catching.
//
// Events it handles (signatures on the bus):
//   TOUCH (), BELT_SHOW (bool), BELT_MOVE (bool), ITEM_MAKE (bool), CHANGE_FIELD (int),
//   ITEM_CLEAR_ALL (); GameTarget FINISH/DROP (GameTarget*); BuildListController BUY (Build*), SELL (int);
//   Buff BUFF_ON (Buff::KIND, Skill*), BUFF_OFF (Buff::KIND); FeverController CHANGE_STATUS
//   (FeverController::STATUS); ItemEvent START/END (ItemEvent::KIND); CharController DRESS/UNDRESS ().
// The zone and the targets share one local frame: the zone sprite's local position is the zone
// centre and its whole-unit width the zone width.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/BalanceRecords.h"
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/Routine.h"
#include "keys/ItemEventKeys.h"
#include "keys/TargetControllerKeys.h"
#include "play/Buff.h"
#include "play/FeverController.h"
#include "play/GameTarget.h"
#include "ui/EffectManager.h"

namespace rk {
class GameObject;
class Label;
class Panel;
class Sprite;
}  // namespace rk

namespace rusket {

struct Build;
class PoolManager;
class Skill;

class TargetController : public rk::Component, public TargetControllerKeys {
 public:
  RK_ENUM(CATCH_KIND, SUCCESS, FAIL, MISS)

  /// The widest the zone gets, whatever the buffs and buildings.
  static constexpr int kMaxZoneSize = 300;

  // ---- scene objects, wired by its builder
  rk::Required<PoolManager> poolTarget{*this, "poolTarget"};
  rk::Required<rk::Sprite> spr_zone{*this, "spr_zone"};
  rk::Required<rk::Label> lb_bonus{*this, "lb_bonus"};
  rk::Required<rk::Panel> panel_Belt{*this, "panel_Belt"};
  rk::Required<rk::GameObject> belt1{*this, "belt1"};
  rk::Required<rk::GameObject> belt2{*this, "belt2"};
  rk::Required<rk::GameObject> belt1effect{*this, "belt1effect"};
  rk::Required<rk::GameObject> belt2effect{*this, "belt2effect"};
  rk::Required<rk::GameObject> wheel1{*this, "wheel1"};
  rk::Required<rk::GameObject> wheel2{*this, "wheel2"};
  rk::Required<rk::GameObject> zoneEffect{*this, "zoneEffect"};

  /// Targets other than coins leave the belt here (coins at endX).
  static constexpr int kItemEndX = 400;
  /// Distance between two targets on the belt, whatever its speed.
  static constexpr float kSpacing = 100.f;
  /// The most targets the belt carries at once.
  int BeltCapacity() const { return static_cast<int>(static_cast<float>(kItemEndX - startX) / kSpacing) + 1; }

  // ---- state
  float remainTime = 1.f;
  int startX = -400;
  int endX = 260;
  /// Riding targets, oldest (rightmost) first.
  std::vector<GameTarget*> targetList;
  bool isAuto = false;
  bool isLuckyBus = false;
  float zoneSize = 100.f;
  float zoneAddSize = 1.f;
  float speedUpValue = 1.f;
  float rotateValue = 2.f;
  float boosterTime = 0.f;
  int bonusUpValue = 1;
  float feverAddPower = 0.f;
  float defaultSpeed = 100.f;
  std::optional<TargetMapData> mapData;
  bool isBeltMove = false;
  bool isMakeItem = false;
  int fieldID = 1;

  // ---- derived values
  float speedValue() const;
  float beltSpeed() const;
  int bonusValue() const;
  int GetZoneSize() const;
  /// Base belt speed of a field (1 to 6) before buildings.
  static float FieldSpeed(int fieldID);
  /// Coins a kind is worth: COIN2 3, COIN3 5, COIN4 10, every other kind 1.
  static int GetCoinSize(GameTarget::KIND kind);

  // ---- belt
  GameTarget* MakeTarget();
  GameTarget::KIND GetSeed();
  void RemoveTarget(GameTarget* target);
  void ChangeSpeedAll();
  void SetMoveBelt(bool enable);
  void SetMakeItem(bool enable);
  void ShowBelt(bool isShow);
  void ChangeField(int ID);
  void UpdateDefaultSpeed();
  void UpdateBuild(Build* build);
  void ChangeCostume();
  void ChangeBonusUp(bool isEffect);
  void ChangeStatus(FeverController::STATUS feverStatus);
  void StartEvent(ItemEventKeys::KIND kind);
  void StopEvent(ItemEventKeys::KIND kind);
  void OnBuff(Buff::KIND kind, Skill* skill);
  void RemoveBuff(Buff::KIND kind);
  void ClearAll();

  // ---- catching
  void touchTarget();
  bool CheckSuccess(const GameTarget& target) const;
  bool CheckSuccessAuto(const GameTarget& target) const;
  bool CheckSuccessDouble(const GameTarget& target) const;
  bool GetSuccessZoneAll();
  void OnSuccess(GameTarget* target);
  void OnFail(GameTarget* target);
  /// A miss (the target reached its end of belt).
  void OnRewardTarget(GameTarget* target);
  void OnRewardTarget(GameTarget* target, CATCH_KIND catchKind);
  void OnBomb(GameTarget* target);
  void AutoPlay();
  /// Pays `bonus` coin sizes from `position`: one coin carries the amount, the rest only fly.
  rk::Routine MakeCoin(int bonus, glm::vec3 position);

  void Start() override;
  void Update() override;

 private:
  void InitBelt();
  void MoveBelt();
  void SetZoneWidth(float width);
  void TweenZoneWidth();
  void ShowBonus();
  void TurnIntoCoin4();
  void Drop(GameTarget* target);
  void OnDrop(GameTarget* target);
  void PlayEffectAt(EffectManager::NAME name, const glm::vec3& position, rk::GameObject* front);
  float ZoneWidth() const;
  glm::vec3 ZoneCenter() const;
  rk::Routine LoadBuffs();
  rk::Routine Fireworks();
  const std::string& PickSoundCap();

  std::vector<GameTarget*> scratch_;
  std::vector<GameTarget*> caught_;
  // Texts made on every catch or bomb, formatted in place.
  std::string pickSoundCap_;
  std::string talkFormat_;
  std::string talkKey_;
};

}  // namespace rusket
