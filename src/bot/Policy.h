#pragma once
// A simulated player's habits and taste. A policy is a small class: its habits (how long and how
// often it plays, how well it taps) are data, and its one decision is which of the offers the
// screen shows to take. Add a policy by deriving one and listing it in MakePolicy.

#include <limits>
#include <memory>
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
  int rebirthContracts = 20;      // rebirths when the notice offers this many contracts (0: never)
};

/// Something the screen offers to buy or do now, its button shown and enabled.
struct Offer {
  enum class Kind { Hero, Buff, Ally, Boss, Rebirth, Costume, Building };
  Kind kind = Kind::Hero;
  std::string path;       // the button that takes it
  double cost = 0.0;      // coins shown on the button
  double gain = 0.0;      // coins a second it adds, as the row's numbers suggest
  bool winnable = false;  // a boss whose hit points the hero's taps can bring down in time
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

/// Sessions of 15 to 30 minutes a few times a day; a human hand; buys the biggest gain in sight.
class CasualPolicy : public Policy {
 public:
  CasualPolicy();
  const Offer* Choose(const std::vector<Offer>& offers) const override;
};

/// An hour a day with a quick hand; buys by payback time, fights a boss it can beat, rebirths when
/// the rebirth pays back sooner than anything else on offer.
class ActivePolicy : public Policy {
 public:
  ActivePolicy();
  const Offer* Choose(const std::vector<Offer>& offers) const override;
};

/// Never taps the belt: hires and levels allies and the hero, collects what is ready, and comes back for the
/// welcome-back reward.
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
