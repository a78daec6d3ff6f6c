// The random-event scheduler on its own, with event objects that leave as soon as they are
// placed: its rhythm, what stops its clock, the spaceship's rule and the draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "events/EventController.h"
#include "events/ItemEvent.h"
#include "keys/FeverControllerKeys.h"
#include "keys/FieldControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "support/GameEngineTest.h"
#include "ui/PoolManager.h"

namespace {

using rusket::EventController;
using rusket::EventManager;
using rusket::ItemEvent;
using KIND = ItemEvent::KIND;

// One line of the log the tests judge: which kind was placed and the game time at which its Play
// ran. Gaps between events are differences of these times.
struct Placed {
  KIND kind;
  double at;
};

// Records its placing and leaves at once, so the scheduler's clock runs on.
class InstantEvent : public ItemEvent {
 public:
  // Points at the fixture's list, set by the pool template; with null the event still leaves but
  // records nothing.
  std::vector<Placed>* log = nullptr;
  void Play() override {
    if (log) log->push_back({kind, rk::Time::GameTime()});
    // REMOVE hands the stage back, which returns the status to NORMAL. Without it the first event
    // would block the clock for the rest of the test.
    Report(EVENT::REMOVE);
  }
};

// These flags are static and outlive a test, and a single one left set would hold the scheduler.
// The fixture resets them before building the controller and again on the way out. The menu is not
// among them, so a test that changes it must put it back.
void ResetFlags() {
  rusket::GameManagerKeys::status = rusket::GameManagerKeys::STATUS::NORMAL;
  rusket::FeverControllerKeys::status = rusket::FeverControllerKeys::STATUS::NORMAL;
  rusket::FieldControllerKeys::status = rusket::FieldControllerKeys::STATUS::NORMAL;
  EventController::status = EventController::STATUS::NORMAL;
  rusket::Defines::backspacePopup = false;
}

template <std::uint64_t Seed>
class SchedulerFixture : public rktest::GameEngineTest<Seed> {
 protected:
  std::vector<Placed> placed;
  EventController* controller = nullptr;

  SchedulerFixture() {
    // Listeners are global too; clearing them comes first, so that the controller added below is
    // not dropped from the list again.
    EventManager::Clear();
    ResetFlags();
    this->user.LoadAll();
    rk::GameObject& root = this->scene.AddChild("EventController");
    auto& pool = root.AddChild("pool").AddComponent<rusket::PoolManager>();
    pool.isOnePrefab = false;
    pool.parent = &root;
    // There is one template per kind, named as the controller looks it up. The loop relies on the
    // kinds counting up from 0 without a gap and on SPACE_SHIP being the last, which also makes
    // its template the last in prefabList.
    for (int k = 0; k <= static_cast<int>(KIND::SPACE_SHIP); ++k)
      pool.prefabList.push_back(
          {std::string(ItemEvent::GetTypeToString(static_cast<KIND>(k))), [this](rk::GameObject& o) {
             auto& button = o.AddComponent<rk::Button>();
             o.AddComponent<InstantEvent>([&](InstantEvent& e) {
               e.log = &placed;
               e.btn_item = &button;
             });
           }});
    // The pool is handed over in the initializer, so it must be filled before the controller is
    // added.
    controller = &root.AddComponent<EventController>([&](EventController& c) { c.pool = &pool; });
    this->Step();
  }
  ~SchedulerFixture() override {
    EventManager::Clear();
    ResetFlags();
  }
  void Start() { EventManager::Broadcast(EventController::EVENT::START); }
  /// Game time in coarse steps: the scheduler only subtracts frame time.
  void RunFor(double seconds, float step = 0.25f) {
    // Rounds to whole frames: 600 s at 0.25 s are 2400 frames, 41 s at 1/60 s are 2460. An event
    // can be logged up to one step late, so tests that measure gaps pass a finer step.
    const int frames = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < frames; ++i) this->engine.Step(step);
  }
  int Count(KIND kind) const {
    int n = 0;
    for (const Placed& p : placed) n += p.kind == kind;
    return n;
  }
};

