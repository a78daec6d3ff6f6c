// The window's screen capture reads what the window shows. Needs a display (skipped without one).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/DrawList.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/SdlBackends.h"

namespace {

TEST(WindowCaptureTest, AnAreaIsWhatTheWindowShowsFromTheBottomLeft) {
  std::string error;
  auto window = rk::sdl::OpenWindow(&error);
  if (!window) GTEST_SKIP() << error;
  rk::DrawList frame;
  frame.clearColor = {1.f, 0.f, 0.f, 1.f};  // the lower half red, the upper half blue
  rk::DrawQuad& blue = frame.AddQuad();
  blue.center = {0.f, 320.f};
  blue.size = {720.f, 640.f};
  blue.tint = {0.f, 0.f, 1.f, 1.f};
  window->Present(frame);
  window->Render();

  const glm::vec2 size = window->ScreenSize();
  const rk::sdl::Viewport view = rk::sdl::Viewport::Fit(size);
  // A 10 x 10 area around a world point, in screen pixels from the bottom-left.
  const auto around = [&](glm::vec2 world) {
    const glm::vec2 p = view.ToPixels(world);
    return rk::sdl::PixelRect{static_cast<int>(p.x) - 5, static_cast<int>(size.y - p.y) - 5, 10, 10};
  };
  const std::optional<rk::Image> low = window->Capture(around({0.f, -320.f}));
  const std::optional<rk::Image> high = window->Capture(around({0.f, 320.f}));
  ASSERT_TRUE(low && high);
  EXPECT_EQ(low->width, 10);
  EXPECT_GT(low->At(5, 5)[0], 200);
  EXPECT_LT(low->At(5, 5)[2], 60);
  EXPECT_LT(high->At(5, 5)[0], 60);
  EXPECT_GT(high->At(5, 5)[2], 200);

  const std::optional<rk::Image> all =
      window->Capture({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
  ASSERT_TRUE(all);
  EXPECT_EQ(all->width, static_cast<int>(size.x));
  EXPECT_EQ(all->height, static_cast<int>(size.y));
  EXPECT_FALSE(window->Capture({static_cast<int>(size.x), 0, 10, 10}).has_value());
}

}  // namespace
