/*
 * Checks small engine helpers that need no running engine: random ranges, a settable clock, camera
 * mapping and enum names.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Enum.h"
#include "engine/Random.h"

namespace {

TEST(RandomTest, WholeRangeExcludesUpperEndRealRangeIncludesBoth) {
  rk::Random r(42);
  std::set<int> seen;
  // With 40 possible values and 20000 draws, each is expected about 500 times, so a missing one
  // points to a wrong range.
  for (int i = 0; i < 20000; ++i) seen.insert(r.Range(20, 60));
  EXPECT_EQ(*seen.begin(), 20);
  EXPECT_EQ(*seen.rbegin(), 59);
  EXPECT_EQ(seen.size(), 40u);
  // An empty range gives its lower end back.
  EXPECT_EQ(r.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = r.Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LE(f, 1.f);
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  rk::Random a(7), b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(ClockTest, FixedClockAdvances) {
  rk::WallClock c = rk::WallClock::Fixed(1000.0);
  EXPECT_DOUBLE_EQ(c.Now(), 1000.0);
  c.Advance(3600);
  EXPECT_DOUBLE_EQ(c.Now(), 4600.0);
}

TEST(CameraTest, RoundTripsAndLetterboxes) {
  rk::Camera cam;
  cam.SetScreenSize({1080, 1280});  // wider than the design: bars left and right
  EXPECT_FLOAT_EQ(cam.Scale(), 1.f);
  // At scale 1 the world origin sits at the screen's centre, (540, 640): x is 540 - 360 = 180, the
  // width of the left bar, and y is 640 + 640 = 1280.
  const glm::vec3 s = cam.WorldToScreen({-360, 640, 5});
  EXPECT_FLOAT_EQ(s.x, 180.f);
  EXPECT_FLOAT_EQ(s.y, 1280.f);
  const glm::vec3 w = cam.ScreenToWorld(s);
  EXPECT_FLOAT_EQ(w.x, -360.f);
  EXPECT_FLOAT_EQ(w.z, 5.f);
  EXPECT_EQ(rk::Camera::DesignToWorld({0, 0}), glm::vec2(-360, 640));
}

namespace sample {
RK_ENUM_NS(KEY, Tier1 = 1, Tier2, Coin = 10, SKill1);
}

struct Holder {
  RK_ENUM(EVENT, TOUCH, BELT_SHOW);
};

TEST(EnumTest, NamesValuesAndParsing) {
  EXPECT_EQ(rk::EnumName(sample::KEY::Tier2), "Tier2");
  EXPECT_EQ(static_cast<int>(sample::KEY::SKill1), 11);
  EXPECT_EQ(rk::EnumName(sample::KEY::SKill1), "SKill1");
  EXPECT_EQ(rk::EnumParse<sample::KEY>("Coin"), sample::KEY::Coin);
  EXPECT_EQ(rk::EnumParse<sample::KEY>("coin"), std::nullopt);
  EXPECT_EQ(rk::EnumText(static_cast<sample::KEY>(99)), "99");
  EXPECT_EQ(rk::EnumName(Holder::EVENT::BELT_SHOW), "BELT_SHOW");
  EXPECT_EQ(rk::EnumTypeName<Holder::EVENT>(), "EVENT");
  // Counts the listed names, not the span of values from 1 to 11.
  EXPECT_EQ(rk::EnumCount<sample::KEY>(), 4u);
}

}  // namespace