class SchedulerTest : public SchedulerFixture<11> {};

TEST_F(SchedulerTest, NothingHappensBeforeTheGameStartsIt) {
  // Three times the longest interval, so a scheduler running unasked would have placed something.
  RunFor(120.0);
  EXPECT_TRUE(placed.empty());
  Start();
  // 41 s lies beyond the longest interval of 40 s and short of two shortest ones, 60 s, so exactly
  // one event fits.
  RunFor(41.0, 1.f / 60.f);
  EXPECT_EQ(placed.size(), 1u);
}

TEST_F(SchedulerTest, EveryBlockerStopsTheClockAndReleasingItLetsItRunOn) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing and write static
    // flags.
    void (*block)(bool on);
  };
  const Case cases[] = {
      {"popup listed", [](bool on) { rusket::Defines::backspacePopup = on; }},
      {"event on stage (or lotto, video offer)",
       [](bool on) {
         EventController::status = on ? EventController::STATUS::EVENT : EventController::STATUS::NORMAL;
       }},
      {"fever",
       [](bool on) {
         rusket::FeverControllerKeys::status =
             on ? rusket::FeverControllerKeys::STATUS::FEVER : rusket::FeverControllerKeys::STATUS::NORMAL;
       }},
      {"boss battle",
       [](bool on) {
         rusket::GameManagerKeys::status =
             on ? rusket::GameManagerKeys::STATUS::BATTLE : rusket::GameManagerKeys::STATUS::NORMAL;
       }},
      {"field change",
       [](bool on) {
         rusket::FieldControllerKeys::status =
             on ? rusket::FieldControllerKeys::STATUS::CHANGE : rusket::FieldControllerKeys::STATUS::NORMAL;
       }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placed.clear();
    // What is left of the current interval: a fresh one in the first case, the one drawn after the
    // previous case's event in the later ones.
    const float left = controller->coolTime;
    const float spaceLeft = controller->coolTimeSpace;
    c.block(true);
    RunFor(600.0);
    EXPECT_TRUE(placed.empty());
    // Exact equality is intended for these floats, since a blocked clock subtracts nothing at all.
    EXPECT_EQ(controller->coolTime, left);
    EXPECT_EQ(controller->coolTimeSpace, spaceLeft);
    c.block(false);
    // Half a second covers the rounding to quarter-second frames, and the next interval is at
    // least 30 s, so a second event cannot slip in.
    RunFor(left + 0.5);
    EXPECT_EQ(placed.size(), 1u) << "the interval goes on where it stopped";
  }
}

TEST_F(SchedulerTest, TheMenuDoesNotStopTheClock) {
  rusket::GameManagerKeys::MENU = rusket::GameManagerKeys::MENU_LIST::MYHOME;
  Start();
  RunFor(41.0);
  // Put back before the check, since ResetFlags leaves the menu alone and a later test would
  // inherit it.
  rusket::GameManagerKeys::MENU = rusket::GameManagerKeys::MENU_LIST::NONE;
  EXPECT_EQ(placed.size(), 1u);
}

// Over many seeds and draws, events come 30 to 40 s of ready play apart (one frame of slack),
// and use the whole range.
TEST_F(SchedulerTest, EventsComeThirtyToFortySecondsApartOverManySeeds) {
  double shortest = 1e9;
  double longest = 0.0;
  int gaps = 0;
  for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u, 1234u}) {
    placed.clear();
    // Seeding comes before Start, which draws a new first interval. That also replaces what the
    // previous seed left over, so the first gap can be measured from here like the others.
    engine.GetRandom().Seed(seed);
    Start();
    const double start = rk::Time::GameTime();
    RunFor(3000.0, 1.f / 30.f);
    double last = start;
    for (const Placed& p : placed) {
      const double gap = p.at - last;
      EXPECT_GE(gap, 30.0 - 1e-6) << "seed " << seed;
      // The clock is looked at once a frame, so an interval of exactly 40 s may end up to 1/30 s
      // late; the 1e-6 absorbs rounding in the summed game time.
      EXPECT_LE(gap, 40.0 + 1.0 / 30.0 + 1e-6) << "seed " << seed;
      shortest = std::min(shortest, gap);
      longest = std::max(longest, gap);
      last = p.at;
      ++gaps;
    }
  }
  // Six runs of 3000 s at 40 s or a little more apart still give some 440 gaps, so 400 shows that
  // the bounds above were tested on real data.
  EXPECT_GT(gaps, 400);
  EXPECT_LT(shortest, 31.0);
  EXPECT_GT(longest, 39.0);
}

