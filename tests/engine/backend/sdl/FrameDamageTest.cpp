// What a new frame damages against the one shown: only what moved, changed, came or went, and
// everything when the picture as a whole changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/FrameDamage.h"

namespace {

using rk::sdl::FrameDamage;
using rk::sdl::PixelBox;

// Plays short sequences of frames into a FrameDamage and checks which rectangles it asks to have
// redrawn. The damage object remembers the last frame, so each test first lays down a starting
// frame and then compares a second one with it. Regions may be larger than the items that caused
// them, so most partial changes are checked by coverage and by what stays untouched, not by exact
// rectangles.
constexpr int kWidth = 320, kHeight = 480;

struct Item {
  PixelBox box;
  std::uint64_t look;
};

// Items go in between Begin and Finish, in drawing order, which is itself part of what is
// compared. The result is a copy, so it outlives the next frame.
std::vector<PixelBox> Frame(FrameDamage& damage, const std::vector<Item>& items, std::uint64_t look = 1,
                            int width = kWidth) {
  damage.Begin(width, kHeight, look);
  for (const Item& i : items) damage.Add(i.box, i.look);
  return damage.Finish();
}

// Tests pixel by pixel because several rectangles may cover the box only together; x1 and y1 are
// exclusive.
bool Covered(const std::vector<PixelBox>& rects, const PixelBox& box) {
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      for (const PixelBox& r : rects) in = in || (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1);
      if (!in) return false;
    }
  return true;
}

bool Touched(const std::vector<PixelBox>& rects, const PixelBox& box) {
  for (const PixelBox& r : rects)
    if (r.Overlaps(box)) return true;
  return false;
}

const PixelBox kWhole{0, 0, kWidth, kHeight};
const Item kSky{{0, 0, kWidth, kHeight}, 10};
const Item kCoin{{40, 40, 60, 60}, 20};
const Item kLabel{{200, 300, 260, 320}, 30};
const Item kFarAway{{250, 420, 300, 470}, 40};

TEST(FrameDamageTest, TheFirstFrameAndAnUnchangedOne) {
  FrameDamage damage;
  EXPECT_EQ(Frame(damage, {kSky, kCoin}), std::vector<PixelBox>{kWhole});
  EXPECT_TRUE(Frame(damage, {kSky, kCoin}).empty()) << "an unchanged frame draws nothing";
}

TEST(FrameDamageTest, WhatChangedIsRedrawnAndNothingFarFromIt) {
  const Item movedCoin{{100, 40, 120, 60}, 20};
  const Item recolouredLabel{kLabel.box, 31};
  struct Case {
    const char* what;
    std::vector<Item> after;
    std::vector<PixelBox> damaged;
  };
  const std::vector<Case> cases = {
      {"a moved item, where it was and where it is",
       {kSky, movedCoin, kLabel, kFarAway},
       {kCoin.box, movedCoin.box}},
      {"an item drawn differently in place", {kSky, kCoin, recolouredLabel, kFarAway}, {kLabel.box}},
      {"an item gone", {kSky, kLabel, kFarAway}, {kCoin.box}},
      {"an item come, between others", {kSky, kCoin, movedCoin, kLabel, kFarAway}, {movedCoin.box}},
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so that every second frame is compared with the same four
    // items.
    FrameDamage damage;
    Frame(damage, {kSky, kCoin, kLabel, kFarAway});
    const std::vector<PixelBox> rects = Frame(damage, c.after);
    for (const PixelBox& b : c.damaged) EXPECT_TRUE(Covered(rects, b)) << c.what;
    // When the coin goes, this item moves from fourth to third in the list and must still count as
    // unchanged.
    EXPECT_FALSE(Touched(rects, kFarAway.box)) << c.what;
  }
}

TEST(FrameDamageTest, ThePictureAsAWholeChanging) {
  struct Case {
    const char* what;
    std::uint64_t look;
    int width;
    std::vector<Item> after;
    bool invalidate;
  };
  const std::vector<Case> cases = {
      {"another clear colour or viewport", 2, kWidth, {kSky, kCoin, kLabel}, false},
      {"another window size", 1, kWidth + 10, {kSky, kCoin, kLabel}, false},
      {"two items drawn in the other order", 1, kWidth, {kSky, kLabel, kCoin}, false},
      {"the window's pixels lost", 1, kWidth, {kSky, kCoin, kLabel}, true},
  };
  for (const Case& c : cases) {
    FrameDamage damage;
    Frame(damage, {kSky, kCoin, kLabel});
    // Items and look are the same as before, so without this call the second frame would have no
    // damage.
    if (c.invalidate) damage.Invalidate();
    const PixelBox whole{0, 0, c.width, kHeight};
    EXPECT_EQ(Frame(damage, c.after, c.look, c.width), std::vector<PixelBox>{whole}) << c.what;
  }
}

TEST(FrameDamageTest, BoxesAreCutToTheWindowAndRectanglesMerge) {
  FrameDamage damage(32);
  Frame(damage, {kSky});
  // Off the right edge, and a tall strip two tiles wide: one rectangle for the strip.
  const std::vector<PixelBox> rects = Frame(damage, {kSky, {{300, 0, 400, 10}, 5}, {{64, 64, 128, 256}, 6}});
  for (const PixelBox& r : rects) {
    EXPECT_LE(r.x1, kWidth);
    EXPECT_LE(r.y1, kHeight);
  }
  EXPECT_TRUE(Covered(rects, {300, 0, kWidth, 10}));
  // The strip's edges are multiples of the 32-pixel tile, so its 2 x 6 tiles must merge into
  // exactly this box.
  EXPECT_NE(std::find(rects.begin(), rects.end(), PixelBox{64, 64, 128, 256}), rects.end());
}

}  // namespace
