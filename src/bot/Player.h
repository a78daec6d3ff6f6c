#pragma once
// A simulated player in one running game: every frame it looks at the screen and hands what it
// sees to the part of it that deals with that: a boss fight, the notice and other popups, the
// lotto and the missions, the rebirth notice, the belt and the lists. Its inputs go through one
// hand, timed by one set of reflexes.

#include <cstdint>

#include "bot/BeltHand.h"
#include "bot/BossFight.h"
#include "bot/EventPlayer.h"
#include "bot/Journal.h"
#include "bot/Memory.h"
#include "bot/Policy.h"
#include "bot/PopupAnswerer.h"
#include "bot/Reach.h"
#include "bot/RebirthReader.h"
#include "bot/Reflex.h"
#include "bot/Screen.h"
#include "bot/Shopper.h"

namespace rk {
class Engine;
}

namespace rusket::bot {

class Player {
 public:
  Player(rk::Engine& engine, const Policy& policy, std::uint64_t seed, Journal& journal, Memory& memory);

  /// After a frame at game time `now` (`moment` in the run): looks and queues what the hand does next.
  void Tick(double now, const Moment& moment);

 private:
  const Policy& policy_;
  Screen screen_;
  Reflex reflex_;
  Reach reach_;
  BossFight boss_;
  PopupAnswerer answerer_;
  EventPlayer events_;
  RebirthReader rebirth_;
  BeltHand belt_;
  Shopper shopper_;
  double nextThink_ = 0.0;
};

}  // namespace rusket::bot
