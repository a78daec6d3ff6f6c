/*
 * Covers placing objects and picking positions: single-component edits of a transform, offsets
 * given in screen units, random positions around a base, and the one current GamePosController.
 * The tests share a fixture that owns a null backend and an engine with a fixed seed, which makes
 * the random draws repeatable. Parameter tables hold the expected local values or world deltas.
 * The controller tests step the engine before they count objects, because destruction is marked
 * first and carried out later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "core/GamePosController.h"
#include "core/RandomPos.h"
#include "core/ScreenOffset.h"
#include "core/VectorUtil.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"

namespace {

using rusket::GamePosController;
using rusket::RandomPos;
using rusket::VectorUtil;

class TransformTest : public ::testing::Test {
 protected:
  // One step of a sixtieth of a second; tests call it when queued work such as destroying an
  // object has to be finished.
  void Frame() { engine.Step(1.f / 60.f); }

  // Declared before the engine that is built on it, so it is constructed first and destroyed last.
  // Swapping the two members would break that.
  rk::NullBackend backend;
  // RandomPosFollowsTheEngineSeed seeds with the same 7 again, so both places must change
  // together.
  rk::Engine engine{backend, 7};
};

// Compares per axis with a tolerance, since going from world to local and through rotation leaves
// small float errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// ---- VectorUtil: one component changes, the other two stay

struct VectorCase {
  const char* name;
  std::function<void(rk::GameObject&)> op;
  glm::vec3 local;  // expected local position
  // Zero stands for "rotation unchanged", which the test reads as (0, 0, 30). A case therefore
  // cannot expect a rotation of exactly zero.
  glm::vec3 euler{0.f};
  // The default equals the scale the object starts with, so only the scale cases need to name one.
  glm::vec3 scale{2.f, 3.f, 4.f};
};

// Takes WithParamInterface rather than TestWithParam, because TransformTest already derives from
// Test and a second Test base would be ambiguous.
class VectorUtilTest : public TransformTest, public ::testing::WithParamInterface<VectorCase> {};

// The object sits at local (10, 20, 5), turned (0, 0, 30), scaled (2, 3, 4), under a parent at
// (100, 0, 0) scaled 2: world values differ from local ones.
TEST_P(VectorUtilTest, ChangesOneComponent) {
  rk::GameObject& parent = engine.CreateObject("parent");
  // The parent is moved and scaled but not turned, so a world change on one axis maps to the same
  // local axis: local = (world - parent position) / 2.
  parent.SetLocalPosition({100.f, 0.f, 0.f});
  parent.SetLocalScale({2.f, 2.f, 2.f});
  rk::GameObject& obj = parent.AddChild("obj");
  obj.SetLocalPosition({10.f, 20.f, 5.f});
  obj.SetLocalEulerAngles({0.f, 0.f, 30.f});
  obj.SetLocalScale({2.f, 3.f, 4.f});
  // The operation runs once, then position, rotation and scale are all compared, so a change that
  // leaks into another component fails too.
  GetParam().op(obj);
  ExpectNear(obj.LocalPosition(), GetParam().local);
  ExpectNear(obj.LocalEulerAngles(),
             GetParam().euler == glm::vec3(0.f) ? glm::vec3(0.f, 0.f, 30.f) : GetParam().euler);
  ExpectNear(obj.LocalScale(), GetParam().scale);
}

// The names with "local" work in parent space, the plain position ones in world space. For addx by
// 10, local x 10 is world 100 + 2 * 10 = 120, which becomes 130 and then local (130 - 100) / 2 =
// 15. For zeroX, world 0 is local (0 - 100) / 2 = -50, while y and z have no parent offset and
// reach 0 in both spaces.
INSTANTIATE_TEST_SUITE_P(
    Operations, VectorUtilTest,
    ::testing::Values(
        VectorCase{"addlocalx", [](rk::GameObject& o) { VectorUtil::addlocalx(o, 5.f); }, {15.f, 20.f, 5.f}},
        VectorCase{"addlocaly", [](rk::GameObject& o) { VectorUtil::addlocaly(o, -5.f); }, {10.f, 15.f, 5.f}},
        VectorCase{"addlocalz", [](rk::GameObject& o) { VectorUtil::addlocalz(o, 1.f); }, {10.f, 20.f, 6.f}},
        VectorCase{"localx", [](rk::GameObject& o) { VectorUtil::localx(o, -3.f); }, {-3.f, 20.f, 5.f}},
        VectorCase{"localy", [](rk::GameObject& o) { VectorUtil::localy(o, 7.f); }, {10.f, 7.f, 5.f}},
        VectorCase{"localz", [](rk::GameObject& o) { VectorUtil::localz(o, 0.5f); }, {10.f, 20.f, 0.5f}},
        VectorCase{"localZero", [](rk::GameObject& o) { VectorUtil::localZero(o); }, {0.f, 0.f, 0.f}},
        VectorCase{"localZeroX", [](rk::GameObject& o) { VectorUtil::localZeroX(o); }, {0.f, 20.f, 5.f}},
        VectorCase{"localZeroY", [](rk::GameObject& o) { VectorUtil::localZeroY(o); }, {10.f, 0.f, 5.f}},
        VectorCase{"localZeroZ", [](rk::GameObject& o) { VectorUtil::localZeroZ(o); }, {10.f, 20.f, 0.f}},
        // World x 50 under a parent at x 100 scaled 2 is local (50 - 100) / 2.
        VectorCase{"x", [](rk::GameObject& o) { VectorUtil::x(o, 50.f); }, {-25.f, 20.f, 5.f}},
        VectorCase{"y", [](rk::GameObject& o) { VectorUtil::y(o, 10.f); }, {10.f, 5.f, 5.f}},
        VectorCase{"z", [](rk::GameObject& o) { VectorUtil::z(o, 2.f); }, {10.f, 20.f, 1.f}},
        VectorCase{"addx", [](rk::GameObject& o) { VectorUtil::addx(o, 10.f); }, {15.f, 20.f, 5.f}},
        VectorCase{"addy", [](rk::GameObject& o) { VectorUtil::addy(o, -40.f); }, {10.f, 0.f, 5.f}},
        VectorCase{"addz", [](rk::GameObject& o) { VectorUtil::addz(o, 2.f); }, {10.f, 20.f, 6.f}},
        VectorCase{"zero", [](rk::GameObject& o) { VectorUtil::zero(o); }, {-50.f, 0.f, 0.f}},
        VectorCase{"zeroX", [](rk::GameObject& o) { VectorUtil::zeroX(o); }, {-50.f, 20.f, 5.f}},
        VectorCase{"zeroY", [](rk::GameObject& o) { VectorUtil::zeroY(o); }, {10.f, 0.f, 5.f}},
        VectorCase{"zeroZ", [](rk::GameObject& o) { VectorUtil::zeroZ(o); }, {10.f, 20.f, 0.f}},
        VectorCase{"scaleX",
                   [](rk::GameObject& o) { VectorUtil::scaleX(o, 9.f); },
                   {10.f, 20.f, 5.f},
                   {},
                   {9.f, 3.f, 4.f}},
        VectorCase{"scaleY",
                   [](rk::GameObject& o) { VectorUtil::scaleY(o, 9.f); },
                   {10.f, 20.f, 5.f},
                   {},
                   {2.f, 9.f, 4.f}},
        VectorCase{"scaleZ",
                   [](rk::GameObject& o) { VectorUtil::scaleZ(o, 9.f); },
                   {10.f, 20.f, 5.f},
                   {},
                   {2.f, 3.f, 9.f}},
        VectorCase{"rotateAddZ",
                   [](rk::GameObject& o) { VectorUtil::rotateAddZ(o, 15.f); },
                   {10.f, 20.f, 5.f},
                   {0.f, 0.f, 45.f}},
        VectorCase{"rotatey",
                   [](rk::GameObject& o) { VectorUtil::rotatey(o, 180.f); },
                   {10.f, 20.f, 5.f},
                   {0.f, 180.f, 30.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The depth factor stays 1, so a flat scale does not squash z.
TEST(VectorUtil, Scale2DIsFlat) { EXPECT_EQ(VectorUtil::scale2D(0.5f), glm::vec3(0.5f, 0.5f, 1.f)); }

// ---- screen offsets and RandomPos

struct OffsetCase {
  const char* name;
  glm::vec2 screen;
  glm::vec2 offset;
  // World units to add to the start point; z is 0 throughout, as an offset keeps the depth.
  glm::vec3 expectedDelta;
};

class ScreenOffsetTest : public TransformTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(ScreenOffsetTest, MovesByScreenUnitsAndKeepsDepth) {
  // The screen size must be set before the offset is taken, since it decides how many world units
  // a screen unit covers.
  engine.MainCamera().SetScreenSize(GetParam().screen);
  const glm::vec3 from{30.f, -40.f, 7.f};
  ExpectNear(rusket::ScreenOffset(from, GetParam().offset.x, GetParam().offset.y),
             from + GetParam().expectedDelta);
}

// The factor is 1280 / screen height. DoubleSize gives 1280 / 2560 = 0.5, so 10 becomes 5;
// HalfSize gives 2, so -10 becomes -20. In the Letterboxed case the width would give 720 / 1000
// and an x of 7.2, but the height gives 1 and x stays 10.
INSTANTIATE_TEST_SUITE_P(
    Cameras, ScreenOffsetTest,
    ::testing::Values(OffsetCase{"DesignSize", {720.f, 1280.f}, {10.f, 20.f}, {10.f, 20.f, 0.f}},
                      OffsetCase{"DoubleSize", {1440.f, 2560.f}, {10.f, 20.f}, {5.f, 10.f, 0.f}},
                      OffsetCase{"HalfSize", {360.f, 640.f}, {-10.f, 5.f}, {-20.f, 10.f, 0.f}},
                      // Wider than the design: height decides the scale.
                      OffsetCase{"Letterboxed", {1000.f, 1280.f}, {10.f, 20.f}, {10.f, 20.f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, RandomPosStaysInsideItsRanges) {
  engine.MainCamera().SetScreenSize({360.f, 640.f});  // one screen unit is two world units
  const glm::vec3 base{100.f, 200.f, 3.f};
  // The ranges are in screen units, so at two world units each x spans -100 to 100 and y spans 0
  // to 200 around the base.
  const RandomPos spread(base, {-50.f, 50.f}, {0.f, 100.f});
  // Starting from inverted extremes lets the first sample replace both bounds.
  glm::vec3 low(1e9f), high(-1e9f);
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 d = spread.GetPos() - base;
    low = glm::min(low, d);
    high = glm::max(high, d);
  }
  EXPECT_GE(low.x, -100.f);
  EXPECT_LE(high.x, 100.f);
  EXPECT_GE(low.y, 0.f);
  EXPECT_LE(high.y, 200.f);
  EXPECT_EQ(low.z, 0.f);
  EXPECT_EQ(high.z, 0.f);
  // Both sides and most of the height are reached.
  EXPECT_LT(low.x, -80.f);
  // The limits above would also pass for a spread that is too narrow, so these ask for samples
  // near the edges. The fixed seed keeps the outcome the same from run to run.
  EXPECT_GT(high.x, 80.f);
  EXPECT_LT(low.y, 20.f);
  EXPECT_GT(high.y, 180.f);
}

// Compared exactly, without a tolerance: with no ranges the base must come back unaltered,
// fractions and depth included.
TEST_F(TransformTest, RandomPosWithoutRangesIsTheBase) {
  const glm::vec3 base{-123.25f, 456.5f, 2.f};
  const RandomPos fixed(base);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fixed.GetPos(), base);
}

TEST_F(TransformTest, RandomPosFollowsTheEngineSeed) {
  const RandomPos spread({0.f, 0.f, 0.f}, {-50.f, 50.f}, {-50.f, 50.f});
  const glm::vec3 first = spread.GetPos();
  EXPECT_NE(spread.GetPos(), first);  // each call draws anew
  // Going back to the fixture's seed restarts the sequence, so the next draw repeats the first
  // one. This holds only while nothing else draws from the engine before that first call.
  engine.GetRandom().Seed(7);
  EXPECT_EQ(spread.GetPos(), first);
}

// ---- GamePosController: the newest wins

TEST_F(TransformTest, NewestGamePosControllerWins) {
  rk::GameObject& first = engine.CreateObject("GamePosController");
  GamePosController& older = first.AddComponent<GamePosController>();
  EXPECT_EQ(GamePosController::Instance(), &older);
  rk::GameObject& second = engine.CreateObject("GamePosController");
  GamePosController& newer = second.AddComponent<GamePosController>();
  EXPECT_EQ(GamePosController::Instance(), &newer);
  // The whole object of the older controller is marked at once, while its removal from the roots
  // shows only after the step below.
  EXPECT_TRUE(first.IsDestroying());
  EXPECT_FALSE(second.IsDestroying());
  Frame();
  EXPECT_EQ(engine.Roots().size(), 1u);
  EXPECT_EQ(GamePosController::Instance(), &newer);
}

// The first pass sets the kept controller against the scene's; the second sets the first load's
// controller against the one from the reload. Both must end with a single survivor that is also
// the instance.
TEST_F(TransformTest, GameSceneLoadedTwiceLeavesOneController) {
  engine.RegisterScene("SceneGame", [](rk::Engine& e) {
    rk::GameObject& root = e.CreateObject("SceneGame");
    root.AddChild("GamePosController").AddComponent<GamePosController>();
  });
  // A controller kept across loads still gives way to the scene's new one.
  rk::GameObject& kept = engine.CreateObject("Kept");
  kept.AddComponent<GamePosController>();
  engine.DontDestroyOnLoad(kept);
  for (int load = 0; load < 2; ++load) {
    engine.LoadScene("SceneGame");
    // Two steps give both the scene load and the removal of the losing controller time to finish
    // before the count.
    Frame();
    Frame();
    // Filled across all roots and declared inside the loop, so finds from the previous load are
    // not counted again.
    std::vector<GamePosController*> all;
    for (const auto& root : engine.Roots()) root->GetComponentsInChildren(all, true);
    // An ASSERT, because front() on an empty vector would be undefined.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(GamePosController::Instance(), all.front());
  }
}

TEST_F(TransformTest, InstanceIsNullOnceDestroyed) {
  rk::GameObject& go = engine.CreateObject("GamePosController");
  go.AddComponent<GamePosController>();
  // No step follows: the instance has to be cleared as soon as destruction is requested, not when
  // the object is finally removed.
  go.Destroy();
  EXPECT_EQ(GamePosController::Instance(), nullptr);
}

}  // namespace
