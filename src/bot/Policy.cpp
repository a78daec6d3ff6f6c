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
  h.rebirthContracts = 0;
  h.lookSeconds = 10.0;
  return h;
}

}  // namespace

CasualPolicy::CasualPolicy() : Policy(Casual()) {}

// Goals a player takes as soon as they are affordable: a boss it can beat, a costume, a building
// draw, and a rebirth (whose notice it then weighs).
static const Offer* Goal(const std::vector<Offer>& offers) {
  for (const Offer& o : offers)
    if ((o.kind == Offer::Kind::Boss && o.winnable) || o.kind == Offer::Kind::Costume ||
        o.kind == Offer::Kind::Building || o.kind == Offer::Kind::Rebirth)
      return &o;
  return nullptr;
}

const Offer* CasualPolicy::Choose(const std::vector<Offer>& offers) const {
  // What looks best is the biggest number on a button, after the goals.
  if (const Offer* goal = Goal(offers)) return goal;
  const Offer* best = Best(offers, [](const Offer& a, const Offer& b) {
    if (a.kind == Offer::Kind::Rebirth || a.kind == Offer::Kind::Boss) return false;
    if (b.kind == Offer::Kind::Rebirth || b.kind == Offer::Kind::Boss) return true;
    return a.gain > b.gain;
  });
  return best && best->gain > 0.0 ? best : nullptr;
}

ActivePolicy::ActivePolicy() : Policy(Active()) {}

const Offer* ActivePolicy::Choose(const std::vector<Offer>& offers) const {
  for (const Offer& o : offers)
    if (o.kind == Offer::Kind::Boss && o.winnable) return &o;
  // A rebirth shows its payback like any other offer (the contracts' worth against the run lost).
  const Offer* best = Best(offers, [](const Offer& a, const Offer& b) {
    if (a.kind == Offer::Kind::Boss) return false;
    if (b.kind == Offer::Kind::Boss) return true;
    return a.Payback() < b.Payback();
  });
  return best && best->gain > 0.0 ? best : nullptr;
}

IdlePolicy::IdlePolicy() : Policy(Idle()) {}

const Offer* IdlePolicy::Choose(const std::vector<Offer>& offers) const {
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
