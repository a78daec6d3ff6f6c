/*
 * Signs the player in to a GameService and mirrors missions and scores to it. Login picks a
 * sign-in path, each path ends in Connect, and Connect sets is_login and answers the waiting
 * ActionLogin. The calls that need an account check is_login first and start a sign-in when it is
 * false. Service answers arrive through weak references, so they may come late or after the
 * component is destroyed.
 */
#include "platform/Lark_Platform.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "platform/LarkDefines.h"
#include "platform/LocalGameService.h"
#include "state/Achievement.h"
#include "state/UserData.h"

namespace rusket {

namespace {

// Builds the default service from the achievement ids and the three leaderboard ids, each paired
// with a text key. Achievement keys count from 1: a kind with value 0 gets "Achievement_Name1".
std::unique_ptr<GameService> MakeLocalService(rk::Engine& engine,
                                              const std::map<ACHIEVEMENT_KIND, std::string>& ids) {
  std::vector<LocalGameService::Entry> achievements;
  for (const auto& [kind, id] : ids)
    achievements.push_back({id, "Achievement_Name" + std::to_string(static_cast<int>(kind) + 1)});
  const PlatformSettings& s = LarkDefines::Settings();
  std::vector<LocalGameService::Entry> boards{{s.leaderboard_combo, "UI_Leaderboard_Combo"},
                                              {s.leaderboard_coin_per_sec, "UI_Leaderboard_CoinPerSec"},
                                              {s.leaderboard_coin, "UI_Leaderboard_Coin"}};
  return std::make_unique<LocalGameService>(engine, std::move(achievements), std::move(boards));
}

}  // namespace

bool Lark_Platform::IsAvailable() const { return service_ && service_->IsAvailable(); }

void Lark_Platform::SetService(std::unique_ptr<GameService> service) { service_ = std::move(service); }

void Lark_Platform::Awake() {
  if (!instance) instance = this;
  // Fills achievementDic first, because the local service below is built from it.
  Init();
  if (!service_) service_ = MakeLocalService(GetEngine(), achievementDic);
}

void Lark_Platform::OnEnable() { Init(); }

void Lark_Platform::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Lark_Platform::Init() { achievementDic = Achievement::ServiceIds(); }

void Lark_Platform::Login() {
  if (!IsAvailable()) {
    // Goes through Connect even without a service, so a waiting ActionLogin still hears false.
    Connect(false);
    return;
  }
  if (service_->LastSignedIn())
    SignInNoSilent();
  else
    SignInFlow();
}

// Tries SignIn(true) and, when that gives no account, falls back to SignIn(false), whose result is
// final. It uses service_ unchecked, so a service must be set; Login makes sure through
// IsAvailable.
void Lark_Platform::SignInFlow() {
  rk::Weak<Lark_Platform> self(this);
  service_->SignIn(true, [self](std::optional<GameAccount> account) {
    Lark_Platform* p = self.Get();
    if (p == nullptr) return;
    if (account)
      p->OnSignedIn(std::move(account));
    else
      p->SignInNoSilent();
  });
}

void Lark_Platform::SignInNoSilent() {
  rk::Weak<Lark_Platform> self(this);
  service_->SignIn(false, [self](std::optional<GameAccount> account) {
    if (Lark_Platform* p = self.Get()) p->OnSignedIn(std::move(account));
  });
}

void Lark_Platform::SignOutFlow() {
  if (service_) service_->SignOut();
  is_login = false;
  player_id.clear();
  player_name.clear();
}

void Lark_Platform::OnSignedIn(std::optional<GameAccount> account) {
  if (!account) {
    Connect(false);
    return;
  }
  // Name and id are stored before Connect, so the ActionLogin callback can already read them.
  player_name = account->displayName;
  player_id = account->id;
  Connect(true);
}

void Lark_Platform::Connect(bool signedIn) {
  is_login = signedIn;
  // Cleared before the call, so a callback that signs in again sets a fresh one.
  if (auto action = std::exchange(ActionLogin, nullptr)) action(signedIn);
}

// Works in two steps: the player record first, which needs no component, then the service. For a
// mission already complete nothing is saved, but the unlock is still sent when signed in. That is
// how an unlock missed while signed out reaches the service on a later call for the same kind.
void Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND kind) {
  UserData& user = UserData::Instance();
  bool changed = false;
  for (const auto& a : user.achievement)
    if (a->kind == kind && !a->isComplete) {
      a->isComplete = true;
      changed = true;
    }
  // The checks run on every matching event; only a new completion is worth a save.
  if (changed) user.Save(true);

  Lark_Platform* platform = Instance();
  if (platform == nullptr || !platform->service_) return;
  if (!platform->is_login) {
    platform->Login();
    return;
  }
  platform->Unlock(kind);
}

// A kind without an id in achievementDic is skipped. The caller has already checked service_.
void Lark_Platform::Unlock(ACHIEVEMENT_KIND kind) {
  const auto it = achievementDic.find(kind);
  if (it != achievementDic.end()) service_->Unlock(it->second);
}

// A sign-in that ends at once (the local account) goes on to the screen the player asked for, so the
// button does not look dead on its first press; one that is still running shows nothing yet.
void Lark_Platform::ShowAchievementsUI() {
  if (!is_login) Login();
  // Login may have finished inside the call above, so the flag is read again.
  if (!is_login) return;
  if (service_) service_->ShowAchievements();
}

void Lark_Platform::ShowLeaderBoardsUI() {
  if (!is_login) Login();
  if (!is_login) return;
  // Scores go out before the screen opens, so it is asked for after the current values were
  // submitted.
  UpdateLeaderBoardsUI();
  if (service_) service_->ShowLeaderboards();
}

void Lark_Platform::UpdateLeaderBoardsUI() {
  if (!service_) return;
  const UserData& user = UserData::Instance();
  const PlatformSettings& s = LarkDefines::Settings();
  service_->SubmitScore(s.leaderboard_combo, user.statistics.TopCombo);
  service_->SubmitScore(s.leaderboard_coin_per_sec, user.statistics.CoinPerSec);
  service_->SubmitScore(s.leaderboard_coin, user.coin);
}

void Lark_Platform::ResetAchievements() {
  if (!is_login) Login();
}

// Signed out, it starts a sign-in and loads nothing; the caller has to ask again afterwards. A
// failed load keeps the old counts and broadcasts nothing.
void Lark_Platform::GetAchievements() {
  if (!is_login) {
    Login();
    return;
  }
  if (!service_) return;
  rk::Weak<Lark_Platform> self(this);
  service_->LoadAchievements([self](bool ok, std::vector<ServiceAchievement> list) {
    Lark_Platform* p = self.Get();
    if (p == nullptr || !ok) return;
    p->achievement_total = static_cast<int>(list.size());
    // Starts from 0 on each load, or repeated calls would add up: three entries with two unlocked
    // give 2 of 3 every time.
    p->achievement_complete = 0;
    for (const ServiceAchievement& a : list) p->achievement_complete += a.unlocked ? 1 : 0;
    EventManager::Broadcast(EVENT::GET_ACHIEVEMENTS);
  });
}

}  // namespace rusket
