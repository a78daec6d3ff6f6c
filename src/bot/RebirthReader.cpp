#include "bot/RebirthReader.h"

#include "bot/Figures.h"
#include "bot/Policy.h"
#include "bot/Reach.h"
#include "bot/Screen.h"
#include "state/UserData.h"

namespace rusket::bot {

namespace {

/// From a popup showing to its figures being read.
constexpr double kReadSeconds = 1.5;
/// Between two looks at the rebirth notice that were turned down.
constexpr double kLookSeconds = 600.0;
/// The shortest stretch of play over which a player judges how fast the contracts grow: they
/// come in whole numbers, so a shorter one mostly shows none.
constexpr double kRateSeconds = 1800.0;

}  // namespace

void RebirthReader::Observe(const Moment& moment) {
  if (const int rebirths = UserData::Instance().rebirth; rebirths != memory_.rebirths) {
    // A new run: its contracts count from here.
    memory_.rebirths = rebirths;
    memory_.runStart = moment.playSeconds;
    memory_.markContracts = -1.0;
  }
}

bool RebirthReader::WantsNotice(double now) const {
  return policy_.habits().rebirthContracts > 0 && now >= nextLook_;
}

void RebirthReader::Read(double now, const Moment& moment) {
  // A person reads the figures once the popup has settled.
  if (seen_ < 0.0) seen_ = now;
  if (now - seen_ < kReadSeconds) return;
  seen_ = -1.0;
  Offer rebirth;
  rebirth.kind = Offer::Kind::Rebirth;
  rebirth.path = "//PopupRebirthNotice/btn_rebirth";
  rebirth.contracts = Number(screen_.Text("//PopupRebirthNotice/lb_contractTotal"));
  rebirth.penalty = Number(screen_.Text("//PopupRebirthNotice/lb_contract3"));
  rebirth.buysCostume = UserData::Instance().contract + rebirth.contracts >= NextContractCostume();
  // Contracts an hour before the penalty: over the run, and over at least the last half hour of it.
  const double gross = rebirth.contracts + rebirth.penalty;
  const double play = moment.playSeconds;
  if (play > memory_.runStart) rebirth.runRate = gross / ((play - memory_.runStart) / 3600.0);
  if (memory_.markContracts < 0.0) {
    memory_.markContracts = gross;
    memory_.markNet = rebirth.contracts;
    memory_.markAt = play;
  } else if (play - memory_.markAt >= kRateSeconds) {
    const double hours = (play - memory_.markAt) / 3600.0;
    rebirth.recentRate = (gross - memory_.markContracts) / hours;
    rebirth.recentNetRate = (rebirth.contracts - memory_.markNet) / hours;
    memory_.markContracts = gross;
    memory_.markNet = rebirth.contracts;
    memory_.markAt = play;
  }
  const bool take = policy_.Choose({rebirth}) != nullptr;
  if (take)
    memory_.lastReward = rebirth.contracts;
  else
    nextLook_ = now + kLookSeconds;
  reach_.Click(take ? rebirth.path : "//PopupRebirthNotice/btn_close", now);
  reach_.HoldUntil(now + 2.0);
}

}  // namespace rusket::bot
