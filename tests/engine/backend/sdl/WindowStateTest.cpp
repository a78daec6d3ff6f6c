// A window that is hidden or minimised pauses the game (it went to the background) and stops being
// drawn until it is back; one only out of focus is still on the desktop: no pause, drawn a few
// times a second. Runs on SDL's off-screen video driver, so it needs no display.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackends.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "support/TempDir.h"

namespace {

bool Has(const std::vector<rk::InputEvent>& events, rk::InputEvent::Type type) {
  return std::any_of(events.begin(), events.end(),
                     [type](const rk::InputEvent& e) { return e.type == type; });
}

TEST(WindowStateTest, AWindowInTheBackgroundPausesOneOnlyOutOfFocusKeepsDrawingSlowly) {
  const rktest::ScopedEnv video("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto window = rk::sdl::OpenWindow(&error);
  ASSERT_NE(window, nullptr) << error;
  std::vector<rk::InputEvent> events;
  window->PollEvents(events);  // whatever opening the window said
  ASSERT_TRUE(window->Shown());
  const int full = window->DrawRate();
  ASSERT_GT(full, rk::sdl::WindowBackend::kUnfocusedFrameRate);

  const auto send = [&](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
    events.clear();
    window->PollEvents(events);
  };
  struct Case {
    const char* what;
    Uint8 away, back;
    bool pauses;
    int awayRate;
  };
  const Case cases[] = {
      {"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, true, 0},
      {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, true, 0},
      {"minimised, back by a click", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, true, 0},
      {"out of focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, false,
       rk::sdl::WindowBackend::kUnfocusedFrameRate},
  };
  for (const Case& c : cases) {
    send(c.away);
    EXPECT_EQ(Has(events, rk::InputEvent::Type::Pause), c.pauses) << c.what;
    EXPECT_EQ(window->Shown(), !c.pauses) << c.what;
    EXPECT_EQ(window->DrawRate(), c.awayRate) << c.what;
    send(c.back);
    EXPECT_EQ(Has(events, rk::InputEvent::Type::Resume), c.pauses) << c.what;
    EXPECT_TRUE(window->Shown()) << c.what;
    EXPECT_EQ(window->DrawRate(), full) << c.what;
  }
  // Out of focus and then minimised: back in the background; restored, still out of focus.
  send(SDL_WINDOWEVENT_FOCUS_LOST);
  send(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(Has(events, rk::InputEvent::Type::Pause));
  send(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(Has(events, rk::InputEvent::Type::Resume));
  EXPECT_EQ(window->DrawRate(), rk::sdl::WindowBackend::kUnfocusedFrameRate);
}

}  // namespace
