#include "bot/Journal.h"

#include <algorithm>
#include <array>

#include "state/UserData.h"

namespace rusket::bot {

bool Journal::Reached(const std::string& name) const {
  return std::any_of(milestones_.begin(), milestones_.end(),
                     [&](const Milestone& m) { return m.name == name; });
}

void Journal::Note(const std::string& name, const Moment& now) {
  if (!Reached(name)) milestones_.push_back({name, now});
}

void Journal::Look(const Moment& now) {
  const UserData& user = UserData::Instance();
  const int level = user.level();
  if (std::any_of(user.allyList.begin(), user.allyList.end(), [](const auto& a) { return a->level > 0; }))
    Note("first ally", now);
  for (const int goal : std::array{10, 50, 100, 200})
    if (level >= goal) Note("hero level " + std::to_string(goal), now);  // in whichever run
  for (const auto& field : user.fieldList)
    if (field->isClear && field->ID > 1) Note("field " + std::to_string(field->ID) + " boss", now);
  if (std::any_of(user.buildList.begin(), user.buildList.end(),
                  [](const auto& b) { return b->ID > 0 && b->level > 0; }))
    Note("first building", now);
  for (const auto& costume : user.costumeList)
    if (costume->isBuy) Note("costume " + std::to_string(costume->ID), now);
  if (user.rebirth > 0 && !Reached("first rebirth")) {
    Note("first rebirth", now);
    rebirthLevel_ = lastLevel_;
  }
  // Payback: the new run back at the level the first rebirth was taken at.
  if (rebirthLevel_ > 0 && user.rebirth == 1 && level >= rebirthLevel_) Note("first rebirth regained", now);
  // The lotto and the spaceship are noted by the player, who sees them; an ally carried off shows
  // a spaceship came while no one looked.
  if (std::any_of(user.allyList.begin(), user.allyList.end(), [](const auto& a) { return a->isSpace; }))
    Note("first spaceship", now);
  if (!user.achievement.empty() && std::all_of(user.achievement.begin(), user.achievement.end(),
                                               [](const auto& a) { return a->isComplete; }))
    Note("all missions", now);
  lastLevel_ = level;

  if (now.playSeconds + 1e-9 < nextSample_) return;
  nextSample_ = now.playSeconds + kSampleSeconds;
  // Income: coins earned over the play time since the last sample (welcome-back rewards included).
  const double earned = user.TotalCoin.ToDouble();
  if (earned < lastEarned_) lastEarned_ = 0.0;  // a reset record counts from zero
  const double played = now.playSeconds - lastSample_.playSeconds;
  const double income = played > 0.0 ? (earned - lastEarned_) / played : 0.0;
  // Steady income: neither time away (the welcome-back reward) nor a rebirth (its reward) in this
  // span or the one before, which may hold the reward's collection.
  const bool unsettled =
      now.daySeconds - lastSample_.daySeconds > played + kSampleSeconds || user.rebirth != lastRebirths_;
  const bool steady = !unsettled && lastSample_.playSeconds > 0.0 && lastSample_.playSeconds >= settledAt_;
  if (unsettled) settledAt_ = now.playSeconds + 1.0;
  if (steady && user.rebirth == 0) bestIncome_ = std::max(bestIncome_, income);
  // Ahead: the run after the first rebirth earns faster than the one it gave up ever did.
  if (steady && user.rebirth == 1 && bestIncome_ > 0.0 && income > bestIncome_)
    Note("first rebirth ahead", now);
  lastEarned_ = earned;
  lastSample_ = now;
  lastRebirths_ = user.rebirth;
  samples_.push_back({{"playSeconds", now.playSeconds},
                      {"daySeconds", now.daySeconds},
                      {"coinsPerSecond", income},
                      {"coinsEarned", earned},
                      {"heroLevel", level},
                      {"rebirths", user.rebirth},
                      {"coins", user.coin},
                      {"rubies", user.ruby},
                      {"contracts", user.contract},
                      {"buildingCoins", buildingCoins_}});
}

nlohmann::json Journal::Report() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Milestone& m : milestones_)
    list.push_back({{"name", m.name}, {"playSeconds", m.at.playSeconds}, {"daySeconds", m.at.daySeconds}});
  return {{"milestones", list}, {"samples", samples_}, {"buildingCoins", buildingCoins_}};
}

}  // namespace rusket::bot
