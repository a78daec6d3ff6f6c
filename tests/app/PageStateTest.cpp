// What the page reports of the game, against what the game then does: web/page_test.js taps when
// "catchable" says a tap would catch, and waits on "started", "steps" and "notice".

#include <gtest/gtest.h>

#include <string>

#include "PageState.h"
#include "core/GlobalOption.h"
#include "engine/text/Localization.h"
#include "scenes/Scenes.h"
#include "support/EngineTest.h"
#include "support/GameEngineTest.h"

namespace {

class PageStateTest : public rktest::EngineTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(rusket::CSVData::LoadDataAll());
    ASSERT_TRUE(rusket::BalanceManager::LoadDataAll());
  }

  PageStateTest() : EngineTest(7) {
    rk::Localization::Shared().Clear();
    rusket::GlobalOption::LoadTables();
    rktest::StoreReturningPlayer();
    rusket::RegisterScenes(engine);
    engine.LoadScene(std::string(rusket::kFirstScene));
  }

  nlohmann::json Read() const { return state.Read(steps); }
  void Run(int frames = 1) {
    Step(frames);
    steps += static_cast<std::uint64_t>(frames);
  }
  /// Steps until `holds` is true of the state; false after `frames` steps without.
  template <typename Test>
  bool RunUntil(Test holds, int frames = 3600) {
    for (int i = 0; i < frames; ++i, Run())
      if (holds(Read())) return true;
    return false;
  }
  /// A finger on the sky over the belt, where the page test taps.
  void Tap() {
    const glm::vec2 sky{360.f, 1280.f * 0.7f};
    backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerDown, sky));
    Run();
    backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerUp, sky));
    Run();
  }
  int Combo() const { return Read()["combo"].get<int>(); }

  rusket::PageState state{engine};
  std::uint64_t steps = 0;
};

TEST_F(PageStateTest, ATapWhileATargetIsCatchableCatchesItUntilItsTimeRunsOut) {
  EXPECT_FALSE(Read()["started"].get<bool>()) << "the splash first";
  ASSERT_TRUE(RunUntil([](const nlohmann::json& s) { return s["started"].get<bool>(); }));
  EXPECT_EQ(Read()["scene"], "SceneGame");
  EXPECT_EQ(Read()["steps"].get<std::uint64_t>(), steps);

  // Tapped late in its time, each target still counts: the time is in game seconds.
  for (int caught = 1; caught <= 3; ++caught) {
    ASSERT_TRUE(RunUntil([](const nlohmann::json& s) { return s["catchable"].get<double>() > 0.5; }));
    const double left = Read()["catchable"].get<double>();
    EXPECT_LT(left, 5.0) << "a target crosses the zone in about a second";
    Run(static_cast<int>((left - 0.1) * 60.0) - 1);
    Tap();
    EXPECT_EQ(Combo(), caught);
  }
}

TEST_F(PageStateTest, TheQuitQuestionShowsAsANoticeAndNothingIsCatchableUnderIt) {
  ASSERT_TRUE(RunUntil([](const nlohmann::json& s) { return s["catchable"].get<double>() > 0.3; }));
  EXPECT_FALSE(Read()["notice"].get<bool>());
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
  Run(2);
  EXPECT_TRUE(Read()["notice"].get<bool>());
  EXPECT_EQ(Read()["catchable"].get<double>(), 0.0);
}

}  // namespace
