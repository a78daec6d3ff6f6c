#include "bot/OfferReader.h"

#include <algorithm>
#include <string>

#include "bot/BossFight.h"
#include "bot/Figures.h"
#include "bot/Screen.h"
#include "data/CostumeBase.h"
#include "state/UserData.h"

namespace rusket::bot {

namespace {

/// A contract costume that this many rebirths like the last would buy is saved for.
constexpr double kSavingRebirths = 4.0;

}  // namespace

std::vector<Offer> OfferReader::Offers(ListTab tab, const Outlook& outlook) {
  std::vector<Offer> offers;
  const double catchRate = CatchRate(outlook);
  switch (tab) {
    case kSkillTab:
      ReadSkills(offers, catchRate, outlook);
      break;
    case kAllyTab:
      ReadAllies(offers);
      break;
    case kFieldTab:
      ReadFields(offers);
      break;
    case kCostumeTab:
      ReadCostumes(offers);
      break;
    case kBuildTab:
      ReadBuilding(offers, outlook);
      break;
    case kListTabs:
      break;
  }
  // While saving for a ticket, only what leaves the ticket's coins is on offer.
  if (savingFor_ > 0.0) {
    const UserData& user = UserData::Instance();
    std::erase_if(offers, [&](const Offer& o) {
      return (o.kind == Offer::Kind::Hero || o.kind == Offer::Kind::Ally || o.kind == Offer::Kind::Buff) &&
             static_cast<double>(user.coin) - o.cost < savingFor_;
    });
  }
  return offers;
}

double OfferReader::CatchRate(const Outlook& outlook) const {
  // Without taps, a coin of power pays through the welcome-back reward: one for every 5 s away.
  // The belt shows its catch multiplier ("X2") beside the zone.
  const double bonus = std::max(1.0, Number(screen_.Text("//lb_bonus")));
  return habits_.tapsBelt ? outlook.beltSpeed / 100.0 * (1.0 - habits_.missChance) * 1.5 * bonus : 0.2;
}

void OfferReader::ReadSkills(std::vector<Offer>& offers, double catchRate, const Outlook& outlook) const {
  const UserData& user = UserData::Instance();
  const double heroIncome = user.coinPower() * catchRate;
  for (int i = 1; i <= 6; ++i) {
    const std::string row = "//ListItemSkill" + std::to_string(i) + "/btn_levelup";
    if (!screen_.Pressable(row)) continue;
    Offer o;
    o.path = row;
    o.cost = Number(screen_.Text(row + "/goCost/lb_levelUpCost"));
    if (i == 1) {
      o.kind = Offer::Kind::Hero;
      // The belt pays more a power than plain catches (fever, cats, boosters): the coins-a-second
      // counter over the hero's power shows how much, when it is more.
      const double seen =
          habits_.tapsBelt ? Number(screen_.Text("//CoinController/lb_cps")) / std::max(1, user.coinPower())
                           : 0.0;
      o.gain =
          std::max(1.0, Number(screen_.Text(row + "/goLevelUp/lb_levelUpPower"))) * std::max(catchRate, seen);
    } else if (i == 6) {
      if (!outlook.wantsRebirth) continue;
      o.kind = Offer::Kind::RebirthNotice;
    } else {
      o.kind = Offer::Kind::Buff;
      o.gain = habits_.usesBuffs ? heroIncome * 0.1 : 0.0;
    }
    offers.push_back(o);
  }
}

void OfferReader::ReadAllies(std::vector<Offer>& offers) const {
  const UserData& user = UserData::Instance();
  for (std::size_t i = 0; i < user.allyList.size(); ++i) {
    const std::string row = "//ListItemAlly" + Padded(static_cast<int>(i) + 1, 2) + "/btn_levelup";
    if (!screen_.Pressable(row)) continue;
    const Ally& ally = *user.allyList[i];
    // An ill, sleeping or carried-off ally shows its state on the row; its button is not a level.
    if (ally.isPoison || ally.isSleep || ally.isSpace) continue;
    const auto next = ally.GetData(ally.level + 1);
    if (!next || next->coolTime <= 0.f) continue;
    Offer o;
    o.kind = Offer::Kind::Ally;
    o.path = row;
    o.cost = Number(screen_.Text(row + "/goCost/lb_levelUpCost"));
    const double current = ally.level > 0 ? ally.coinPower() / std::max(1.f, ally.cooltime()) : 0.0;
    o.gain = std::max(0.0, next->coinPower / next->coolTime - current);
    offers.push_back(o);
  }
}

void OfferReader::ReadFields(std::vector<Offer>& offers) {
  const UserData& user = UserData::Instance();
  savingFor_ = 0.0;
  for (int field = 2; field <= 6; ++field) {
    const std::string row = "//field" + Padded(field, 3) + "/btn_action";
    // The next boss shows its ticket price; one the hero's taps can beat is worth saving for.
    if (!screen_.Shown(row + "/goTicket")) continue;
    // A boss of rank r has 10 000 r hit points and 1 000 more a rebirth (up to 50), as the battle
    // shows; a player who has fought it knows.
    const double hp = 10000.0 * std::max(1, field - 1) + 1000.0 * std::min(user.rebirth, 50);
    if (!habits_.tapsBelt || !BossFight::Beatable(hp)) break;
    if (!screen_.Pressable(row)) {
      savingFor_ = Number(screen_.Text(row + "/goCost/lb_cost"));
      break;
    }
    Offer o;
    o.kind = Offer::Kind::Boss;
    o.path = row;
    o.winnable = true;
    offers.push_back(o);
    break;
  }
}

void OfferReader::ReadCostumes(std::vector<Offer>& offers) const {
  // Costumes it does not own yet, whatever they cost (coins, rubies or contracts): goals to buy.
  const UserData& user = UserData::Instance();
  for (const CostumeBase& base : user.costumeBaseList) {
    const std::string row = "//costume" + Padded(base.index, 3) + "/btn_action";
    const bool owned = std::any_of(user.costumeList.begin(), user.costumeList.end(),
                                   [&](const auto& c) { return c->ID == base.ID && c->isBuy; });
    if (!screen_.Pressable(row)) continue;
    if (owned) {
      // One it owns and does not wear: worn when its catch bonus beats the one the belt shows.
      if (screen_.Shown(row + "/goDress") && CostumeBase::Bonus(base.ID) > user.bonus()) {
        Offer o;
        o.kind = Offer::Kind::Costume;
        o.path = row;
        o.gain = CostumeBase::Bonus(base.ID);
        offers.push_back(o);
      }
      continue;
    }
    // The row shows its price in its currency; the top bar shows the balance.
    const double balance = base.priceKind == CostumeBase::PRICE_KIND::COIN ? static_cast<double>(user.coin)
                           : base.priceKind == CostumeBase::PRICE_KIND::CONTRACT ? user.contract
                                                                                 : user.ruby;
    if (balance < static_cast<double>(base.priceValue)) continue;
    Offer o;
    o.kind = Offer::Kind::Costume;
    o.path = row;
    // Its detail names its catch bonus.
    o.cost = static_cast<double>(base.priceValue);
    o.gain = CostumeBase::Bonus(base.ID);
    offers.push_back(o);
  }
}

void OfferReader::ReadBuilding(std::vector<Offer>& offers, const Outlook& outlook) const {
  if (!screen_.Pressable("//00_build/goBuy/btnBuy")) return;
  const UserData& user = UserData::Instance();
  Offer o;
  o.kind = Offer::Kind::Building;
  o.path = "//00_build/goBuy/btnBuy";
  o.cost = std::max(1.0, Number(screen_.Text("//00_build/goBuy")));
  // Contracts are kept for the next contract costume once a few more rebirths like the last
  // would buy it: then the costume comes first, and a draw only when one more rebirth would
  // still buy the costume after it. A costume further off holds no building back.
  const double costume = NextContractCostume();
  const double reward = outlook.lastReward;
  const bool close = user.contract + kSavingRebirths * reward >= costume;
  o.spendsCostume = close && (user.contract >= costume || user.contract - o.cost + reward < costume);
  if (user.contract >= o.cost) offers.push_back(o);
}

}  // namespace rusket::bot
