// What a frame of the playing stage costs to draw into a window-sized software surface: the
// frame drawn whole, against only what changed since the last one (as the window draws without a
// GPU). Each iteration plays one 1/60 s step first, so the belt moves as in play.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/HeadlessSdlBackend.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kWidth = 518, kHeight = 921;  // a 1024-pixel-high display's window

class Stage {
 public:
  Stage()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        catalogue_(rk::SpriteCatalogue::Load()),
        emoji_(fonts_),
        atlas_(renderer_.get(), catalogue_, &emoji_),
        text_(renderer_.get(), fonts_),
        frame_(renderer_.get(), atlas_, text_, fonts_) {
    rusket::RegisterScenes(engine_);
    engine_.LoadScene(std::string(rusket::kFirstScene));
    for (int i = 0; i < 12 * 60; ++i) engine_.Step(1.f / 60.f);  // past the intro, the belt full
  }
  void Step() { engine_.Step(1.f / 60.f); }
  void DrawWhole() {
    frame_.Draw(engine_.Frame(), View());
    SDL_RenderFlush(renderer_.get());
  }
  /// Returns the share of the window drawn.
  double DrawChanges() {
    frame_.Measure(engine_.Frame(), View(), {kWidth, kHeight}, damage_);
    const auto& regions = damage_.Finish();
    frame_.DrawRegions(engine_.Frame(), View(), regions, damage_.Boxes());
    SDL_RenderFlush(renderer_.get());
    double area = 0;
    for (const rk::sdl::PixelBox& r : regions) area += static_cast<double>(r.x1 - r.x0) * (r.y1 - r.y0);
    return area / (kWidth * kHeight);
  }

 private:
  static rk::sdl::Viewport View() { return rk::sdl::Viewport::Fit({kWidth, kHeight}); }

  rk::sdl::HeadlessSdlBackend backend_;
  rk::Engine engine_{backend_, 1};
  rk::sdl::Surface surface_;
  rk::sdl::Renderer renderer_;
  rk::sdl::FontLibrary fonts_;
  rk::SpriteCatalogue catalogue_;
  rk::sdl::TtfEmoji emoji_;
  rk::sdl::SpriteAtlas atlas_;
  rk::sdl::TextRenderer text_;
  rk::sdl::FrameRenderer frame_;
  rk::sdl::FrameDamage damage_;
};

void BM_StageFrameWhole(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    stage.Step();
    stage.DrawWhole();
  }
}
BENCHMARK(BM_StageFrameWhole)->Unit(benchmark::kMillisecond);

void BM_StageFrameChangesOnly(benchmark::State& state) {
  Stage stage;
  stage.DrawChanges();
  double drawn = 0;
  for (auto _ : state) {
    stage.Step();
    drawn += stage.DrawChanges();
  }
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StageFrameChangesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
