/*
 * Answers questions about the live scene tree for the bot without changing the scene. Questions
 * about a single path go through Shown, which takes the object from Locate's path cache and passes
 * it on only while it is active. The popup list, the button search and the dump walk the shown
 * objects afresh on each call. The cache is the only state kept here, is filled from const methods
 * and times its misses in game time.
 */
#include "bot/Screen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"

namespace rusket::bot {

namespace {

// Shown objects of the tree under `object`, depth first.
void Walk(const rk::GameObject& object, const std::function<void(const rk::GameObject&)>& visit) {
  // An inactive object cuts off its whole subtree. Parents are visited before their children,
  // siblings in child order.
  if (!object.ActiveInHierarchy()) return;
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), visit);
}

bool Harmful(std::string_view name) {
  return name.find("Bomb") != std::string_view::npos || name.find("Poison") != std::string_view::npos;
}

}  // namespace

namespace {

/// How long a path that showed nothing is taken to stay so.
constexpr double kMissSeconds = 0.5;

}  // namespace

rk::GameObject* Screen::Locate(std::string_view path) const {
  Seen& seen = seen_[std::string(path)];
  // A remembered object is returned even while hidden, so callers go through Shown. One being
  // destroyed counts as lost and is looked up again.
  if (rk::GameObject* known = seen.object.Get(); known && !known->IsDestroying()) return known;
  const double now = rk::Time::GameTime();
  // A miss at 10.0 answers null at 10.3 without a search; from 10.5 on the tree is searched again.
  if (seen.missedAt >= 0.0 && now - seen.missedAt < kMissSeconds) return nullptr;
  rk::GameObject* found = engine_.Find(path);
  seen.object = found;
  seen.missedAt = found ? -1.0 : now;
  return found;
}

rk::GameObject* Screen::Shown(std::string_view path) const {
  rk::GameObject* object = Locate(path);
  return object && object->ActiveInHierarchy() ? object : nullptr;
}

bool Screen::Pressable(std::string_view path) const {
  const rk::GameObject* object = Shown(path);
  if (!object) return false;
  const rk::Collider* button = object->GetComponent<rk::Collider>();
  // An enabled button still takes no press while touch input is off for the whole UI, so both are
  // checked.
  return button && button->Interactable() && rk::UISystem::Of(engine_).TouchEnabled();
}

std::string Screen::Text(std::string_view path) const {
  const rk::GameObject* object = Shown(path);
  if (!object) return {};
  const rk::Label* label = object->GetComponentInChildren<rk::Label>();
  return label ? label->PlainText() : std::string();
}

BeltView Screen::Belt() const {
  BeltView view;
  const rk::GameObject* zone = Shown("//spr_zone");
  const rk::GameObject* targets = Shown("//goTargets");
  if (!zone || !targets) return view;
  view.shown = true;
  const rk::Sprite* sprite = zone->GetComponent<rk::Sprite>();
  view.zoneCentre = zone->LocalPosition().x;
  // The half width is floored after the width is: 101 gives 50.5, from a whole 101. Without a
  // sprite the zone is taken to reach 50 to each side.
  view.zoneHalf = sprite ? std::floor(sprite->Width()) / 2.f : 50.f;
  for (std::size_t i = 0; i < targets->ChildCount(); ++i) {
    const rk::GameObject& t = targets->Child(i);
    // A target falling off the belt (failed, or a bomb gone off) leaves the belt's line.
    if (!t.ActiveInHierarchy() || std::abs(t.LocalPosition().y) > 0.5f) continue;
    view.targets.push_back({t.LocalPosition().x, Harmful(t.Name())});
  }
  std::sort(view.targets.begin(), view.targets.end(),
            [](const BeltTarget& a, const BeltTarget& b) { return a.x > b.x; });
  return view;
}

std::vector<std::string> Screen::OpenPopups() const {
  std::vector<std::string> names;
  for (const auto& root : engine_.Roots())
    Walk(*root, [&](const rk::GameObject& o) {
      // Popups are named "Popup..." (their container is "Popups"); a popup's own parts are not popups.
      const auto popup = [](const rk::GameObject* p) {
        return p && p->Name().starts_with("Popup") && p->Name() != "Popups";
      };
      // Only the outermost popup counts: a "Popup..." object directly under another one is a part
      // of it and is left out.
      if (popup(&o) && !popup(o.Parent())) names.push_back(o.Name());
    });
  return names;
}

std::string Screen::FindButton(std::string_view under, std::string_view name) const {
  const rk::GameObject* top = Shown(under);
  std::string found;
  if (!top) return found;
  Walk(*top, [&](const rk::GameObject& o) {
    // The walk cannot stop early, so later matches are skipped once a path is found. A disabled
    // button of the right name does not end the search.
    if (!found.empty() || o.Name() != name) return;
    const rk::Collider* button = o.GetComponent<rk::Collider>();
    if (button && button->Interactable()) found = o.Path();
  });
  return found;
}

bool Screen::Covered() const { return !OpenPopups().empty(); }

std::string Screen::Dump() const {
  std::string out;
  for (const auto& root : engine_.Roots())
    Walk(*root, [&](const rk::GameObject& o) {
      const rk::Collider* button = o.GetComponent<rk::Collider>();
      const rk::Label* label = o.GetComponent<rk::Label>();
      if (!button && !label) return;
      out += o.Path();
      if (button) out += button->Interactable() ? " [button]" : " [button off]";
      if (label) out += " \"" + label->PlainText() + "\"";
      out += '\n';
    });
  return out;
}

}  // namespace rusket::bot
