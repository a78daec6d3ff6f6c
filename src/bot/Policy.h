#pragma once
// A simulated player's habits and taste. A policy is a small class: its habits (how long and how
// often it plays, how well it taps) are data, and its one decision is which of the offers the
// screen shows to take. Add a policy by deriving one and listing it in MakePolicy.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rusket::bot {

/// How a player plays, apart from what it buys.
struct Habits {
  int sessionsPerDay = 3;
  double sessionMinSeconds = 15 * 60.0;  // play time of one session, drawn between these
  double sessionMaxSeconds = 30 * 60.0;
  bool tapsBelt = true;
  double reactionSeconds = 0.25;  // from a target reaching the zone's centre to the touch, on average
  double reactionSpread = 0.08;   // standard deviation of the touch around that moment
  double missChance = 0.1;        // targets it lets ride by, not paying attention
  bool usesBuffs = true;          // presses a buff as soon as it is ready
  double lookSeconds = 20.0;      // between two looks at the lists
  // The contracts a rebirth must pay (0: never looks at the notice); the active policy takes fewer
  // when they buy a costume.
  int rebirthContracts = 20;
};

/// Something the screen offers to buy or do now, its button shown and enabled.
struct Offer {
  // RebirthNotice opens the notice (skill 6's button); Rebirth is the notice's own button, with
  // the contracts it shows.
  enum class Kind { Hero, Buff, Ally, Boss, RebirthNotice, Rebirth, Costume, Building };
  Kind kind = Kind::Hero;
  std::string path;   // the button that takes it
  double cost = 0.0;  // coins shown on the button (a costume: its price in its currency; a draw: contracts)
  double gain = 0.0;  // coins a second it adds, as the row's numbers suggest (a costume: its catch bonus)
  bool winnable = false;       // a boss whose hit points the hero's taps can bring down in time
  bool spendsCostume = false;  // a draw that spends contracts the next contract costume needs
  // A rebirth: the contracts the notice shows (after the penalty for sick allies, which it shows
  // too), whether they (with those held) buy the cheapest contract costume not owned yet, and how
  // fast they grow before the penalty: contracts an hour of play over the whole run and over at
  // least the last half hour of it (negative before such a stretch was seen).
  double contracts = 0.0;
  double penalty = 0.0;
  bool buysCostume = false;
  double runRate = 0.0;
  double recentRate = -1.0;
  std::optional<double> recentNetRate;  // the same after the penalty: it falls as allies fall sick
  double Payback() const { return gain > 0.0 ? cost / gain : std::numeric_limits<double>::infinity(); }
};

class Policy {
 public:
  explicit Policy(Habits habits) : habits_(habits) {}
  virtual ~Policy() = default;
  const Habits& habits() const { return habits_; }
  /// The offer to take now, or null to keep playing.
  virtual const Offer* Choose(const std::vector<Offer>& offers) const = 0;

 private:
  Habits habits_;
};

/// Sessions of 15 to 30 minutes a few times a day; a human hand; buys the biggest gain in sight
/// and rebirths for the contracts its habits name.
class CasualPolicy : public Policy {
 public:
  CasualPolicy();
  const Offer* Choose(const std::vector<Offer>& offers) const override;
};

/// An hour a day with a quick hand; buys by payback time, fights a boss it can beat, rebirths when
/// the reward pays back fastest (see Choose).
class ActivePolicy : public Policy {
 public:
  ActivePolicy();
  const Offer* Choose(const std::vector<Offer>& offers) const override;
};

/// Never taps the belt: hires and levels allies and the hero, rebirths for contracts to draw
/// buildings, collects what is ready, and comes back for the welcome-back reward.
class IdlePolicy : public Policy {
 public:
  IdlePolicy();
  const Offer* Choose(const std::vector<Offer>& offers) const override;
};

/// The policy of that name, or null.
std::unique_ptr<Policy> MakePolicy(std::string_view name);
/// Every policy's name, for --help and the balance tool.
const std::vector<std::string>& PolicyNames();

}  // namespace rusket::bot
