#pragma once
// The one component that talks to the game service: sign-in, mirroring the missions as the
// service's achievements, the three leaderboards and the service's screens. Completing a
// mission (SuccessAchievements) always marks the player record, signed in or not.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "platform/GameService.h"
#include "state/AchievementKind.h"

namespace rusket {

class Lark_Platform : public rk::Component {
 public:
  RK_ENUM(EVENT, GET_ACHIEVEMENTS);
  using ACHIEVEMENT_KIND = rusket::ACHIEVEMENT_KIND;

  static inline rk::Weak<Lark_Platform> instance;
  static Lark_Platform* Instance() { return instance.Get(); }

  /// One-shot: called with the end of the current sign-in, then cleared.
  std::function<void(bool)> ActionLogin;
  std::map<ACHIEVEMENT_KIND, std::string> achievementDic;
  std::string player_id;
  std::string player_name;
  bool is_login = false;
  int achievement_complete = 0;
  int achievement_total = 0;

  bool IsLogin() const { return is_login; }
  bool IsAvailable() const;

  /// Replaces the service (the default is the local one over the engine's store).
  void SetService(std::unique_ptr<GameService> service);
  GameService* Service() const { return service_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  /// Refills achievementDic from the settings.
  void Init();

  void Login();
  void SignInFlow();
  void SignInNoSilent();
  void SignOutFlow();

  /// Marks the kind's mission complete, saves the record, and unlocks it on the service when
  /// signed in (otherwise starts a sign-in; the unlock goes with the next check that holds).
  /// Works without a Lark_Platform too: then only the record changes.
  static void SuccessAchievements(ACHIEVEMENT_KIND kind);

  void ShowAchievementsUI();
  void ShowLeaderBoardsUI();
  /// Submits the three scores (best combo, coins per second, coins).
  void UpdateLeaderBoardsUI();
  /// On a first run and a game reset: makes sure the player is signed in.
  void ResetAchievements();
  void GetAchievements();

 private:
  void OnSignedIn(std::optional<GameAccount> account);
  void Connect(bool signedIn);
  void Unlock(ACHIEVEMENT_KIND kind);

  std::unique_ptr<GameService> service_;
};

}  // namespace rusket
