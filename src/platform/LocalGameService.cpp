/*
 * Keeps one local account flag, the unlocked achievements and the best scores in the engine's
 * preference store and reads them back for each query. Nothing is cached in members, so a write
 * counts for the very next read. The two entry lists decide what the screens and LoadAchievements
 * report; Unlock and SubmitScore also accept an identifier outside them. Callbacks run inside the
 * call that received them, not on a later frame.
 */
#include "platform/LocalGameService.h"

#include <charconv>
#include <utility>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/prefs/Preferences.h"
#include "platform/GameServiceScreen.h"

namespace rusket {

namespace {

// Plain concatenation: "GameService.Score." and "a" give "GameService.Score.a". Changing a prefix
// or an identifier leaves values stored under the old key unread.
std::string Key(std::string_view prefix, std::string_view id) {
  std::string key(prefix);
  key += id;
  return key;
}

}  // namespace

LocalGameService::LocalGameService(rk::Engine& engine, std::vector<Entry> achievements,
                                   std::vector<Entry> leaderboards)
    : engine_(engine), achievements_(std::move(achievements)), leaderboards_(std::move(leaderboards)) {}

rk::Preferences& LocalGameService::Prefs() const { return engine_.Prefs(); }

GameAccount LocalGameService::Account() { return {std::string(kAccountId), "Player"}; }

std::optional<GameAccount> LocalGameService::LastSignedIn() const {
  // A missing key reads as 0, so a store that was never signed in, or was signed out, gives no
  // account.
  if (Prefs().GetInt(kAccountKey, 0) != 1) return std::nullopt;
  return Account();
}

void LocalGameService::SignIn(bool /*silent*/, SignInDone done) {
  Prefs().SetInt(kAccountKey, 1);
  if (done) done(Account());
}

// Removes the account flag alone; unlocks and scores have their own keys and outlast a sign-out.
void LocalGameService::SignOut() { Prefs().DeleteKey(kAccountKey); }

void LocalGameService::Unlock(std::string_view achievementId) {
  // A repeated unlock returns before the write, so it costs no flush.
  if (achievementId.empty() || IsUnlocked(achievementId)) return;
  Prefs().SetInt(Key(kUnlockPrefix, achievementId), 1);
  Prefs().Flush();
}

bool LocalGameService::IsUnlocked(std::string_view achievementId) const {
  return Prefs().GetInt(Key(kUnlockPrefix, achievementId), 0) == 1;
}

void LocalGameService::LoadAchievements(AchievementsLoaded done) {
  std::vector<ServiceAchievement> list;
  list.reserve(achievements_.size());
  for (const Entry& e : achievements_) list.push_back({e.id, IsUnlocked(e.id)});
  if (done) done(true, std::move(list));
}

std::optional<std::int64_t> LocalGameService::BestScore(std::string_view leaderboardId) const {
  const std::string text = Prefs().GetString(Key(kScorePrefix, leaderboardId));
  std::int64_t value = 0;
  // The whole text must be one number that fits 64 bits: "120" gives 120, while "120x" stops
  // before the end and counts as no score.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void LocalGameService::SubmitScore(std::string_view leaderboardId, std::int64_t score) {
  if (leaderboardId.empty()) return;
  // A leaderboard keeps the player's best; a lower score changes nothing.
  if (const auto best = BestScore(leaderboardId); best && *best >= score) return;
  // Reached when there is no readable best or the new score beats it: against a stored 500,
  // another 500 is dropped and 501 is written.
  Prefs().SetString(Key(kScorePrefix, leaderboardId), std::to_string(score));
  Prefs().Flush();
}

bool LocalGameService::ShowAchievements() {
  std::vector<GameServiceScreen::Row> rows;
  for (const Entry& e : achievements_) {
    const bool unlocked = IsUnlocked(e.id);
    rows.push_back({e.titleKey, unlocked ? "UI_GameService_Unlocked" : "UI_GameService_Locked", unlocked,
                    unlocked ? "icon_check" : "icon_lock"});
  }
  GameServiceScreen::Open(engine_, "UI_GameService_Achievements", rows);
  return true;
}

bool LocalGameService::ShowLeaderboards() {
  std::vector<GameServiceScreen::Row> rows;
  for (const Entry& e : leaderboards_) {
    const auto best = BestScore(e.id);
    // Grouped like every other figure in the game: a coin score runs to ten digits and more.
    rows.push_back(
        {e.titleKey, best ? FormatValue(FormatArg(*best), "#,##0") : "-", best.has_value(), "star"});
  }
  GameServiceScreen::Open(engine_, "UI_GameService_Leaderboards", rows);
  return true;
}

}  // namespace rusket
