// What drawing costs with SDL's software renderer at 720 x 1280, what painting the sprite atlas
// costs at start, and what synthesising every sound costs.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/audio/Synth.h"
#include "engine/backend/sdl/HeadlessSdlBackend.h"
#include "scenes/Scenes.h"

namespace {

// The game screen after a second of play, drawn again and again (text runs come from the cache,
// as they do in steady play).
void BM_SoftwareFrame720x1280(benchmark::State& state) {
  rk::sdl::HeadlessSdlBackend backend;
  rk::Engine engine(backend, 1);
  rusket::RegisterScenes(engine);
  engine.LoadScene(std::string(rusket::kFirstScene));
  for (int i = 0; i < 60; ++i) engine.Step(1.f / 60.f);
  rk::sdl::OffscreenRenderer& offscreen = backend.Offscreen();
  offscreen.Render(engine.Frame());
  for (auto _ : state) benchmark::DoNotOptimize(offscreen.Render(engine.Frame()));
  state.counters["items"] = static_cast<double>(engine.Frame().order.size());
}
BENCHMARK(BM_SoftwareFrame720x1280)->Unit(benchmark::kMillisecond);

void BM_PaintAtlas(benchmark::State& state) {
  rk::sdl::Libraries libraries;
  rk::sdl::FontLibrary fonts;
  const auto catalogue = rk::SpriteCatalogue::Load();
  for (auto _ : state) {
    rk::sdl::OffscreenRenderer offscreen(fonts, catalogue);
    benchmark::DoNotOptimize(&offscreen);
  }
  state.counters["sprites"] = static_cast<double>(catalogue.Recipes().size());
}
BENCHMARK(BM_PaintAtlas)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SynthesizeEffects(benchmark::State& state) {
  const auto catalogue = rk::SoundCatalogue::Load();
  for (auto _ : state)
    for (const rk::SoundRecipe& r : catalogue.Recipes())
      if (!r.music) benchmark::DoNotOptimize(rk::Synthesize(r, 44100));
}
BENCHMARK(BM_SynthesizeEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOneMusicLoop(benchmark::State& state) {
  const auto catalogue = rk::SoundCatalogue::Load();
  const rk::SoundRecipe* r = catalogue.Find("stage1_sudden01");
  for (auto _ : state) benchmark::DoNotOptimize(rk::Synthesize(*r, 44100));
}
BENCHMARK(BM_SynthesizeOneMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
