#pragma once
// The boss battle's screen: the field's background, the boss with its hit points, the 30-second
// timer, the ticket price, and the start, give-up, close and attack (tap area) buttons. Starting
// pays the ticket; every press of the attack area takes the player's coin power off the boss; the
// fight is won when the hit points reach 0 before the time runs out. EndBattle hears the result
// once the victory or defeat display has played.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "engine/tween/Tween.h"

namespace rk {
class Button;
class GameObject;
class Label;
class ProgressBar;
class Sprite;
}  // namespace rk

namespace rusket {

class AnimationEventListener;
class FieldBase;
struct NoticeInfo;

class BossManager : public rk::Component {
 public:
  static constexpr float kTimeLimit = 30.f;
  static constexpr int kRebirthShareCap = 50;
  static constexpr float kTalkWidth = 200.f;
  static constexpr glm::vec2 kTalkPadding{40.f, 32.f};  // the speech bubble around its text
  static constexpr glm::vec4 kResultColor{0.5f, 0.5f, 0.5f, 1.f};

  /// The boss of a field: 11 for fields 1 and 2 (and any other), 12 to 15 for fields 3 to 6.
  static int GetMapToBoss(int mapID);
  /// 10000 per boss rank plus 1000 per rebirth (at most 50); 100000 for an unknown boss.
  static float GetBossToHP(int bossID, int rebirth);
  static std::string GetBossToSprite(int bossID);

  std::function<void(bool)> EndBattle;
  rk::Tween tw;  // the boss's running shake
  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::GameObject> boss{*this, "boss"};
  rk::Required<rk::Sprite> spr_boss{*this, "spr_boss"};
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Button> btn_giveup{*this, "btn_giveup"};
  rk::Required<rk::Button> btn_start{*this, "btn_start"};
  rk::Required<rk::Button> btn_attack{*this, "btn_attack"};
  rk::Required<rk::ProgressBar> sliderHP{*this, "sliderHP"};
  rk::Required<rk::ProgressBar> sliderTimer{*this, "sliderTimer"};
  rk::Required<rk::Label> lb_hp{*this, "lb_hp"};
  rk::Required<rk::Label> lb_timer{*this, "lb_timer"};
  rk::Required<rk::Label> lb_bossName{*this, "lb_bossName"};
  rk::Required<rk::Label> lb_bossTalk{*this, "lb_bossTalk"};
  rk::Required<rk::Label> lb_price{*this, "lb_price"};
  rk::Required<rk::GameObject> goTalk{*this, "goTalk"};
  rk::Required<rk::GameObject> goSuccess{*this, "goSuccess"};
  rk::Required<rk::GameObject> goFail{*this, "goFail"};
  rk::Required<AnimationEventListener> successEvent{*this, "successEvent"};
  rk::Required<AnimationEventListener> failEvent{*this, "failEvent"};
  float bossHP = 0.f;
  float maxHP = 0.f;
  float remainTime = 0.f;
  float timeLimit = kTimeLimit;
  bool isBattle = false;
  bool isSuccess = false;
  bool isGiveUpPopup = false;
  /// The field fought for; owned by the player record's catalogue.
  const FieldBase* baseData = nullptr;

  void Awake() override;
  void Update() override;

  void ChangeMap(int mapID);
  bool Load(const std::string& name);
  void SetBattle(int mapID);
  void OnReSizeTalkBox();
  void SetHP(float hp);
  void SetTimer(float time);
  void SetButtonEnable(bool enable);
  void ClickStart(rk::GameObject* go);
  void ClickAttack(rk::GameObject* go, bool isPress);
  void OnAttack();
  void ClickGiveUp(rk::GameObject* go);
  void OnGiveUp();
  void OnGiveUpCancel();
  void OnResult(bool isVictory);
  void OnSuccess(const std::string& result);
  void OnFail(const std::string& result);

 private:
  void CloseGiveUpQuestion();
  std::shared_ptr<NoticeInfo> giveUp_;
  std::string hpText_;
  std::string timerText_;
};

}  // namespace rusket
