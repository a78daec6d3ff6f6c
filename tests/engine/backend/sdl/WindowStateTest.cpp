// A window that is hidden, minimised or out of focus pauses the game and stops being drawn until
// it is back. Runs on SDL's off-screen video driver, so it needs no display.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackends.h"
#include "support/TempDir.h"

namespace {

bool Has(const std::vector<rk::InputEvent>& events, rk::InputEvent::Type type) {
  return std::any_of(events.begin(), events.end(),
                     [type](const rk::InputEvent& e) { return e.type == type; });
}

TEST(WindowStateTest, AWindowAwayPausesAndIsNotDrawnUntilItIsBack) {
  const rktest::ScopedEnv video("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto window = rk::sdl::OpenWindow(&error);
  ASSERT_NE(window, nullptr) << error;
  std::vector<rk::InputEvent> events;
  window->PollEvents(events);  // whatever opening the window said
  ASSERT_TRUE(window->Shown());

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
  };
  const Case cases[] = {{"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                        {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                        {"out of focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}};
  for (const Case& c : cases) {
    send(c.away);
    EXPECT_TRUE(Has(events, rk::InputEvent::Type::Pause)) << c.what;
    EXPECT_FALSE(window->Shown()) << c.what;
    send(c.back);
    EXPECT_TRUE(Has(events, rk::InputEvent::Type::Resume)) << c.what;
    EXPECT_TRUE(window->Shown()) << c.what;
  }
  // Out of focus but uncovered again: drawn once, then resting again.
  send(SDL_WINDOWEVENT_FOCUS_LOST);
  send(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(window->Shown());
  window->Render();
  EXPECT_FALSE(window->Shown());
}

}  // namespace
