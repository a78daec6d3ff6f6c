// The game scene's first picture, drawn on the picture backend: what the player sees the moment
// the loading cover lifts is what the scene then shows, not rows still waiting for their data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/backend/sdl/HeadlessSdlBackend.h"
#include "engine/text/Localization.h"
#include "scenes/Scenes.h"
#include "support/GameEngineTest.h"
#include "support/Pixels.h"

namespace {

// The band of the list panels, between the stage and the tab bar, in picture rows.
constexpr int kListTop = 720;
constexpr int kListBottom = 1060;

// Share of sampled pixels of the list band whose colour differs between two pictures.
double ColourDifference(SDL_Surface* a, SDL_Surface* b) {
  int differ = 0, total = 0;
  for (int y = kListTop; y < kListBottom; y += 2)
    for (int x = 0; x < a->w; x += 2) {
      const rktest::Rgba p = rktest::PixelAt(a, x, y), q = rktest::PixelAt(b, x, y);
      differ += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 24;
      ++total;
    }
  return static_cast<double>(differ) / total;
}

// The list band as light and dark against its own median brightness: a dimming veil over the
// whole picture keeps every pixel on its side, moved or missing rows do not.
std::vector<bool> Shape(SDL_Surface* s) {
  std::vector<int> light;
  for (int y = kListTop; y < kListBottom; y += 2)
    for (int x = 0; x < s->w; x += 2) {
      const rktest::Rgba p = rktest::PixelAt(s, x, y);
      light.push_back(p.r * 3 + p.g * 6 + p.b);
    }
  std::vector<int> sorted = light;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                   sorted.end());
  const int median = sorted[sorted.size() / 2];
  std::vector<bool> shape;
  shape.reserve(light.size());
  for (const int l : light) shape.push_back(l > median);
  return shape;
}

double ShapeDifference(SDL_Surface* a, SDL_Surface* b) {
  const std::vector<bool> p = Shape(a), q = Shape(b);
  int differ = 0;
  for (std::size_t i = 0; i < p.size(); ++i) differ += p[i] != q[i];
  return static_cast<double>(differ) / static_cast<double>(p.size());
}

struct Player {
  const char* name;
  bool returning;
  bool dimmed;  // the new player's intro fades a veil in over the whole screen at once
};

class SceneEntryPictureTest : public ::testing::TestWithParam<Player> {
 protected:
  SceneEntryPictureTest() {
    rk::Localization::Shared().Clear();
    rusket::GlobalOption::LoadTables();
    rk::Localization::Shared().SetLanguage("English");
    if (GetParam().returning) rktest::StoreReturningPlayer();
    rusket::RegisterScenes(engine);
    engine.LoadScene(std::string(rusket::kFirstScene));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  rk::sdl::Surface Picture() {
    return rk::sdl::Surface(SDL_DuplicateSurface(backend.Offscreen().Render(engine.Frame())));
  }

  rk::sdl::HeadlessSdlBackend backend;
  rk::Engine engine{backend, 11};
};

TEST_P(SceneEntryPictureTest, TheFirstPictureOfTheGameSceneShowsTheListAsItStays) {
  for (int i = 0; i < 900 && engine.ActiveScene() != "SceneGame"; ++i) Step();
  ASSERT_EQ(engine.ActiveScene(), "SceneGame");
  // The picture of the frame that made the scene, then the first one to differ from it.
  const rk::sdl::Surface loading = Picture();
  rk::sdl::Surface first;
  for (int i = 0; i < 120; ++i) {
    Step();
    first = Picture();
    if (rktest::DifferentShare(loading.get(), first.get()) > 0.05) break;
  }
  Step(60);
  const rk::sdl::Surface later = Picture();
  EXPECT_LT(ShapeDifference(first.get(), later.get()), 0.02)
      << "rows moved, came or went after the first picture";
  if (!GetParam().dimmed) {
    EXPECT_LT(ColourDifference(first.get(), later.get()), 0.01)
        << "the rows changed their look after the first picture";
  }
}

INSTANTIATE_TEST_SUITE_P(Players, SceneEntryPictureTest,
                         ::testing::Values(Player{"New", false, true}, Player{"Returning", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
