#pragma once
// A boss battle as a player fights it: starts one its taps can win within the time shown, leaves
// one it cannot by the battle's close button, taps at a steady pace in the fight and closes the
// result.

namespace rusket::bot {

class Reach;
class Screen;

class BossFight {
 public:
  /// Taps a second on a boss.
  static constexpr double kTapsPerSecond = 5.0;

  BossFight(const Screen& screen, Reach& reach) : screen_(screen), reach_(reach) {}

  /// True when the hero's taps take `hp` hit points in the part of a fight a player counts on.
  static bool Beatable(double hp);
  /// In a running fight, queues the taps up to `until` and is true; false outside a fight.
  bool Tapping(double now, double until);
  /// One look at the shown battle popup.
  void Play(double now);
  /// The battle popup is gone: the next one starts a new fight.
  void Leave() { fighting_ = false; }

 private:
  const Screen& screen_;
  Reach& reach_;
  bool fighting_ = false;
  double nextTap_ = 0.0;
};

}  // namespace rusket::bot
