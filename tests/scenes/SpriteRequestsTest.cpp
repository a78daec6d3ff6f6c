// Every sprite name the running game hands to a sprite, an emitter or the frame has a recipe: a
// name without one draws the missing-art checker. Reading the code for names misses the ones
// passed through helpers and tables; a real run from the splash through play sees them all,
// hidden objects and pooled effects included.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Sprite.h"
#include "scenes/Scenes.h"
#include "support/GameEngineTest.h"

namespace {

void CollectFrom(const rk::GameObject& o, std::set<std::string>& names) {
  for (const auto& c : o.Components()) {
    if (const auto* s = dynamic_cast<const rk::Sprite*>(c.get())) names.insert(s->SpriteName());
    if (const auto* p = dynamic_cast<const rk::ParticleSystem*>(c.get()); p && p->Emitter())
      names.insert(p->Emitter()->sprite);
  }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectFrom(o.Child(i), names);
}

// Everything named by the objects alive now, shown or not, and by the frame just drawn.
void Collect(rk::Engine& engine, std::set<std::string>& names) {
  for (const auto& root : engine.Roots()) CollectFrom(*root, names);
  const rk::DrawList& frame = engine.Frame();
  for (const rk::DrawQuad& q : frame.quads) names.insert(q.sprite);
  for (const rk::DrawParticle& p : frame.particles) names.insert(p.sprite);
}

struct Run {
  const char* what;
  bool returning;
};

class SpriteRequestsTest : public ::testing::TestWithParam<Run> {};

TEST_P(SpriteRequestsTest, EverySpriteARunAsksForHasARecipe) {
  rk::NullBackend backend;
  rk::Engine engine{backend, 5};
  if (GetParam().returning) rktest::StoreReturningPlayer();
  rusket::RegisterScenes(engine);
  engine.LoadScene(std::string(rusket::kFirstScene));
  // A tap a second once the belt is full, the quit prompt asked for and declined, then more play.
  std::string script;
  for (int t = 10; t < 25; ++t) script += std::to_string(t) + " tap\n";
  script += "24.5 back\n25 click //NoticePopup/buttonNo\n";
  for (int t = 26; t < 32; ++t) script += std::to_string(t) + " tap\n";
  auto parsed = rk::InputScript::Parse(script);
  ASSERT_TRUE(std::holds_alternative<rk::InputScript>(parsed));
  rk::ScriptPlayer::Of(engine).Play(std::get<rk::InputScript>(std::move(parsed)));

  std::set<std::string> names;
  for (int frame = 0; frame < 32 * 60; ++frame) {
    engine.Step(1.f / 60.f);
    Collect(engine, names);
  }
  ASSERT_FALSE(rk::ScriptPlayer::Of(engine).Error().has_value())
      << rk::ScriptPlayer::Of(engine).Error()->Text();
  EXPECT_EQ(engine.ActiveScene(), "SceneGame");
  names.erase("");  // a plain tinted rectangle
  EXPECT_GT(names.size(), 50u) << "the run saw the game's screens";

  std::vector<std::string> errors;
  const auto catalogue = rk::SpriteCatalogue::Load(&errors);
  EXPECT_TRUE(errors.empty());
  std::string missing;
  for (const std::string& name : names)
    if (!catalogue.Find(name)) missing += " " + name;
  EXPECT_EQ(missing, "") << "sprites without a recipe (add them in tools/make_sprites.py)";
}

INSTANTIATE_TEST_SUITE_P(Players, SpriteRequestsTest,
                         ::testing::Values(Run{"NewPlayer", false}, Run{"ReturningPlayer", true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
