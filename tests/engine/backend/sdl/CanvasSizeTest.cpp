// The page's backing store: the device's pixels for the canvas's CSS box, within the caps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/backend/sdl/CanvasFrame.h"

namespace {

using rk::sdl::CanvasPixels;
using rk::sdl::CanvasSize;

struct Case {
  const char* what;
  double cssWidth, cssHeight, ratio;
  CanvasSize expected;
};

TEST(CanvasSizeTest, TheDevicesPixelsWithinTheCaps) {
  const Case cases[] = {
      {"a phone at ratio 3", 390, 844, 3.0, {1170, 2532}},
      {"a fractional ratio rounds", 412, 915, 2.625, {1082, 2402}},
      {"a plain screen", 800, 600, 1.0, {800, 600}},
      {"a ratio over 3 is 3", 390, 844, 4.0, {1170, 2532}},
      {"a zoomed-out page never has fewer pixels than CSS pixels", 1000, 800, 0.5, {1000, 800}},
      {"a large window at ratio 2 keeps to the pixel cap", 1920, 1080, 2.0, {2560, 1440}},
      {"a window over the cap at ratio 1 keeps its CSS pixels", 3840, 2160, 1.0, {3840, 2160}},
      {"no ratio reported", 390, 844, std::numeric_limits<double>::quiet_NaN(), {390, 844}},
      {"an empty box is one pixel", 0, 0, 3.0, {3, 3}},
  };
  for (const Case& c : cases) {
    const CanvasSize got = CanvasPixels(c.cssWidth, c.cssHeight, c.ratio);
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
    // A CSS area over the cap becomes the limit itself. The spare 4096 pixels absorb rounding:
    // half a pixel on each side of 2560 x 1440 adds about 2000.
    EXPECT_LE(static_cast<double>(got.width) * got.height,
              std::max(rk::sdl::kMaxCanvasPixels, std::max(c.cssWidth, 1.0) * std::max(c.cssHeight, 1.0)) + 4096)
        << c.what;
  }
}

}  // namespace
