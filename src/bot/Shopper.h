#pragma once
// Looks through the list tabs in turn, every few seconds: opens the tab whose turn it is, collects
// the home map's ready buildings on the building tab, presses a ready buff, else clicks the
// policy's pick of what the tab offers. One purchase a tab, then the next tab.

#include "bot/OfferReader.h"

namespace rusket::bot {

class EventPlayer;
class Policy;
class PopupAnswerer;
class Reach;
class Screen;

class Shopper {
 public:
  Shopper(const Screen& screen, Reach& reach, const Policy& policy, EventPlayer& events,
          PopupAnswerer& answerer)
      : screen_(screen),
        reach_(reach),
        policy_(policy),
        events_(events),
        answerer_(answerer),
        reader_(screen, policy.habits()) {}

  /// A look at the lists at game time `now`, when one is due.
  void Look(double now, const Outlook& outlook);

 private:
  const Screen& screen_;
  Reach& reach_;
  const Policy& policy_;
  EventPlayer& events_;
  PopupAnswerer& answerer_;
  OfferReader reader_;
  int turn_ = 0;
  double nextLook_ = 0.0;
};

}  // namespace rusket::bot
