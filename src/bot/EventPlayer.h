#pragma once
// What the game hands out besides the belt, taken as a player takes it: the welcome-back reward,
// the visitors, the lotto, the missions' rewards and the home map's ready buildings. What it sees
// this way rather than reads from the record (a lotto played, the spaceship) goes into the journal.

#include "bot/Journal.h"
#include "bot/Reach.h"

namespace rusket::bot {

struct Habits;
class Screen;

class EventPlayer {
 public:
  EventPlayer(const Screen& screen, Reach& reach, Reflex& reflex, Journal& journal, const Habits& habits)
      : screen_(screen), reach_(reach), reflex_(reflex), journal_(journal), habits_(habits) {}

  /// Notes what shows without being pressed (the spaceship).
  void Watch(const Moment& moment);
  /// Presses what waits to be taken on the uncovered screen (or the welcome-back reward over it):
  /// the reward, the mission button's mark, a visitor for a tapping player. At most one a look.
  void CollectFreebies(double now);
  /// One look at the shown lotto popup: buys the ticket, turns a card, closes the result.
  void PlayLotto(double now, const Moment& moment);
  /// One look at the shown mission list: a completed mission's reward, else the close button.
  void CollectMissions(double now);
  /// Collects one ready building on the shown home map; false when none is ready.
  bool CollectBuilding(double now);

 private:
  const Screen& screen_;
  Reach& reach_;
  Reflex& reflex_;
  Journal& journal_;
  const Habits& habits_;
};

}  // namespace rusket::bot
