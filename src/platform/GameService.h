#pragma once
// What the game asks of a game service: sign-in, achievements, leaderboards and the service's
// own screens. Lark_Platform is the one caller; LocalGameService is the desktop's answer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rusket {

struct GameAccount {
  std::string id;
  std::string displayName;
};

struct ServiceAchievement {
  std::string id;
  bool unlocked = false;
};

class GameService {
 public:
  using SignInDone = std::function<void(std::optional<GameAccount>)>;
  using AchievementsLoaded = std::function<void(bool ok, std::vector<ServiceAchievement>)>;

  virtual ~GameService() = default;

  /// The service exists on this device.
  virtual bool IsAvailable() const = 0;
  /// The account that signed in last and has not signed out.
  virtual std::optional<GameAccount> LastSignedIn() const = 0;
  /// Silent: only an account that needs no question. `done` gets the account or nothing.
  virtual void SignIn(bool silent, SignInDone done) = 0;
  virtual void SignOut() = 0;

  virtual void Unlock(std::string_view achievementId) = 0;
  virtual void LoadAchievements(AchievementsLoaded done) = 0;
  virtual void SubmitScore(std::string_view leaderboardId, std::int64_t score) = 0;

  /// Opens the service's screens; false when they cannot be shown.
  virtual bool ShowAchievements() = 0;
  virtual bool ShowLeaderboards() = 0;
};

}  // namespace rusket
