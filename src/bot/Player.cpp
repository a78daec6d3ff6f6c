#include "bot/Player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/BuildBase.h"
#include "data/CostumeBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/UserData.h"

namespace rusket::bot {

namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Between two looks at the screen.
constexpr double kThinkSeconds = 0.1;
/// A click after a look: the time a hand takes to reach a button.
constexpr double kClickSeconds = 0.4;
/// Taps a second on a boss.
constexpr double kBossTapsPerSecond = 5.0;
/// The seconds of a boss fight a player counts on (of the 30 shown).
constexpr double kBossSeconds = 26.0;

/// The first number shown in a text ("1,730", "$10000", "+12", "20/200" is 20); 0 when none.
double Number(const std::string& text) {
  double value = 0.0;
  bool any = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10.0 + (c - '0');
      any = true;
    } else if (any && c != ',') {
      break;
    }
  }
  return value;
}

/// `n` in at least `width` digits, zeros in front: row names count "01", "002".
std::string Padded(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The list tabs a player looks through, each with its toggle and its panel.
struct Tab {
  const char* toggle;
  const char* panel;
};
enum TabTurn { kSkillTab, kAllyTab, kFieldTab, kCostumeTab, kBuildTab };
constexpr std::array<Tab, 5> kTabs = {{{"//BotUI/tg_skill", "//Lists/go_Skill"},
                                       {"//BotUI/tg_ally", "//Lists/go_Ally"},
                                       {"//BotUI/tg_field", "//Lists/go_Field"},
                                       {"//BotUI/tg_costume", "//Lists/go_Costume"},
                                       {"//BotUI/tg_build", "//Lists/go_Build"}}};
/// From a popup showing to its figures being read.
constexpr double kReadSeconds = 1.5;
/// Between two looks at the rebirth notice that were turned down.
constexpr double kRebirthLookSeconds = 600.0;
/// A contract costume that this many rebirths like the last would buy is saved for.
constexpr double kSavingRebirths = 4.0;
/// The shortest stretch of play over which a player judges how fast the contracts grow: they
/// come in whole numbers, so a shorter one mostly shows none.
constexpr double kRateSeconds = 1800.0;

bool Owned(int costumeID) {
  const auto& owned = UserData::Instance().costumeList;
  return std::any_of(owned.begin(), owned.end(),
                     [&](const auto& c) { return c->ID == costumeID && c->isBuy; });
}

/// The price of the cheapest contract costume not owned yet (the costume tab shows them all);
/// infinite when every one is owned.
double NextContractCostume() {
  double next = std::numeric_limits<double>::infinity();
  for (const CostumeBase& base : UserData::Instance().costumeBaseList)
    if (base.priceKind == CostumeBase::PRICE_KIND::CONTRACT && !Owned(base.ID))
      next = std::min(next, static_cast<double>(base.priceValue));
  return next;
}

// Visitors a tapping player presses when they show. The lucky bus turns the belt's targets into big
// coins; the spaceship, tapped before it beams an ally up, pays and leaves the ally.
constexpr const char* kSpaceShip = "//EventSpaceShip/goShip/btn_item";
constexpr std::array<const char*, 7> kVisitors = {"//EventRich/btn_item",
                                                  "//EventGiftBox/btn_item",
                                                  "//EventLotto/btn_item",
                                                  "//EventThief/btn_item",
                                                  "//EventBus/btn_item",
                                                  "//EventRich/btn_buttonPos",
                                                  kSpaceShip};
/// The home map's places, "//BuildObject01" to "//BuildObject16".
constexpr int kBuildPlaces = 16;

}  // namespace

Player::Player(rk::Engine& engine, const Policy& policy, std::uint64_t seed, Journal& journal, Memory& memory)
    : screen_(engine), hand_(engine), policy_(policy), journal_(journal), memory_(memory), random_(seed) {}

double Player::Reaction() {
  const Habits& h = policy_.habits();
  // A sum of uniforms stands in for a bell curve around the reaction time.
  const double spread = (random_.Value() + random_.Value() + random_.Value() - 1.5) * 2.0 * h.reactionSpread;
  return std::max(0.05, h.reactionSeconds + spread);
}