TEST_F(SchedulerTest, ASpaceshipNeverComesTwiceWithinAnHourOfReadyPlay) {
  Start();
  const double t0 = rk::Time::GameTime();
  // Every hour of game time is half ready play and half fever, which does not count.
  const auto ready = [t0](double t) {
    // Turns game time into ready time: 5400 s are one full hour, worth 1800 s, plus 1800 s of the
    // next, so 3600. At 7000 s the second hour has passed its ready half and the result is again
    // 3600.
    const double since = t - t0;
    const double hours = std::floor(since / 3600.0);
    return hours * 1800.0 + std::min(since - hours * 3600.0, 1800.0);
  };
  for (int hour = 0; hour < 10; ++hour) {
    RunFor(1800.0);
    rusket::FeverControllerKeys::status = rusket::FeverControllerKeys::STATUS::FEVER;
    RunFor(1800.0);
    rusket::FeverControllerKeys::status = rusket::FeverControllerKeys::STATUS::NORMAL;
  }
  // Starting from t0 holds the first ship to the hour as well.
  double last = t0;
  int ships = 0;
  for (const Placed& p : placed) {
    if (p.kind != KIND::SPACE_SHIP) continue;
    EXPECT_GE(ready(p.at) - ready(last), 3600.0 - 1.0) << "a spaceship at " << p.at - t0;
    last = p.at;
    ++ships;
  }
  // Five hours of ready play must bring a ship, or the loop above would have checked nothing.
  EXPECT_GE(ships, 1);
  EXPECT_EQ(Count(KIND::NEWS_PAPER), 0) << "no rewarded video is ready here";
}

TEST_F(SchedulerTest, TwoAlliesAwayInSpaceKeepTheSpaceshipOutOfTheDraw) {
  struct Case {
    int away;
    bool shipDrawable;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.away);
    // Writes the flag of all fifteen allies, so that none stays away from the case before.
    for (int i = 0; i < 15; ++i) user.allyList[static_cast<std::size_t>(i)]->isSpace = i < c.away;
    // With the hour used up, the number of allies away alone decides: none or one still lets the
    // ship in, two or more keep it out. A single second left, set further down, excludes it in
    // each case.
    controller->coolTimeSpace = 0.f;
    const auto kinds = controller->DrawableKinds();
    const bool ship = std::find(kinds.begin(), kinds.end(), KIND::SPACE_SHIP) != kinds.end();
    EXPECT_EQ(ship, c.shipDrawable);
    controller->coolTimeSpace = 1.f;
    const auto later = controller->DrawableKinds();
    EXPECT_EQ(std::find(later.begin(), later.end(), KIND::SPACE_SHIP), later.end());
    EXPECT_EQ(std::find(later.begin(), later.end(), KIND::NEWS_PAPER), later.end());
  }
}

TEST_F(SchedulerTest, AKindWithoutAnObjectLeavesTheScheduleRunning) {
  controller->pool->prefabList.pop_back();  // no spaceship template
  // MAKE is what the scheduler sends after its draw, so sending it here tests the placing without
  // waiting for a random spaceship.
  EventManager::Broadcast(ItemEvent::EVENT::MAKE, KIND::SPACE_SHIP);
  // A status left at EVENT with no object to end it would stop the clock for good; the bus that
  // follows shows that placing still works.
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
  EXPECT_TRUE(placed.empty());
  EventManager::Broadcast(ItemEvent::EVENT::MAKE, KIND::BUS);
  EXPECT_EQ(Count(KIND::BUS), 1);
}

}  // namespace
