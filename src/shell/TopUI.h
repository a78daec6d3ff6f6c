#pragma once
// The top bar: shows rubies and contracts and books every change of them. Others raise events
// to credit or spend them, or to make rubies fly up to the counter (credited on landing); each
// change is saved. Its five buttons open the options, the game service's achievements and
// leaderboards, the missions and the album. The missions mark follows the record every frame:
// missions complete in many places, none of which tells the bar.

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "keys/TopUIKeys.h"
#include "play/GameRuby.h"

namespace rk {
class Button;
class GameObject;
}  // namespace rk

namespace rusket {

class NumberUI;
class PoolManager;

class TopUI : public rk::Component, public TopUIKeys {
 public:
  /// Rubies flown by a purchase or gift after the first one.
  static constexpr int kGiftBurst = 10;

  rk::Weak<rk::GameObject> goRuby;  // where flying rubies land
  rk::Weak<NumberUI> n_ruby;
  rk::Weak<rk::GameObject> goContract;
  rk::Weak<NumberUI> n_contract;
  rk::Weak<PoolManager> poolRuby;
  rk::Weak<rk::GameObject> pos_StartRuby;  // where reward rubies start
  rk::Weak<rk::Button> btn_option;
  rk::Weak<rk::Button> btn_achievement;
  rk::Weak<rk::Button> btn_mission;
  rk::Weak<rk::Button> btn_ranking;
  rk::Weak<rk::Button> btn_album;
  rk::Weak<rk::GameObject> icon_achievementNotice;
  rk::Weak<rk::GameObject> icon_albumtNotice;
  rk::Tween tw;
  rk::Tween twAlbum;  // the album button's bounce

  void Start() override;
  void Update() override;
  /// Shows the record's rubies and contracts.
  void Refresh();
  /// Shows the missions mark while some mission is complete and its reward not yet collected.
  void UpdateAchievementNotice();
  /// One of the five buttons: saves, may show an interstitial half a second later, then opens
  /// what the button stands for.
  void ClickButton(const rk::Button* button);
  void ShowMisson();
  /// A new album page: the album button bounces and shows its mark.
  void OnAlbumNotice();

  /// Credits or spends rubies; a spend larger than the balance takes it to 0.
  void AddRuby(int ruby);
  void AddContract(int contract);
  void MakeRuby(glm::vec3 startPos, int rubyCount, GameRuby::KIND kind);
  void GetRuby(GameRuby* ruby);
  /// A watched video: `rewardCount` rubies in rewardCount + 1 flights.
  void RewardRuby(int rewardCount);
  /// A purchase or gift: the amount in eleven flights; nothing for 0 or less.
  void AddRubyAnimation(int rewardCount);
  /// The show of rubies already credited: the counter and eleven flights that carry nothing.
  void ShowRubyGift(int amount);

 private:
  rk::Routine RubyBurst(int count, int reward);
  rk::Routine Interstitial();
  void ShowReward(int amount);
  glm::vec3 StartPos() const;
};

}  // namespace rusket
