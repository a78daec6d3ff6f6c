#pragma once
// The desktop's game service: one local account that always signs in, unlocks and best scores
// kept in the preference store (so they outlive the run), and its screens as popups.

#include <string>
#include <vector>

#include "platform/GameService.h"

namespace rk {
class Engine;
class Preferences;
}  // namespace rk

namespace rusket {

class LocalGameService final : public GameService {
 public:
  struct Entry {
    std::string id;        // the service identifier (a setting)
    std::string titleKey;  // text key of its name on the service's screens
  };
  static constexpr std::string_view kAccountKey = "GameService.Account";
  static constexpr std::string_view kUnlockPrefix = "GameService.Achievement.";
  static constexpr std::string_view kScorePrefix = "GameService.Score.";
  static constexpr std::string_view kAccountId = "local-player";

  /// `engine` gives the store and the screens' scene; the entries list what the service knows.
  LocalGameService(rk::Engine& engine, std::vector<Entry> achievements, std::vector<Entry> leaderboards);

  bool IsAvailable() const override { return true; }
  std::optional<GameAccount> LastSignedIn() const override;
  void SignIn(bool silent, SignInDone done) override;
  void SignOut() override;
  void Unlock(std::string_view achievementId) override;
  void LoadAchievements(AchievementsLoaded done) override;
  void SubmitScore(std::string_view leaderboardId, std::int64_t score) override;
  bool ShowAchievements() override;
  bool ShowLeaderboards() override;

  bool IsUnlocked(std::string_view achievementId) const;
  /// Best submitted score of the leaderboard; nothing when none was submitted.
  std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const;

 private:
  rk::Preferences& Prefs() const;
  static GameAccount Account();

  rk::Engine& engine_;
  std::vector<Entry> achievements_;
  std::vector<Entry> leaderboards_;
};

}  // namespace rusket
