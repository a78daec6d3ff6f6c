/*
 * Tests a pool that hands out game objects and takes them back, and a comparer that orders targets
 * by horizontal position. A pool builds objects from its current template, keeps idle ones
 * inactive under itself and moves one to the chosen parent when it is taken. The tests follow
 * objects through that cycle by comparing pointers and two counts: GetCount(false) for all objects
 * made, GetCount(true) for those in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "ui/PoolManager.h"
#include "ui/PoolObject.h"
#include "ui/SortComparer.h"

namespace {

using rusket::PoolManager;

rk::Prefab Template(const char* name, glm::vec3 scale = glm::vec3(1.f)) {
  // Captures scale by value because the builder runs long after Template has returned.
  return {name, [scale](rk::GameObject& go) {
            go.SetLocalScale(scale);
            go.AddChild("icon");
          }};
}

class PoolTest : public ::testing::Test {
 protected:
  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& layer = engine.CreateObject("Layer");
  PoolManager& pool = engine.CreateObject("PoolCoin").AddComponent<PoolManager>();
};

TEST_F(PoolTest, TakesMakeOnlyWhatIsMissingAndReturnedObjectsAreReused) {
  pool.prefabs = Template("GameCoin", {0.5f, 0.5f, 1.f});
  pool.parent = &layer;
  pool.firstCount = 2;
  pool.Initialize();
  EXPECT_EQ(pool.GetCount(false), 2);
  EXPECT_EQ(pool.GetCount(true), 0);
  for (const auto& o : pool.GetList()) {
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(o->Parent(), &pool.GetGameObject()) << "idle objects wait under the pool";
  }
  rk::GameObject* a = pool.GetObject(true);
  rk::GameObject* b = pool.GetObject(true);
  a->SetLocalScale({3.f, 3.f, 1.f});  // a user changes it while in use
  // The two objects made by Initialize are both taken, so this request has to build a third.
  rk::GameObject* c = pool.GetObject(true);
  EXPECT_EQ(pool.GetCount(false), 3) << "exactly one new object";
  EXPECT_EQ(pool.GetCount(true), 3);
  EXPECT_EQ(c->Name(), "GameCoin");
  EXPECT_EQ(c->Parent(), &layer);
  EXPECT_TRUE(c->ActiveSelf());
  pool.DeActive(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(a->GetComponent<rusket::PoolObject>()->isActive);
  // Only a is idle, so the pool must return it, and with the template's scale in place of the 3
  // set above.
  rk::GameObject* again = pool.GetObject(true);
  EXPECT_EQ(again, a);
  EXPECT_EQ(a->LocalScale(), glm::vec3(0.5f, 0.5f, 1.f)) << "its scale when made";
  EXPECT_EQ(pool.GetCount(false), 3);
  (void)b;
}

TEST_F(PoolTest, OnlyItsOwnObjectsGoBackAndDeActiveAllEmptiesTheStage) {
  pool.prefabs = Template("Cat");
  PoolManager& other = engine.CreateObject("PoolOther").AddComponent<PoolManager>();
  // Both pools use the same template name, so ownership cannot be judged by name.
  other.prefabs = Template("Cat");
  rk::GameObject* mine = pool.GetObject(true);
  rk::GameObject* theirs = other.GetObject(true);
  pool.DeActive(theirs);
  EXPECT_TRUE(theirs->ActiveSelf());
  EXPECT_EQ(other.GetCount(true), 1);
  pool.GetObject(true);
  pool.DeActiveAll();
  EXPECT_EQ(pool.GetCount(true), 0);
  EXPECT_FALSE(mine->ActiveSelf());
  // Index 0 is the first object this pool made, which is mine.
  pool.Active(0);
  EXPECT_TRUE(mine->ActiveSelf());
  pool.DeActive(7);  // no such index: nothing happens
}

TEST_F(PoolTest, AMultiTemplatePoolReusesOnlyObjectsOfTheCurrentTemplate) {
  pool.isOnePrefab = false;
  pool.prefabList = {Template("EventBus"), Template("EventThief")};
  pool.SetPrefab("EventBus");
  rk::GameObject* bus = pool.GetObject(true);
  // The bus is now idle, so a pool that ignored the template would hand it out for the next
  // request.
  pool.DeActive(bus);
  pool.SetPrefab("EventThief");
  rk::GameObject* thief = pool.GetObject(true);
  EXPECT_NE(thief, bus);
  EXPECT_EQ(thief->Name(), "EventThief");
  pool.SetPrefab("NoSuchTemplate");
  EXPECT_EQ(pool.prefabs.name, "EventThief") << "an unknown name changes nothing";
  pool.SetPrefab("EventBus");
  EXPECT_EQ(pool.GetObject(true), bus);
  EXPECT_EQ(pool.GetCount(false), 2);
}

TEST_F(PoolTest, WithoutATemplateNothingIsMade) {
  // Callers must expect null here; a firstCount above zero does not change that, as Initialize
  // then makes nothing either.
  EXPECT_EQ(pool.GetObject(true), nullptr);
  pool.firstCount = 3;
  pool.Initialize();
  EXPECT_EQ(pool.GetCount(false), 0);
}

struct Target : rk::Component {};

TEST(SortComparer, PutsTheRightmostTargetFirst) {
  rk::NullBackend backend;
  rk::Engine engine{backend};
  std::vector<Target*> targets;
  for (float x : {-100.f, 250.f, 0.f, 120.f}) {
    rk::GameObject& go = engine.CreateObject("BeltCoin");
    go.SetLocalPosition({x, 0.f, 0.f});
    targets.push_back(&go.AddComponent<Target>());
  }
  std::sort(targets.begin(), targets.end(), rusket::SortComparer{});
  std::vector<float> xs;
  for (Target* t : targets) xs.push_back(t->GetGameObject().LocalPosition().x);
  EXPECT_EQ(xs, (std::vector<float>{250.f, 120.f, 0.f, -100.f}));
  // Compare gives -1 when the first target belongs in front, here 250 against 120. The swapped
  // pair gives 0 and not 1, so 0 does not mean equal positions.
  EXPECT_EQ(rusket::SortComparer::Compare(*targets[0], *targets[1]), -1);
  EXPECT_EQ(rusket::SortComparer::Compare(*targets[1], *targets[0]), 0);
}

}  // namespace
