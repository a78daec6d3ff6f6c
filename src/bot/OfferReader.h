#pragma once
// Reads the open list tab into the `Offer`s a policy chooses from: each row's button, price and
// what it would bring, from the labels the row shows and the record they display. While a boss's
// ticket is saved for (seen on the field tab), only what leaves the ticket's coins is on offer.

#include <vector>

#include "bot/Policy.h"

namespace rusket::bot {

class Screen;

/// The list tabs in the order a player looks through them.
enum ListTab { kSkillTab, kAllyTab, kFieldTab, kCostumeTab, kBuildTab, kListTabs };

/// What the rest of the player knows that an offer's worth depends on.
struct Outlook {
  double beltSpeed = 100.0;   // how fast the belt's targets ride, as measured
  bool wantsRebirth = false;  // the rebirth notice is worth a look now
  double lastReward = 0.0;    // contracts the last rebirth paid
};

class OfferReader {
 public:
  OfferReader(const Screen& screen, const Habits& habits) : screen_(screen), habits_(habits) {}

  /// What the open tab offers.
  std::vector<Offer> Offers(ListTab tab, const Outlook& outlook);

 private:
  /// Coins a second one more coin of power brings: at the belt, as the player's own catching
  /// goes; without taps, through the welcome-back reward.
  double CatchRate(const Outlook& outlook) const;
  void ReadSkills(std::vector<Offer>& offers, double catchRate, const Outlook& outlook) const;
  void ReadAllies(std::vector<Offer>& offers) const;
  void ReadFields(std::vector<Offer>& offers);
  void ReadCostumes(std::vector<Offer>& offers) const;
  void ReadBuilding(std::vector<Offer>& offers, const Outlook& outlook) const;

  const Screen& screen_;
  const Habits& habits_;
  double savingFor_ = 0.0;  // coins kept for a boss's ticket, as the field tab last showed
};

}  // namespace rusket::bot