void Player::Tick(double now, const Moment& moment) {
  // Eyes take in the screen about ten times a second; a touch is timed from what they saw.
  if (now < nextThink_) return;
  nextThink_ = now + kThinkSeconds;
  moment_ = moment;
  if (const int rebirths = UserData::Instance().rebirth; rebirths != memory_.rebirths) {
    // A new run: its contracts count from here.
    memory_.rebirths = rebirths;
    memory_.runStart = moment.playSeconds;
    memory_.markContracts = -1.0;
  }
  if (fighting_ && screen_.Shown("//PopupBoss/BossManager/btn_attack")) {
    // In the fight: taps at a steady pace, queued ahead for the time until the next look.
    nextBossTap_ = std::max(nextBossTap_, now);
    for (; nextBossTap_ < now + kThinkSeconds; nextBossTap_ += 1.0 / kBossTapsPerSecond)
      hand_.Tap(nextBossTap_);
    return;
  }
  if (hand_.Busy() || now < busyUntil_) return;
  if (screen_.Shown(kSpaceShip)) journal_.Note("first spaceship", moment_);
  CollectFreebies(now);
  if (hand_.Busy()) return;
  if (screen_.Shown("//PopupBoss")) {
    Battle(now);
    return;
  }
  fighting_ = false;
  if (screen_.Shown("//NoticePopup")) {
    // A question after a purchase it chose is answered yes; any other notice is acknowledged.
    const char* answer = now < confirmUntil_ && screen_.Pressable("//NoticePopup/buttonYes")
                             ? "//NoticePopup/buttonYes"
                         : screen_.Pressable("//NoticePopup/buttonOk") ? "//NoticePopup/buttonOk"
                                                                       : "//NoticePopup/buttonNo";
    confirmUntil_ = 0.0;
    if (screen_.Pressable(answer)) hand_.Click(answer, now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
    return;
  }
  if (screen_.Shown("//PopupLotto")) {
    PlayLotto(now);
    return;
  }
  if (screen_.Shown("//PopupAchievement")) {
    // The missions: every completed one's reward collected, one a look, then closed.
    const std::string collect = screen_.FindButton("//PopupAchievement", "goRewardON");
    const std::string close = screen_.FindButton("//PopupAchievement", "btn_close");
    if (!collect.empty() || !close.empty())
      hand_.Click(collect.empty() ? close : collect, now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
    return;
  }
  if (screen_.Shown("//PopupRebirthNotice")) {
    ReadRebirthNotice(now);
    return;
  }
  if (screen_.Covered()) {
    // Whatever popped up, a player reads it and closes it: its close button, else the back key.
    const std::vector<std::string> popups = screen_.OpenPopups();
    const std::string close = screen_.FindButton("//" + popups.back(), "btn_close");
    if (!close.empty())
      hand_.Click(close, now + Reaction() + 0.5);
    else
      hand_.Back(now + Reaction() + 0.5);
    busyUntil_ = now + 1.0;
    return;
  }
  if (policy_.habits().tapsBelt) TapBelt(now);
  if (now >= nextLook_) Shop(now);
}

void Player::CollectFreebies(double now) {
  if (screen_.Pressable("//CoinReward/button")) {
    hand_.Click("//CoinReward/button", now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
    return;
  }
  if (screen_.Covered()) return;
  // The mission button's mark: a mission's rubies wait.
  if (screen_.Shown("//btn_mission/icon_achievementNotice") && screen_.Pressable("//btn_mission")) {
    hand_.Click("//btn_mission", now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
    return;
  }
  if (!policy_.habits().tapsBelt) return;
  for (const char* visitor : kVisitors)
    if (screen_.Pressable(visitor)) {
      hand_.Click(visitor, now + Reaction() + kClickSeconds);
      busyUntil_ = now + 1.0;
      return;
    }
}

void Player::ReadRebirthNotice(double now) {
  // A person reads the figures once the popup has settled.
  if (noticeSeen_ < 0.0) noticeSeen_ = now;
  if (now - noticeSeen_ < kReadSeconds) return;
  noticeSeen_ = -1.0;
  Offer rebirth;
  rebirth.kind = Offer::Kind::Rebirth;
  rebirth.path = "//PopupRebirthNotice/btn_rebirth";
  rebirth.contracts = Number(screen_.Text("//PopupRebirthNotice/lb_contractTotal"));
  rebirth.penalty = Number(screen_.Text("//PopupRebirthNotice/lb_contract3"));
  rebirth.buysCostume = UserData::Instance().contract + rebirth.contracts >= NextContractCostume();
  // Contracts an hour before the penalty: over the run, and over at least the last half hour of it.
  const double gross = rebirth.contracts + rebirth.penalty;
  const double play = moment_.playSeconds;
  if (play > memory_.runStart) rebirth.runRate = gross / ((play - memory_.runStart) / 3600.0);
  if (memory_.markContracts < 0.0) {
    memory_.markContracts = gross;
    memory_.markNet = rebirth.contracts;
    memory_.markAt = play;
  } else if (play - memory_.markAt >= kRateSeconds) {
    const double hours = (play - memory_.markAt) / 3600.0;
    rebirth.recentRate = (gross - memory_.markContracts) / hours;
    rebirth.recentNetRate = (rebirth.contracts - memory_.markNet) / hours;
    memory_.markContracts = gross;
    memory_.markNet = rebirth.contracts;
    memory_.markAt = play;
  }
  const bool take = policy_.Choose({rebirth}) != nullptr;
  if (take)
    memory_.lastReward = rebirth.contracts;
  else
    nextRebirthLook_ = now + kRebirthLookSeconds;
  hand_.Click(take ? rebirth.path : "//PopupRebirthNotice/btn_close", now + Reaction() + kClickSeconds);
  busyUntil_ = now + 2.0;
}

void Player::PlayLotto(double now) {
  // A ticket wins three times in five at two to nine times its price: always worth a try.
  const auto press = [&](const std::string& path) {
    if (!screen_.Pressable(path)) return false;
    hand_.Click(path, now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
    return true;
  };
  if (press("//PopupLotto/goTry/btn_try")) return;
  if (screen_.Shown("//PopupLotto/goPlay")) {
    // Any covered card: the numbers under them are dealt at random.
    std::vector<std::string> cards;
    for (int i = 0; i < 5; ++i)
      if (const std::string card = "//PopupLotto/card" + std::to_string(i); screen_.Pressable(card))
        cards.push_back(card);
    if (!cards.empty())
      press(cards[static_cast<std::size_t>(random_.Range(0, static_cast<int>(cards.size())))]);
    return;
  }
  // A game played to its end: won, lost, or lost with a try for a video on offer.
  const bool won = screen_.Shown("//PopupLotto/goSuccess") != nullptr;
  if (won || screen_.Shown("//PopupLotto/goFail") || screen_.Shown("//PopupLotto/goReTry"))
    journal_.Note("first lotto", moment_);
  if (press(won ? "//PopupLotto/goSuccess/btn_closeSuccess" : "//PopupLotto/goFail/btn_closeFail")) return;
  // Another try for a video is not taken.
  if (!press("//PopupLotto/btn_close")) {
    hand_.Back(now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
  }
}

bool Player::CollectBuilding(double now) {
  const UserData& user = UserData::Instance();
  for (int place = 1; place <= kBuildPlaces; ++place) {
    const std::string at = "//BuildObject" + Padded(place, 2) + "/goBuild/";
    // A ready building shows a coin over it.
    if (!screen_.Shown(at + "go_coin") || !screen_.Pressable(at + "btn_build")) continue;
    hand_.Click(at + "btn_build", now + Reaction() + kClickSeconds);
    // It pays its coin power for each of its levels.
    const auto base = std::find_if(user.buildBaseList.begin(), user.buildBaseList.end(),
                                   [&](const BuildBase& b) { return b.ID == place; });
    if (base != user.buildBaseList.end())
      journal_.Collected(static_cast<double>(base->coinPower) * user.GetBuildLevel(place));
    return true;
  }
  return false;
}

void Player::TapBelt(double now) {
  const BeltView belt = screen_.Belt();
  if (!belt.shown || belt.targets.empty()) {
    lastBeltAt_ = -1.0;
    return;
  }
  // How fast the belt runs, from the rightmost target's move since the last look.
  const double x = belt.targets.front().x;
  if (lastBeltAt_ >= 0.0 && now > lastBeltAt_ && x > lastBeltX_) {
    const double seen = (x - lastBeltX_) / (now - lastBeltAt_);
    if (seen > 10.0 && seen < 2000.0) beltSpeed_ = seen;
  }
  lastBeltX_ = x;
  lastBeltAt_ = now;
  if (now < tapsUntil_) return;

  const double right = belt.zoneCentre + belt.zoneHalf;
  const double left = belt.zoneCentre - belt.zoneHalf;
  // The target a touch takes: the rightmost one short of the zone's right edge.
  const auto next = std::find_if(belt.targets.begin(), belt.targets.end(),
                                 [right](const BeltTarget& t) { return t.x < right; });
  if (next == belt.targets.end()) return;
  const double toRight = (right - next->x) / beltSpeed_;
  if (next->harmful) {
    // Let it ride out of the zone, then look again.
    tapsUntil_ = now + toRight + kFrame;
    return;
  }
  const double toCentre = (belt.zoneCentre - next->x) / beltSpeed_;
  if (next->x < left - beltSpeed_ * 0.6) return;  // too far off to aim at yet
  if (random_.Value() < policy_.habits().missChance) {
    tapsUntil_ = now + toRight + kFrame;  // looked away: this one rides by
    return;
  }
  // The touch comes a reaction time after the target reaches the centre (or after now, when it
  // is already past it); a late or early hand misses the zone and fails the target.
  const double at = now + std::max(0.0, toCentre) + Reaction() - policy_.habits().reactionSeconds * 0.8;
  hand_.Tap(std::max(at, now + kFrame));
  tapsUntil_ = std::max(at, now) + 2 * kFrame;
}

void Player::Battle(double now) {
  const UserData& user = UserData::Instance();
  if (!fighting_) {
    const double hp = Number(screen_.Text("//lb_hp"));
    const bool winnable = hp > 0.0 && user.coinPower() * kBossTapsPerSecond * kBossSeconds >= hp;
    if (winnable && screen_.Pressable("//PopupBoss/BossManager/btn_start")) {
      hand_.Click("//PopupBoss/BossManager/btn_start", now + Reaction() + kClickSeconds);
      fighting_ = true;
      busyUntil_ = now + 1.0;
      return;
    }
    // The battle screen is locked against the back key: its close button leaves unpaid.
    if (const std::string close = screen_.FindButton("//PopupBoss", "btn_close"); !close.empty())
      hand_.Click(close, now + Reaction() + kClickSeconds);
    else
      hand_.Back(now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
    return;
  }
  // In the fight: taps as fast as a hand goes; the result closes the popup, or back does.
  if (screen_.Pressable("//PopupBoss/BossManager/btn_attack") ||
      screen_.Shown("//PopupBoss/BossManager/btn_attack")) {
    hand_.Tap(now + 1.0 / kBossTapsPerSecond);
    busyUntil_ = now + 1.0 / kBossTapsPerSecond;
    return;
  }
  if (screen_.Pressable("//PopupBoss/BossManager/btn_close")) {
    hand_.Click("//PopupBoss/BossManager/btn_close", now + Reaction() + kClickSeconds);
    busyUntil_ = now + 1.0;
  }
}

std::vector<Offer> Player::Offers(int tab, double now) const {
  std::vector<Offer> offers;
  const UserData& user = UserData::Instance();
  const Habits& h = policy_.habits();
  // Coins a second one more coin of power brings: at the belt, as the player's own catching goes;
  // without taps, through the welcome-back reward (a coin of power for every 5 s away).
  // The belt shows its catch multiplier ("X2") beside the zone.
  const double bonus = std::max(1.0, Number(screen_.Text("//lb_bonus")));
  const double catchRate = h.tapsBelt ? beltSpeed_ / 100.0 * (1.0 - h.missChance) * 1.5 * bonus : 0.2;
  const double heroIncome = user.coinPower() * catchRate;
  for (int i = 1; i <= 6 && tab == kSkillTab; ++i) {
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
          h.tapsBelt ? Number(screen_.Text("//CoinController/lb_cps")) / std::max(1, user.coinPower()) : 0.0;
      o.gain =
          std::max(1.0, Number(screen_.Text(row + "/goLevelUp/lb_levelUpPower"))) * std::max(catchRate, seen);
    } else if (i == 6) {
      if (policy_.habits().rebirthContracts <= 0 || now < nextRebirthLook_) continue;
      o.kind = Offer::Kind::RebirthNotice;
    } else {
      o.kind = Offer::Kind::Buff;
      o.gain = h.usesBuffs ? heroIncome * 0.1 : 0.0;
    }
    offers.push_back(o);
  }
  for (std::size_t i = 0; i < user.allyList.size() && tab == kAllyTab; ++i) {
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
    const double now = ally.level > 0 ? ally.coinPower() / std::max(1.f, ally.cooltime()) : 0.0;
    o.gain = std::max(0.0, next->coinPower / next->coolTime - now);
    offers.push_back(o);
  }
  if (tab == kFieldTab) savingFor_ = 0.0;
  for (int field = 2; field <= 6 && tab == kFieldTab; ++field) {
    const std::string row = "//field" + Padded(field, 3) + "/btn_action";
    // The next boss shows its ticket price; one the hero's taps can beat is worth saving for.
    if (!screen_.Shown(row + "/goTicket")) continue;
    // A boss of rank r has 10 000 r hit points and 1 000 more a rebirth (up to 50), as the battle
    // shows; a player who has fought it knows.
    const double hp = 10000.0 * std::max(1, field - 1) + 1000.0 * std::min(user.rebirth, 50);
    if (!h.tapsBelt || user.coinPower() * kBossTapsPerSecond * kBossSeconds < hp) break;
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
  // While saving for a ticket, only what leaves the ticket's coins is on offer.
  if (savingFor_ > 0.0)
    std::erase_if(offers, [&](const Offer& o) {
      return (o.kind == Offer::Kind::Hero || o.kind == Offer::Kind::Ally || o.kind == Offer::Kind::Buff) &&
             static_cast<double>(user.coin) - o.cost < savingFor_;
    });
  // Costumes it does not own yet, whatever they cost (coins, rubies or contracts): goals to buy.
  for (const CostumeBase& base : user.costumeBaseList) {
    if (tab != kCostumeTab) break;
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
  if (tab == kBuildTab && screen_.Pressable("//00_build/goBuy/btnBuy")) {
    Offer o;
    o.kind = Offer::Kind::Building;
    o.path = "//00_build/goBuy/btnBuy";
    o.cost = std::max(1.0, Number(screen_.Text("//00_build/goBuy")));
    // Contracts are kept for the next contract costume once a few more rebirths like the last
    // would buy it: then the costume comes first, and a draw only when one more rebirth would
    // still buy the costume after it. A costume further off holds no building back.
    const double costume = NextContractCostume();
    const double reward = memory_.lastReward;
    const bool close = user.contract + kSavingRebirths * reward >= costume;
    o.spendsCostume = close && (user.contract >= costume || user.contract - o.cost + reward < costume);
    if (user.contract >= o.cost) offers.push_back(o);
  }
  return offers;
}

void Player::Shop(double now) {
  // The panel of the tab in turn must be on screen before its rows can be read.
  const Tab& tab = kTabs[static_cast<std::size_t>(tabTurn_) % kTabs.size()];
  const rk::GameObject* panel = screen_.Shown(tab.panel);
  const bool open = panel && std::abs(panel->Position().x) < 360.f;
  if (!open) {
    if (!screen_.Pressable(tab.toggle)) {
      ++tabTurn_;
      return;
    }
    hand_.Click(tab.toggle, now + Reaction() + kClickSeconds);
    nextLook_ = now + 1.0;
    return;
  }
  // The building tab shows the home map: every ready building is collected, one a look.
  if (tabTurn_ % static_cast<int>(kTabs.size()) == kBuildTab && CollectBuilding(now)) {
    nextLook_ = now + 1.0;
    return;
  }
  // Buffs go on as soon as they are ready, while the skill tab is open.
  if (policy_.habits().usesBuffs)
    for (int i = 2; i <= 5; ++i) {
      const std::string use = "//ListItemSkill" + std::to_string(i) + "/btn_skill";
      if (screen_.Pressable(use)) {
        hand_.Click(use, now + Reaction() + kClickSeconds);
        nextLook_ = now + 1.0;
        return;
      }
    }
  const std::vector<Offer> offers = Offers(tabTurn_ % static_cast<int>(kTabs.size()), now);
  if (const Offer* pick = policy_.Choose(offers)) {
    hand_.Click(pick->path, now + Reaction() + kClickSeconds);
    // Costumes and building draws ask first.
    if (pick->kind == Offer::Kind::Costume || pick->kind == Offer::Kind::Building) confirmUntil_ = now + 3.0;
    // One purchase a tab, then the next tab: every list gets its turn while coins last.
    ++tabTurn_;
    nextLook_ = now + 1.0;
    return;
  }
  ++tabTurn_;
  nextLook_ = now + policy_.habits().lookSeconds / static_cast<double>(kTabs.size());
}

}  // namespace rusket::bot
