#include "bot/Policy.h"

#include <algorithm>

namespace rusket::bot {

namespace {

template <typename Better>
const Offer* Best(const std::vector<Offer>& offers, Better better) {
  const Offer* best = nullptr;
  for (const Offer& o : offers)
    if (!best || better(o, *best)) best = &o;
  return best;
}

Habits Casual() { return {}; }

Habits Active() {
  Habits h;
  h.sessionsPerDay = 1;
  h.sessionMinSeconds = h.sessionMaxSeconds = 60 * 60.0;
  h.reactionSeconds = 0.12;
  h.reactionSpread = 0.03;
  h.missChance = 0.02;
  h.lookSeconds = 8.0;
  return h;
}

Habits Idle() {
  Habits h;
  h.sessionsPerDay = 4;
  h.sessionMinSeconds = 2 * 60.0;
  h.sessionMaxSeconds = 4 * 60.0;
  h.tapsBelt = false;
  h.usesBuffs = false;
  // Without taps the contracts grow slowly; ten pay for the first draws of buildings, which pay
  // on every return.
  h.rebirthContracts = 10;
  h.lookSeconds = 10.0;
  return h;
}

const Offer* Find(const std::vector<Offer>& offers, Offer::Kind kind) {
  const auto it =
      std::find_if(offers.begin(), offers.end(), [kind](const Offer& o) { return o.kind == kind; });
  return it == offers.end() ? nullptr : &*it;
}

// The costume that looks best: the biggest catch bonus, the dearer of two alike.
const Offer* BestCostume(const std::vector<Offer>& offers) {
  const Offer* best = nullptr;
  for (const Offer& o : offers)
    if (o.kind == Offer::Kind::Costume &&
        (!best || o.gain > best->gain || (o.gain == best->gain && o.cost > best->cost)))
      best = &o;
  return best;
}

// Goals a player takes as soon as they are affordable: a boss it can beat, the best costume, a
// building draw that leaves the contracts kept for the next costume, and a look at the rebirth
// notice (which it then weighs).
const Offer* Goal(const std::vector<Offer>& offers) {
  for (const Offer& o : offers)
    if (o.kind == Offer::Kind::Boss && o.winnable) return &o;
  if (const Offer* costume = BestCostume(offers)) return costume;
  if (const Offer* draw = Find(offers, Offer::Kind::Building); draw && !draw->spendsCostume) return draw;
  return Find(offers, Offer::Kind::RebirthNotice);
}

// The notice's rebirth when it pays at least the contracts the habits name.
const Offer* RebirthFor(const Offer& rebirth, int contracts) {
  return contracts > 0 && rebirth.contracts >= contracts ? &rebirth : nullptr;
}

bool Spends(const Offer& o) {
  return o.kind == Offer::Kind::Hero || o.kind == Offer::Kind::Ally || o.kind == Offer::Kind::Buff;
}

}  // namespace

CasualPolicy::CasualPolicy() : Policy(Casual()) {}

const Offer* CasualPolicy::Choose(const std::vector<Offer>& offers) const {
  if (const Offer* rebirth = Find(offers, Offer::Kind::Rebirth))
    return RebirthFor(*rebirth, habits().rebirthContracts);
  // What looks best is the biggest number on a button, after the goals.
  if (const Offer* goal = Goal(offers)) return goal;
  const Offer* best = Best(offers, [](const Offer& a, const Offer& b) {
    if (!Spends(a)) return false;
    if (!Spends(b)) return true;
    return a.gain > b.gain;
  });
  return best && Spends(*best) && best->gain > 0.0 ? best : nullptr;
}

ActivePolicy::ActivePolicy() : Policy(Active()) {}

const Offer* ActivePolicy::Choose(const std::vector<Offer>& offers) const {
  if (const Offer* rebirth = Find(offers, Offer::Kind::Rebirth)) {
    // Rebirths when the reward pays back fastest. A costume's catch bonus multiplies every catch
    // after it, so contracts that (with those held) buy the next contract costume are worth more
    // than the run at once. Otherwise the run is kept while its contracts still come as fast as
    // they did on average since it began: once a stretch of play added them more slowly, playing
    // on only lowers the run's contracts an hour, and a new run earns them faster. That is judged
    // only on a reward of some size (the habits' contracts), where one contract more or less is
    // not the whole difference. Sick allies cut the reward and get well, so it waits for them,
    // unless the reward after their cut has stopped growing: at the top of a run the belt makes
    // allies sick faster than they recover, and waiting only loses time.
    const Offer& r = *rebirth;
    const bool slowing =
        r.contracts >= habits().rebirthContracts && r.recentRate >= 0.0 && r.recentRate < r.runRate;
    const bool waitForTheSick = r.penalty > 0.0 && !(r.recentNetRate && *r.recentNetRate <= 0.0);
    return r.contracts > 0.0 && !waitForTheSick && (r.buysCostume || slowing) ? &r : nullptr;
  }
  if (const Offer* goal = Goal(offers)) return goal;
  const Offer* best = Best(offers, [](const Offer& a, const Offer& b) {
    if (!Spends(a)) return false;
    if (!Spends(b)) return true;
    return a.Payback() < b.Payback();
  });
  return best && Spends(*best) && best->gain > 0.0 ? best : nullptr;
}

IdlePolicy::IdlePolicy() : Policy(Idle()) {}

const Offer* IdlePolicy::Choose(const std::vector<Offer>& offers) const {
  if (const Offer* rebirth = Find(offers, Offer::Kind::Rebirth))
    return RebirthFor(*rebirth, habits().rebirthContracts);
  // Contracts go to buildings, which pay whether or not anyone taps; a costume's bonus is for the
  // belt, which it leaves alone.
  if (const Offer* draw = Find(offers, Offer::Kind::Building)) return draw;
  if (const Offer* notice = Find(offers, Offer::Kind::RebirthNotice)) return notice;
  // Allies, and hero levels for the welcome-back reward (it pays by coin power), by payback.
  const auto idles = [](const Offer& o) {
    return o.kind == Offer::Kind::Ally || o.kind == Offer::Kind::Hero;
  };
  const Offer* best = Best(offers, [&](const Offer& a, const Offer& b) {
    if (!idles(a)) return false;
    if (!idles(b)) return true;
    return a.Payback() < b.Payback();
  });
  return best && idles(*best) && best->gain > 0.0 ? best : nullptr;
}

std::unique_ptr<Policy> MakePolicy(std::string_view name) {
  if (name == "casual") return std::make_unique<CasualPolicy>();
  if (name == "active") return std::make_unique<ActivePolicy>();
  if (name == "idle") return std::make_unique<IdlePolicy>();
  return nullptr;
}

const std::vector<std::string>& PolicyNames() {
  static const std::vector<std::string> names = {"casual", "active", "idle"};
  return names;
}

}  // namespace rusket::bot
