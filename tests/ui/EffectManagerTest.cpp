/*
 * Plays effects through a manager on a null-backend engine, steps frames by hand, then checks the
 * pooled EffectObjects, their emitters and the draw list of the frame. An effect ends in two
 * stages: its emitters stop, and once the last particles are gone its game object is hidden, which
 * is what makes the pooled copy ready for the next Play. Menu, game time and the sound switch are
 * static and outlive the engine, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Defines.h"
#include "core/SoundPlay.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/fx/EffectLibrary.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "shell/GameManager.h"
#include "ui/EffectManager.h"
#include "ui/EffectObject.h"
#include "ui/RenderQ.h"
#include "ui/RenderQueueModifier.h"

namespace {

using rusket::EffectManager;
using rusket::EffectObject;
using NAME = rusket::EffectManager::NAME;

class EffectManagerTest : public ::testing::Test {
 protected:
  // A test that freezes game time or warms the pool leaves these statics changed. With gameTime
  // still at 0, for example, the life times in the next test would never run down.
  void TearDown() override {
    rusket::GameManager::MENU = rusket::GameManager::MENU_LIST::NONE;
    rusket::Defines::gameTime = 1.f;
    rusket::SoundPlay::isPlay = true;
  }
  // The margin keeps rounding in the summed float from adding a frame: 0.1 seconds is six steps,
  // though the sixth sum may fall just short of 0.1.
  void Run(float seconds) {
    for (float t = 0.f; t < seconds - 1e-4f; t += 1.f / 60.f) engine.Step(1.f / 60.f);
  }
  std::size_t Particles(const EffectObject& e) {
    std::size_t n = 0;
    for (const rk::ParticleSystem* ps : e.pss) n += ps->ParticleCount();
    return n;
  }

  // Members are built in this order: the engine needs the backend, the scene object the engine,
  // and the manager the scene object. Destruction runs backwards, so the engine goes before its
  // backend.
  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& scene = engine.CreateObject("SceneGame");
  EffectManager& manager = scene.AddChild("EffectManager").AddComponent<EffectManager>();
};

TEST_F(EffectManagerTest, TheFirstManagerIsTheInstanceUntilItGoes) {
  EXPECT_EQ(EffectManager::Instance(), &manager);
  EffectManager& second = scene.AddChild("Another").AddComponent<EffectManager>();
  EXPECT_EQ(EffectManager::Instance(), &manager);
  // The second manager is still alive here, yet Instance becomes null: a later manager is not
  // promoted when the first one goes.
  manager.GetGameObject().Destroy();
  engine.Step(0.01f);
  EXPECT_EQ(EffectManager::Instance(), nullptr);
  (void)second;
}

TEST_F(EffectManagerTest, SimultaneousPlaysMakeCopiesAndFinishedOnesAreReused) {
  EffectObject* a = manager.Play(NAME::M_2D_Hit_01, {10.f, 20.f, 0.f});
  EffectObject* b = manager.Play(NAME::M_2D_Hit_01, {30.f, 20.f, 0.f});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(manager.pool.size(), 2u);
  EXPECT_EQ(a->GetGameObject().Position(), glm::vec3(10.f, 20.f, 0.f));
  Run(0.1f);
  EXPECT_TRUE(a->isPlay) << "particles seen";
  Run(2.f);
  EXPECT_FALSE(a->GetGameObject().ActiveSelf()) << "hidden once its particles died and the grace passed";
  EXPECT_FALSE(b->GetGameObject().ActiveSelf());
  // Both copies are hidden by now, so either may come back; what counts is that the pool stays at
  // two.
  EffectObject* c = manager.Play(NAME::M_2D_Hit_01, {0.f, 0.f, 0.f});
  EXPECT_TRUE(c == a || c == b);
  EXPECT_EQ(manager.pool.size(), 2u);
}

TEST_F(EffectManagerTest, AnEffectIsNeverTakenForAnotherWhoseNameContainsIt) {
  EffectObject* loop = manager.Play(NAME::CFXM4_Magical_Ring_Loop, {});
  // Stopping the loop first makes it a candidate for reuse. Its name begins with the whole name of
  // the ring, so a lookup by partial name would hand it back here.
  manager.Stop(loop);
  EffectObject* ring = manager.Play(NAME::CFXM4_Magical_Ring, {});
  ASSERT_TRUE(ring);
  EXPECT_NE(ring, loop);
  EXPECT_EQ(ring->GetGameObject().Name(), "CFXM4_Magical_Ring");
}

TEST_F(EffectManagerTest, AnUnknownEffectPlaysNothing) {
  // The cast makes a value that names no effect. Play must return null and also leave no empty
  // entry behind in the pool.
  EXPECT_EQ(manager.Play(static_cast<NAME>(99), {}), nullptr);
  EXPECT_TRUE(manager.pool.empty());
}

TEST_F(EffectManagerTest, EffectsLiveInTheLayerOfTheMenuShown) {
  rk::GameObject& game = scene.AddChild("parentGame");
  rk::GameObject& home = scene.AddChild("parentHome");
  // The offset tells world from local placement: under this parent a world y of 5 means a local y
  // of -95, so a position set as local would end up at 105.
  game.SetLocalPosition({0.f, 100.f, 0.f});
  EffectObject* e = manager.Play(NAME::M_2D_Star_01, {5.f, 5.f, 0.f});
  EXPECT_EQ(e->GetGameObject().Parent(), &manager.GetGameObject()) << "no layers set";
  manager.parentGame = &game;
  manager.parentHome = &home;
  rusket::GameManager::MENU = rusket::GameManager::MENU_LIST::MYHOME;
  e = manager.Play(NAME::M_2D_Star_01, {5.f, 5.f, 0.f});
  EXPECT_EQ(e->GetGameObject().Parent(), &home);
  rusket::GameManager::MENU = rusket::GameManager::MENU_LIST::STAGE;
  e = manager.Play(NAME::M_2D_Star_01, {5.f, 5.f, 0.f});
  EXPECT_EQ(e->GetGameObject().Parent(), &game);
  EXPECT_EQ(e->GetGameObject().Position(), glm::vec3(5.f, 5.f, 0.f)) << "world position, whatever the layer";
}

TEST_F(EffectManagerTest, ALoopingEffectWithALifeTimeStopsAfterItAndHidesWhenItsParticlesDie) {
  int timeUps = 0;
  EffectObject* e = manager.Play(NAME::CFXM4_Magical_Ring_Loop, {});
  // The life time is set after Play, on the returned object. The two runs below bracket it:
  // nothing has happened at 4.9 seconds, and the callback has run once at 5.1.
  e->liveTime = 5.f;
  e->ActionTimeFinish = [&](EffectObject*) { ++timeUps; };
  Run(4.9f);
  EXPECT_TRUE(e->GetGameObject().ActiveSelf());
  EXPECT_EQ(timeUps, 0);
  Run(0.2f);
  EXPECT_EQ(timeUps, 1);
  for (const rk::ParticleSystem* ps : e->pss) EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(e->GetGameObject().ActiveSelf()) << "its last particles still show";
  Run(3.f);
  EXPECT_FALSE(e->GetGameObject().ActiveSelf()) << "ended, ready for the next use";
}

TEST_F(EffectManagerTest, LifeTimeRunsOnGameTime) {
  EffectObject* e = manager.Play(NAME::M_2D_Sing_01, {});
  e->liveTime = 1.f;
  // Engine frames go on, but the countdown follows gameTime, so two seconds of frames take nothing
  // off the one second left.
  rusket::Defines::gameTime = 0.f;
  Run(2.f);
  EXPECT_FLOAT_EQ(e->liveTime, 1.f) << "frozen with the game";
  rusket::Defines::gameTime = 1.f;
  Run(1.1f);
  EXPECT_LE(e->liveTime, 0.f);
}

TEST_F(EffectManagerTest, AReusedEffectWithoutANewLifeTimeStopsEmittingAtOnce) {
  EffectObject* e = manager.Play(NAME::M_2D_Sing_01, {});
  e->liveTime = 0.5f;
  Run(3.f);
  ASSERT_FALSE(e->GetGameObject().ActiveSelf());
  // The pooled object comes back with its life time already used up. A caller that wants a looping
  // effect to last must set liveTime after every Play; otherwise emission is over within these
  // three frames.
  EffectObject* again = manager.Play(NAME::M_2D_Sing_01, {});
  ASSERT_EQ(again, e);
  Run(0.05f);
  for (const rk::ParticleSystem* ps : e->pss) EXPECT_FALSE(ps->IsEmitting());
  Run(3.f);
  EXPECT_FALSE(e->GetGameObject().ActiveSelf()) << "ended, ready for the next use";
}

TEST_F(EffectManagerTest, StopRunsFinishOnceRestoresThePoseAndStopAllHidesEverything) {
  EffectObject* a = manager.Play(NAME::M_2D_Savepoint_01, {});
  EffectObject* b = manager.Play(NAME::M_2D_Status_Sleep_01, {});
  Run(0.2f);
  // The scale is changed while the effect plays, to show that stopping brings it back to 1 before
  // the copy can be used again.
  a->GetGameObject().SetLocalScale({2.f, 2.f, 2.f});
  int finished = 0;
  a->Finish = [&](EffectObject* e) {
    ++finished;
    e->GetGameObject().SetActive(false);
  };
  manager.StopAll();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(a->GetGameObject().LocalScale(), glm::vec3(1.f));
  EXPECT_FALSE(a->GetGameObject().ActiveSelf());
  EXPECT_FALSE(b->GetGameObject().ActiveSelf());
  EXPECT_EQ(Particles(*a), 0u);
  // This stops the same effect again, now through its game object. It has already ended, so Finish
  // must not run a second time.
  manager.Stop(&a->GetGameObject());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(b->is_dont_destroy) << "sleep is a status effect";
}

TEST_F(EffectManagerTest, WarmUpLoadsEveryEffectOnceSilently) {
  manager.preLoad();
  EXPECT_EQ(manager.pool.size(), rk::EnumCount<NAME>());
  EXPECT_FALSE(rusket::SoundPlay::isPlay);
  Run(1.1f);
  EXPECT_TRUE(rusket::SoundPlay::isPlay);
  // The warm copies need time to finish and hide; a firework still playing would force Play to
  // make a new copy and the pool would grow.
  Run(5.f);
  manager.Play(NAME::M_2D_Firework_01, {});
  EXPECT_EQ(manager.pool.size(), rk::EnumCount<NAME>()) << "the warm copy is reused";
}

TEST_F(EffectManagerTest, AnEffectDrawsJustOverItsButtonAndFollowsIt) {
  rk::Panel& panel = scene.AddChild("BotUI").AddComponent<rk::Panel>();
  const auto sprite = [&](const char* name, int depth) -> rk::Sprite& {
    rk::Sprite& s = panel.GetGameObject().AddChild(name).AddComponent<rk::Sprite>();
    s.SetSpriteName(name);
    s.SetDepth(depth);
    return s;
  };
  rk::Sprite& button = sprite("btn_levelup", 1);
  sprite("bg_top", 2);
  manager.Play(NAME::M_2D_PickItem_01, {}, &button.GetGameObject());
  Run(0.05f);
  // Neighbouring entries with the same name are folded into one, so the many particles of an
  // effect read as a single "fx" and the list shows only the layering.
  const auto order = [&] {
    std::vector<std::string> names;
    const rk::DrawList& f = engine.Frame();
    for (const rk::DrawItem& item : f.order) {
      const std::string name = item.kind == rk::DrawItem::Kind::Quad ? f.quads[item.index].sprite : "fx";
      if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"btn_levelup", "fx", "bg_top"}));
  // Raising the button from depth 1 to 3 lifts it over bg_top at 2. The effect was started once,
  // so it must follow the depth of its target while it plays.
  button.SetDepth(3);
  Run(0.05f);
  EXPECT_EQ(order(), (std::vector<std::string>{"bg_top", "btn_levelup", "fx"}));
}

TEST_F(EffectManagerTest, AHandPlacedEffectDrawsOverItsPanel) {
  rk::Panel& panel = scene.AddChild("Popup").AddComponent<rk::Panel>();
  panel.SetDepth(4);
  rk::Sprite& bg = panel.GetGameObject().AddChild("bg").AddComponent<rk::Sprite>();
  bg.SetSpriteName("bg");
  bg.SetDepth(5);
  // This effect comes straight from the library, without the manager. The test never sets
  // renderQueue, so the 5 expected below is worked out by the component itself.
  rk::GameObject* fx = rk::EffectLibrary::Of(engine).Instantiate("M_2D_Star_01", &panel.GetGameObject());
  rusket::RenderQ& q = fx->AddComponent<rusket::RenderQ>();
  Run(0.05f);
  EXPECT_EQ(q.renderQueue, 5);
  const rk::DrawList& f = engine.Frame();
  ASSERT_FALSE(f.order.empty());
  EXPECT_EQ(f.order.front().kind, rk::DrawItem::Kind::Quad);
  EXPECT_EQ(f.order.back().kind, rk::DrawItem::Kind::Particle);
}

}  // namespace
