#pragma once
// What a bot run reports: the milestones a designer watches, each with the play time and the
// calendar time since the first launch at which it was first seen, and samples of income, hero
// level and currencies over play time. It reads the player record (the report, not a decision).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rusket::bot {

struct Moment {
  double playSeconds = 0.0;  // time spent in the game
  double daySeconds = 0.0;   // calendar time since the first launch
};

class Journal {
 public:
  /// Seconds of play between two samples.
  static constexpr double kSampleSeconds = 60.0;

  /// Looks at the record at this moment; notes new milestones and a sample when one is due.
  void Look(const Moment& now);
  /// A milestone seen on screen rather than in the record (a visitor, a lotto played).
  void Note(const std::string& name, const Moment& now);
  /// Coins a home-map collection pays.
  void Collected(double coins) { buildingCoins_ += coins; }
  bool Reached(const std::string& name) const;
  /// {"milestones": [{"name", "playSeconds", "daySeconds"}...], "samples": [...], "buildingCoins"}.
  nlohmann::json Report() const;

 private:
  struct Milestone {
    std::string name;
    Moment at;
  };
  std::vector<Milestone> milestones_;
  nlohmann::json samples_ = nlohmann::json::array();
  double nextSample_ = 0.0;
  int rebirthLevel_ = 0;  // hero level at the first rebirth, to see it regained
  int lastLevel_ = 1;
  double bestIncome_ = 0.0;  // the best steady income before the first rebirth, to see it passed
  int lastRebirths_ = 0;
  double settledAt_ = 0.0;  // samples from this play time on are steady again
  double buildingCoins_ = 0.0;
  Moment lastSample_;
  double lastEarned_ = 0.0;
};

}  // namespace rusket::bot
