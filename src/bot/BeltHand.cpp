#include "bot/BeltHand.h"

#include <algorithm>

#include "bot/Policy.h"
#include "bot/Reach.h"
#include "bot/Screen.h"

namespace rusket::bot {

namespace {

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

void BeltHand::Tick(double now) {
  const BeltView belt = screen_.Belt();
  if (!belt.shown || belt.targets.empty()) {
    lastAt_ = -1.0;
    return;
  }
  // How fast the belt runs, from the rightmost target's move since the last look.
  const double x = belt.targets.front().x;
  if (lastAt_ >= 0.0 && now > lastAt_ && x > lastX_) {
    const double seen = (x - lastX_) / (now - lastAt_);
    if (seen > 10.0 && seen < 2000.0) speed_ = seen;
  }
  lastX_ = x;
  lastAt_ = now;
  if (now < tapsUntil_) return;

  const double right = belt.zoneCentre + belt.zoneHalf;
  const double left = belt.zoneCentre - belt.zoneHalf;
  // The target a touch takes: the rightmost one short of the zone's right edge.
  const auto next = std::find_if(belt.targets.begin(), belt.targets.end(),
                                 [right](const BeltTarget& t) { return t.x < right; });
  if (next == belt.targets.end()) return;
  const double toRight = (right - next->x) / speed_;
  if (next->harmful) {
    // Let it ride out of the zone, then look again.
    tapsUntil_ = now + toRight + kFrame;
    return;
  }
  const double toCentre = (belt.zoneCentre - next->x) / speed_;
  if (next->x < left - speed_ * 0.6) return;  // too far off to aim at yet
  if (reflex_.LooksAway()) {
    tapsUntil_ = now + toRight + kFrame;  // this one rides by
    return;
  }
  // The touch comes a reaction time after the target reaches the centre (or after now, when it
  // is already past it); a late or early hand misses the zone and fails the target.
  const double at = now + std::max(0.0, toCentre) + reflex_.Reaction() - habits_.reactionSeconds * 0.8;
  reach_.Tap(std::max(at, now + kFrame));
  tapsUntil_ = std::max(at, now) + 2 * kFrame;
}

}  // namespace rusket::bot
