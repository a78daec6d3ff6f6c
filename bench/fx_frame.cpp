// One frame of effects and motion: about 200 live particles from looping emitters and 50
// running tweens (moves, yoyo scales, punches, sequences), drawn into the frame's draw list.
// A second case keeps things churning as play does: every frame coins take off on new flight
// sequences and land, and the effect manager plays a pick-up effect several times a second.
// Reports time and heap allocations per frame once warm (every heap allocation of the program is counted).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/fx/EffectLibrary.h"
#include "engine/fx/ParticleWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/AllocationCounter.h"
#include "ui/EffectManager.h"

namespace {

rk::EffectPreset Fountain() {
  rk::EffectPreset p;
  p.name = "BenchFountain";
  rk::EmitterDesc e;
  e.name = "sparks";
  e.sprite = "fx_spark";
  e.additive = true;
  e.maxParticles = 64;
  e.loop = true;
  e.rate = 50.f;  // x 1 s of life: 50 live per emitter
  e.life = {1.f, 1.f};
  e.speed = {60.f, 120.f};
  e.gravity = {0.f, -100.f};
  e.colorOverLife = {{0.f, glm::vec4(1.f, 0.9f, 0.4f, 1.f)}, {1.f, glm::vec4(1.f, 0.3f, 0.1f, 0.f)}};
  e.sizeOverLife = {{0.f, 1.f}, {1.f, 0.3f}};
  p.emitters.push_back(e);
  return p;
}

struct Stage {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  rk::GameObject& root = engine.CreateObject("SceneGame");
  rusket::EffectManager& effects = root.AddChild("EffectManager").AddComponent<rusket::EffectManager>();
  std::vector<rk::GameObject*> coins;
  int frame = 0;

  Stage() {
    auto& lib = rk::EffectLibrary::Of(engine);
    lib.Add(Fountain());
    for (int i = 0; i < 4; ++i)  // 4 x 50 = 200 live particles
      lib.Instantiate("BenchFountain", &root)->SetLocalPosition({i * 150.f - 225.f, 0.f, 0.f});
    for (int i = 0; i < 50; ++i) {
      rk::GameObject& go = root.AddChild("spr_ally" + std::to_string(i));
      go.SetLocalPosition({(i % 10) * 70.f - 315.f, (i / 10) * 80.f - 160.f, 0.f});
      switch (i % 4) {
        case 0:
          rk::Tween::LocalMoveY(go, go.LocalPosition().y + 12.f, 0.5f)
              .SetEase(rk::Ease::InOutSine)
              .SetLoops(-1, rk::LoopType::Yoyo);
          break;
        case 1:
          rk::Tween::Scale(go, 1.1f, 0.4f).SetLoops(-1, rk::LoopType::Yoyo);
          break;
        case 2:
          rk::Tween::PunchScale(go, {0.05f, 0.05f, 0.f}, 0.2f, 1, 1.f).SetLoops(-1);
          break;
        default: {
          rk::Tween s = rk::Tween::Sequence(&go);
          s.Append(rk::Tween::LocalMoveX(go, 20.f, 0.3f).SetRelative().SetEase(rk::Ease::OutSine))
              .Append(rk::Tween::LocalMoveX(go, -20.f, 0.3f).SetRelative().SetEase(rk::Ease::InSine))
              .SetLoops(-1);
          break;
        }
      }
    }
    for (int i = 0; i < 40; ++i) {
      rk::GameObject& coin = root.AddChild("GameCoin");
      coin.SetActive(false);
      coins.push_back(&coin);
    }
  }

  // Coins leaving on the belt's flight shape (two rows of moves, then a world move), as play does.
  void Churn() {
    rk::GameObject& coin = *coins[static_cast<std::size_t>(frame) % coins.size()];
    coin.SetActive(true);
    coin.SetLocalPosition({0.f, -200.f, 0.f});
    const glm::vec3 p = coin.LocalPosition();
    rk::Tween s = rk::Tween::Sequence(&coin);
    s.Append(rk::Tween::LocalMoveY(coin, p.y + 100.f, 0.3f).SetEase(rk::Ease::OutSine))
        .Join(rk::Tween::LocalMoveX(coin, p.x + 60.f, 0.3f).SetEase(rk::Ease::InSine))
        .Append(rk::Tween::MoveY(coin, 560.f, 0.3f).SetEase(rk::Ease::InSine))
        .Join(rk::Tween::MoveX(coin, -250.f, 0.3f).SetEase(rk::Ease::InSine))
        .OnComplete([&coin] { coin.SetActive(false); });
    if (frame % 10 == 0)
      effects.Play(rusket::EffectManager::NAME::M_2D_PickItem_01, {(frame % 7) * 40.f - 120.f, 300.f, 0.f});
  }

  void Step(bool churn) {
    if (churn) Churn();
    engine.Step(1.f / 60.f);
    ++frame;
  }
};

void RunFrames(benchmark::State& state, bool churn) {
  Stage stage;
  for (int i = 0; i < 600; ++i) stage.Step(churn);  // warm: pools, storage, draw list
  const std::size_t before = bench::Allocations();
  for (auto _ : state) stage.Step(churn);
  const double allocations = static_cast<double>(bench::Allocations() - before);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.counters["particles"] = static_cast<double>(rk::ParticleWorld::Of(stage.engine).ParticleCount());
  state.counters["tweens"] = static_cast<double>(rk::TweenManager::Of(stage.engine).AliveCount());
  state.counters["draw_items"] = static_cast<double>(stage.engine.Frame().order.size());
}

void BM_FxFrame(benchmark::State& state) { RunFrames(state, false); }
void BM_FxFrameChurning(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_FxFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FxFrameChurning)->Unit(benchmark::kMicrosecond);
