#include "bot/BossFight.h"

#include <algorithm>
#include <string>

#include "bot/Figures.h"
#include "bot/Reach.h"
#include "bot/Screen.h"
#include "state/UserData.h"

namespace rusket::bot {

namespace {

/// The seconds of a boss fight a player counts on (of the 30 shown).
constexpr double kBossSeconds = 26.0;
constexpr const char* kAttack = "//PopupBoss/BossManager/btn_attack";

}  // namespace

bool BossFight::Beatable(double hp) {
  return UserData::Instance().coinPower() * kTapsPerSecond * kBossSeconds >= hp;
}

bool BossFight::Tapping(double now, double until) {
  if (!fighting_ || !screen_.Shown(kAttack)) return false;
  nextTap_ = std::max(nextTap_, now);
  for (; nextTap_ < until; nextTap_ += 1.0 / kTapsPerSecond) reach_.Tap(nextTap_);
  return true;
}

void BossFight::Play(double now) {
  if (!fighting_) {
    const double hp = Number(screen_.Text("//lb_hp"));
    const bool winnable = hp > 0.0 && Beatable(hp);
    if (winnable && screen_.Pressable("//PopupBoss/BossManager/btn_start")) {
      reach_.Click("//PopupBoss/BossManager/btn_start", now);
      fighting_ = true;
      reach_.HoldUntil(now + 1.0);
      return;
    }
    // The battle screen is locked against the back key: its close button leaves unpaid.
    if (const std::string close = screen_.FindButton("//PopupBoss", "btn_close"); !close.empty())
      reach_.Click(close, now);
    else
      reach_.Back(now);
    reach_.HoldUntil(now + 1.0);
    return;
  }
  // In the fight: taps as fast as a hand goes; the result closes the popup, or back does.
  if (screen_.Pressable(kAttack) || screen_.Shown(kAttack)) {
    reach_.Tap(now + 1.0 / kTapsPerSecond);
    reach_.HoldUntil(now + 1.0 / kTapsPerSecond);
    return;
  }
  if (screen_.Pressable("//PopupBoss/BossManager/btn_close")) {
    reach_.Click("//PopupBoss/BossManager/btn_close", now);
    reach_.HoldUntil(now + 1.0);
  }
}

}  // namespace rusket::bot
