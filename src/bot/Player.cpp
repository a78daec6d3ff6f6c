#include "bot/Player.h"

namespace rusket::bot {

namespace {

/// Between two looks at the screen.
constexpr double kThinkSeconds = 0.1;

}  // namespace

Player::Player(rk::Engine& engine, const Policy& policy, std::uint64_t seed, Journal& journal, Memory& memory)
    : policy_(policy),
      screen_(engine),
      reflex_(policy.habits(), seed),
      reach_(engine, reflex_),
      boss_(screen_, reach_),
      answerer_(screen_, reach_),
      events_(screen_, reach_, reflex_, journal, policy.habits()),
      rebirth_(screen_, reach_, policy, memory),
      belt_(screen_, reach_, reflex_, policy.habits()),
      shopper_(screen_, reach_, policy, events_, answerer_) {}

void Player::Tick(double now, const Moment& moment) {
  // Eyes take in the screen about ten times a second; a touch is timed from what they saw.
  if (now < nextThink_) return;
  nextThink_ = now + kThinkSeconds;
  rebirth_.Observe(moment);
  // In the fight: taps at a steady pace, queued ahead for the time until the next look.
  if (boss_.Tapping(now, now + kThinkSeconds)) return;
  if (reach_.Busy(now)) return;
  events_.Watch(moment);
  events_.CollectFreebies(now);
  if (reach_.Moving()) return;
  if (screen_.Shown("//PopupBoss")) {
    boss_.Play(now);
    return;
  }
  boss_.Leave();
  if (screen_.Shown("//NoticePopup")) {
    answerer_.AnswerNotice(now);
    return;
  }
  if (screen_.Shown("//PopupLotto")) {
    events_.PlayLotto(now, moment);
    return;
  }
  if (screen_.Shown("//PopupAchievement")) {
    events_.CollectMissions(now);
    return;
  }
  if (screen_.Shown("//PopupRebirthNotice")) {
    rebirth_.Read(now, moment);
    return;
  }
  if (screen_.Covered()) {
    answerer_.Close(now);
    return;
  }
  if (policy_.habits().tapsBelt) belt_.Tick(now);
  shopper_.Look(now, {belt_.Speed(), rebirth_.WantsNotice(now), rebirth_.LastReward()});
}

}  // namespace rusket::bot
