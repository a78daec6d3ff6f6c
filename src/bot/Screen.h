#pragma once
// What a person sees on the game screen, read from the scene tree: which buttons are shown and
// can be pressed, what the labels say, where the belt's targets are against the catch zone.
// The numbers the top bar and the list rows show (coins, rubies, contracts, prices, levels) are
// read from the record they display, not parsed back from their formatted text.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace rk {
class Engine;
class GameObject;
}  // namespace rk

namespace rusket::bot {

/// One target riding the belt, in the belt's frame (x grows to the right).
struct BeltTarget {
  float x = 0.f;
  bool harmful = false;  // a bomb or a poison bottle: let it ride by
};

/// The belt as it shows: its targets, the catch zone and how fast the targets move.
struct BeltView {
  std::vector<BeltTarget> targets;  // rightmost first
  float zoneCentre = 0.f;
  float zoneHalf = 0.f;
  bool shown = false;
};

class Screen {
 public:
  explicit Screen(rk::Engine& engine) : engine_(engine) {}

  rk::Engine& Engine() const { return engine_; }
  /// The object at a path (or //suffix) that is shown, or null.
  rk::GameObject* Shown(std::string_view path) const;
  /// True when the button at `path` is shown, enabled and touch input is on: a click would land.
  bool Pressable(std::string_view path) const;
  /// The plain text of the label at `path` (or of its first label child), empty when not shown.
  std::string Text(std::string_view path) const;
  /// The belt's targets and zone.
  BeltView Belt() const;
  /// True while a popup or a wall covers the stage and the lists.
  bool Covered() const;
  /// The path of a shown, enabled button named `name` under the shown object `under`, or empty.
  std::string FindButton(std::string_view under, std::string_view name) const;
  /// The names of the shown popups, oldest first.
  std::vector<std::string> OpenPopups() const;
  /// Every shown object with a button, one "path [enabled]" a line (for finding paths by hand).
  std::string Dump() const;

 private:
  /// The object at `path`, found shown and remembered (it may be hidden since); while nothing
  /// shows there it is looked for again at most twice a second, so that looking ten times a
  /// second does not walk the tree each time.
  rk::GameObject* Locate(std::string_view path) const;

  struct Seen {
    rk::Weak<rk::GameObject> object;
    double missedAt = -1.0;
  };
  rk::Engine& engine_;
  mutable std::unordered_map<std::string, Seen> seen_;
};

}  // namespace rusket::bot
