#pragma once
// A simulated player in one running game: every frame it looks at the screen and, as its policy
// decides, taps the belt in time with the targets, clicks what the lists offer, fights a boss,
// collects the welcome-back reward and the home map's payouts, plays the lotto and closes what
// pops up. Its inputs go through the Hand; what it sees rather than reads from the record (a
// lotto played, a visitor) goes into the journal.

#include <cstdint>
#include <string>
#include <vector>

#include "bot/Hand.h"
#include "bot/Journal.h"
#include "bot/Policy.h"
#include "bot/Screen.h"
#include "engine/Random.h"

namespace rk {
class Engine;
}

namespace rusket::bot {

/// What a player remembers from one session to the next: a person's memory, not the game's record.
struct Memory {
  int rebirths = 0;           // rebirths it has seen, to tell when a new run began
  double runStart = 0.0;      // play time at which the current run began
  double markContracts = -1;  // the rebirth notice's contracts at an earlier look in this run
  double markNet = 0.0;       // the same after the penalty for sick allies
  double markAt = 0.0;        // the play time of that look
  double lastReward = 0.0;    // contracts the last rebirth paid: what one more rebirth may bring
};

class Player {
 public:
  Player(rk::Engine& engine, const Policy& policy, std::uint64_t seed, Journal& journal, Memory& memory);

  /// After a frame at game time `now` (`moment` in the run): looks and queues what the hand does next.
  void Tick(double now, const Moment& moment);

 private:
  void TapBelt(double now);
  void Battle(double now);
  void Shop(double now);
  void CollectFreebies(double now);
  /// Collects one ready building on the shown home map; false when none is ready.
  bool CollectBuilding(double now);
  void PlayLotto(double now);
  void ReadRebirthNotice(double now);
  /// What the open tab (by its place in the bar's order of looks) offers.
  std::vector<Offer> Offers(int tab, double now) const;
  double Reaction();

  Screen screen_;
  Hand hand_;
  const Policy& policy_;
  Journal& journal_;
  Memory& memory_;
  Moment moment_;
  rk::Random random_;
  double nextThink_ = 0.0;
  double nextLook_ = 0.0;
  double busyUntil_ = 0.0;  // the hand is on a button until then
  double tapsUntil_ = 0.0;  // no new belt tap is planned before this
  double lastBeltX_ = 0.0;  // to see how fast the belt runs
  double lastBeltAt_ = -1.0;
  double beltSpeed_ = 100.0;
  int tabTurn_ = 0;
  bool fighting_ = false;
  double nextBossTap_ = 0.0;
  double confirmUntil_ = 0.0;       // it chose something that asks yes or no, until then
  double nextRebirthLook_ = 0.0;    // a turned-down rebirth notice is not opened again before
  double noticeSeen_ = -1.0;        // when the rebirth notice showed
  mutable double savingFor_ = 0.0;  // coins kept for a boss's ticket (set while reading the field tab)
};

}  // namespace rusket::bot
