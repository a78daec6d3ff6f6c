/*
 * Builds particle effects from small JSON texts, advances them with fixed time steps and checks
 * both the live particle counts and the list of particles the engine would draw. The fixture turns
 * one emitter text into a preset, adds it to the engine's effect library and instantiates it as a
 * game object, so parser, library, simulation and drawing are exercised together. Time moves only
 * when a test steps the engine, and the frame is read after a step. The last test leaves the
 * fixture aside and plays the effects that the library already holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/fx/EffectLibrary.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleWorld.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"

namespace {

// A preset that is refused fails the test without ending it, and an empty preset is returned so
// that the empty optional is never dereferenced.
rk::EffectPreset PresetFrom(const std::string& json) {
  std::string error;
  auto preset = rk::EffectPreset::FromJson(nlohmann::json::parse(json), error);
  EXPECT_TRUE(preset) << error;
  return preset ? *preset : rk::EffectPreset{};
}

class ParticleTest : public ::testing::Test {
 protected:
  // Wraps a single emitter in a preset of its own. The instantiated object stands for the effect
  // and its first child carries the emitter, so the returned component sits one level below the
  // object placed under `parent`.
  rk::ParticleSystem& Make(const std::string& emitterJson, rk::GameObject* parent = nullptr) {
    // Static, so that two emitters made in one test, such as the steady and the capped one, get
    // different names in the same library.
    static int serial = 0;
    const std::string name = "test" + std::to_string(++serial);
    const auto& preset = rk::EffectLibrary::Of(engine).Add(
        PresetFrom(R"({"name": ")" + name + R"(", "emitters": [)" + emitterJson + "]}"));
    rk::GameObject* go = rk::EffectLibrary::Of(engine).Instantiate(preset.name, parent);
    return *go->Child(0).GetComponent<rk::ParticleSystem>();
  }
  // The small slack absorbs float error in the running sum: 0.35 s in steps of 0.05 must take 7
  // steps, and a sum that ends just under 0.35 would otherwise add an eighth.
  void Run(float seconds, float step = 1.f / 60.f) {
    for (float t = 0.f; t < seconds - 1e-4f; t += step) engine.Step(step);
  }
  std::size_t DrawnParticles() { return engine.Frame().particles.size(); }

  // The engine is given a reference to the backend, so the backend is declared first: it is built
  // before the engine and destroyed after it.
  rk::NullBackend backend;
  rk::Engine engine{backend, 3};
};

// The step lengths place each check between two events: bursts at 0 and 0.5 s, deaths 0.2 to 0.3 s
// after birth.
TEST_F(ParticleTest, ABurstEmitsItsCountOnceAndEveryParticleDiesWithinItsLife) {
  rk::ParticleSystem& ps = Make(R"({"bursts": [{"t": 0, "count": 12}, {"t": 0.5, "count": 3}], "duration": 1,
                                    "life": [0.2, 0.3], "speed": [10, 20], "max": 20})");
  engine.Step(0.1f);
  EXPECT_EQ(ps.ParticleCount(), 12u);
  EXPECT_EQ(DrawnParticles(), 12u);
  // Now at 0.45 s: even the longest life of the first burst ended by 0.3, and the second burst is
  // still to come.
  Run(0.35f, 0.05f);
  EXPECT_EQ(ps.ParticleCount(), 0u) << "the first burst has died";
  // Now at 0.6 s: the second burst is about 0.1 s old, younger than the shortest life.
  Run(0.15f, 0.05f);
  EXPECT_EQ(ps.ParticleCount(), 3u);
  // Now at 1.6 s, past both the one-second cycle and the last possible death near 0.8, so nothing
  // is left to emit or draw.
  Run(1.f);
  EXPECT_FALSE(ps.IsRunning());
  EXPECT_EQ(DrawnParticles(), 0u);
}

// With a life of 5 s nothing dies during the test, so the count equals what was emitted: 30 a
// second gives 15 after half a second and 30 after the full cycle. The tolerance of one allows for
// a particle due right at a step's edge. The capped emitter fills its 8 places early and stays
// there.
TEST_F(ParticleTest, ARateEmitsEvenlyAndAFullPoolDropsTheRest) {
  rk::ParticleSystem& steady = Make(R"({"rate": 30, "duration": 1, "life": 5, "max": 100})");
  rk::ParticleSystem& capped = Make(R"({"rate": 30, "duration": 1, "life": 5, "max": 8})");
  Run(0.5f);
  EXPECT_NEAR(static_cast<double>(steady.ParticleCount()), 15.0, 1.0);
  Run(1.f);
  EXPECT_NEAR(static_cast<double>(steady.ParticleCount()), 30.0, 1.0);
  EXPECT_FALSE(steady.IsEmitting()) << "one cycle, no loop";
  EXPECT_EQ(capped.ParticleCount(), 8u);
}

TEST_F(ParticleTest, LoopsUntilStoppedThenPlaysOut) {
  rk::ParticleSystem& ps =
      Make(R"({"rate": 20, "duration": 0.5, "loop": true, "life": 0.3, "max": 40, "delay": 0.2})");
  engine.Step(0.1f);
  EXPECT_EQ(ps.ParticleCount(), 0u) << "still in its delay";
  Run(3.f);
  EXPECT_TRUE(ps.IsEmitting());
  EXPECT_GT(ps.ParticleCount(), 0u);
  // A plain stop ends emission but lets living particles finish, which takes at most their life of
  // 0.3 s.
  ps.Stop();
  Run(0.31f);
  EXPECT_EQ(ps.ParticleCount(), 0u);
  EXPECT_FALSE(ps.IsRunning());
  ps.Play();
  Run(0.5f);
  EXPECT_GT(ps.ParticleCount(), 0u);
  // With `true` the particles go at once; the count is checked without another step.
  ps.Stop(true);
  EXPECT_EQ(ps.ParticleCount(), 0u);
}

// Halfway through a life of 1 s the size factor is midway between 1 and 3, so 10 becomes 20, and
// alpha, the last two hex digits of the colour, is midway between 00 and ff. Gravity of 100 for
// 0.5 s gives a fall of about 12.5, hence the bound of 10.
TEST_F(ParticleTest, GravitySizeAndColourChangeOverLife) {
  rk::GameObject& at = engine.CreateObject("at");
  at.SetLocalPosition({100.f, 50.f, 0.f});
  Make(R"({"bursts": [{"t": 0, "count": 1}], "life": 1, "size": 10, "gravity": [0, -100],
                                    "color": ["ff000000", "ff0000ff"], "sizeOverLife": [1, 3], "sprite": "fx_star"})",
       &at);
  Run(0.5f, 0.01f);
  ASSERT_EQ(DrawnParticles(), 1u);
  const rk::DrawParticle& p = engine.Frame().particles[0];
  EXPECT_EQ(p.sprite, "fx_star");
  EXPECT_NEAR(p.center.x, 100.f, 1e-3f);
  EXPECT_LT(p.center.y, 50.f - 10.f) << "falls";
  EXPECT_NEAR(p.size, 20.f, 0.5f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
  at.SetLocalPosition({0.f, 0.f, 0.f});
  engine.Step(0.01f);
  EXPECT_NEAR(engine.Frame().particles[0].center.x, 100.f, 1e-3f) << "world-space particles stay where born";
}

TEST_F(ParticleTest, HidingClearsAndShowingPlaysAgain) {
  rk::ParticleSystem& ps = Make(R"({"bursts": [{"t": 0, "count": 5}], "life": 2})");
  Run(0.1f);
  // The parent is the effect's own object, one level above the emitter. The particles must vanish
  // on hiding itself, with no step in between.
  ps.GetGameObject().Parent()->SetActive(false);
  EXPECT_EQ(ps.ParticleCount(), 0u);
  ps.GetGameObject().Parent()->SetActive(true);
  // The burst is due at time 0 of the cycle, so seeing 5 again shows that the emitter restarted
  // from the beginning.
  Run(0.1f);
  EXPECT_EQ(ps.ParticleCount(), 5u);
}

TEST_F(ParticleTest, ParticlesDrawJustInFrontOfTheirWidget) {
  rk::GameObject& root = engine.CreateObject("Root");
  rk::Panel& panel = root.AddChild("panel").AddComponent<rk::Panel>();
  const auto sprite = [&](const char* name, int depth) -> rk::Sprite& {
    rk::Sprite& s = panel.GetGameObject().AddChild(name).AddComponent<rk::Sprite>();
    s.SetSpriteName(name);
    s.SetDepth(depth);
    return s;
  };
  rk::Sprite& button = sprite("button", 1);
  sprite("cover", 2);
  rk::ParticleSystem& ps = Make(R"({"bursts": [{"t": 0, "count": 2}], "life": 1})", &root);
  ps.PlaceAt(&button, rk::Drawable::Side::Front);
  engine.Step(0.1f);
  std::vector<std::string> order;
  const rk::DrawList& f = engine.Frame();
  // An item's index refers to the array of its own kind, so the sprite name is looked up only for
  // quads. Each particle has an entry of its own, which is why two appear between the button and
  // the cover.
  for (const rk::DrawItem& item : f.order)
    order.push_back(item.kind == rk::DrawItem::Kind::Quad ? f.quads[item.index].sprite : "particle");
  EXPECT_EQ(order, (std::vector<std::string>{"button", "particle", "particle", "cover"}));
}

// The texts are valid JSON, so parsing them does not throw and the refusal has to come from the
// preset's own checks. The error string is new for each case, so a reason left by an earlier one
// cannot satisfy the check.
TEST_F(ParticleTest, MalformedEmittersAreRefusedWithAReason) {
  const char* bad[] = {
      R"({"name": "x"})",
      R"({"name": "x", "emitters": [{"sprite": "fx_dot"}]})",
      R"({"name": "x", "emitters": [{"rate": 5, "max": 0}]})",
      R"({"name": "x", "emitters": [{"rate": 5, "life": [2, 1]}]})",
      R"({"name": "x", "emitters": [{"rate": 5, "shape": "star"}]})",
      R"({"name": "x", "emitters": [{"bursts": [{"t": 3, "count": 2}]}]})",
      R"({"name": "x", "emitters": [{"rate": 5, "color": ["red"]}]})",
  };
  for (const char* json : bad) {
    std::string error;
    EXPECT_FALSE(rk::EffectPreset::FromJson(nlohmann::json::parse(json), error)) << json;
    EXPECT_FALSE(error.empty());
  }
}

TEST(EffectLibrary, EveryEffectOfTheGameLoadsAndShowsParticles) {
  const char* names[] = {
      "M_2D_Firework_01",   "M_2D_Charge_01",       "M_2D_Guard_01",        "M_2D_Guard_02",
      "M_2D_Hit_01",        "M_2D_Hit_03",          "M_2D_LightHit_01",     "M_2D_PickItem_01",
      "M_2D_PickItem_02",   "M_2D_PickItem_03",     "M_2D_PickItem_04",     "M_2D_PickItem_05",
      "M_2D_Recovery_01",   "M_2D_Savepoint_01",    "M_2D_Status_Curse_01", "M_2D_Status_Curse_02",
      "M_2D_WaterHit_01",   "M_2D_WaterMagic_01",   "M_2D_WaterMagic_02",   "M_2D_AirExplode_02",
      "M_2D_Buff_03",       "CFXM4_SmokePuff",      "CFXM4_Magical_Ring",   "CFXM4_Magical_Ring_Loop",
      "CFXM4_Hit_Paint_C",  "M_2D_Aim_01",          "CFXM4_Wave_Explosion", "M_2D_Star_01",
      "M_2D_DarkMagic_01",  "M_2D_Sing_01",         "M_2D_ItemDrop_01",     "FX_Fireworks_3",
      "M_2D_BoostSpeed_01", "M_2D_Status_Sleep_01",
  };
  rk::NullBackend backend;
  rk::Engine engine{backend};
  auto& lib = rk::EffectLibrary::Of(engine);
  // The message is only evaluated when the check fails, so `front()` is not called on an empty
  // list.
  EXPECT_TRUE(lib.Errors().empty()) << lib.Errors().front();
  // Equal sizes, together with each listed name being found below, tie the list to the library: an
  // effect added to the game has to be added here too.
  EXPECT_EQ(lib.Names().size(), std::size(names));
  for (const char* name : names) {
    rk::GameObject* go = lib.Instantiate(name, nullptr);
    ASSERT_TRUE(go) << name;
    std::size_t peak = 0;
    for (int i = 0; i < 60; ++i) {
      engine.Step(1.f / 60.f);
      // The highest count is kept because a short effect may have come and gone before the second
      // is over.
      peak = std::max(peak, rk::ParticleWorld::Of(engine).ParticleCount());
    }
    EXPECT_GT(peak, 0u) << name << " shows nothing in its first second";
    // The count covers the whole particle world, so each effect is removed before the next is
    // measured; leftovers would let an effect that shows nothing pass.
    go->Destroy();
    engine.Step(1.f / 60.f);
  }
}

}  // namespace
