// The run from the splash to the game, on the null backend.

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GamePosController.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "play/Buff.h"
#include "scenes/Scenes.h"
#include "ui/Lark_Scene.h"
#include "ui/TextNotice.h"

namespace {

// Registers the real scenes, loads the first one and lets the game walk on by itself, with no
// input. Tests step until a named scene is active and look at it from its first frame on. Since
// nothing is clicked, the changes of scene come from the scenes' own timing and loading.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    rusket::RegisterScenes(engine_);
    engine_.LoadScene(std::string(rusket::kFirstScene));
  }
  // Steps until the scene is active; false when it never comes within `seconds`.
  bool StepUntil(std::string_view scene, double seconds) {
    // Seconds become frames at sixty a second: 0.1 gives 6 steps and 3.0 gives 180. The scene is
    // compared after each step, so a true result means the named scene's first active frame has
    // just run.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine_.Step(1.f / 60.f);
      if (engine_.ActiveScene() == scene) return true;
    }
    return false;
  }

  // The engine keeps using the backend, so the backend is declared first: it is built before the
  // engine and destroyed after it.
  rk::NullBackend backend_;
  rk::Engine engine_{backend_, 1};
};

// The waits build on each other: each one starts where the last stopped, so a scene that was
// skipped or came too early would make its own wait fail.
TEST_F(SceneFlowTest, SplashManagerTitleGameInOrder) {
  ASSERT_TRUE(StepUntil("SceneSplash", 0.1));
  ASSERT_TRUE(StepUntil("SceneManager", 3.0)) << "the splash fades and hands over";
  ASSERT_TRUE(StepUntil("SceneTitle", 1.0));
  ASSERT_TRUE(StepUntil("SceneGame", 1.0)) << "off Android the title goes straight on";
  EXPECT_NE(engine_.Find("SceneManager"), nullptr) << "the manager survives the switches";
  ASSERT_NE(rusket::Lark_Scene::Instance(), nullptr);
  // A new player: the intro opens with one click.
  EXPECT_EQ(backend_.NullSound().Effects(), (std::vector<std::string>{"Title", "TitleStart", "Click"}));
}

TEST_F(SceneFlowTest, TheTitlesLoadingBarFollowsTheTableLoadToItsEnd) {
  // The tables are static and may still be full from an earlier test. Emptied, they give the title
  // real work for its bar to follow.
  rusket::BalanceManager::MapDataList.clear();
  rusket::CSVData::BuildList.clear();
  ASSERT_TRUE(StepUntil("SceneTitle", 3.0));
  const rk::GameObject* fill = engine_.Find("SceneTitle/loading/fill");
  ASSERT_NE(fill, nullptr);
  const auto* bar = fill->GetComponent<rk::Sprite>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetFillMode(), rk::Sprite::FillMode::Horizontal);
  // Frame by frame until the game is asked for: the bar only grows, and the tables are all read
  // by the frame it is full.
  std::vector<float> fills;
  // The limit of 120 frames, two seconds, ends the loop if the title never hands over; the scene
  // check below then fails.
  while (engine_.ActiveScene() == "SceneTitle" && fills.size() < 120) {
    engine_.Step(1.f / 60.f);
    // Read only while the title is still active, as the bar belongs to that scene and may be gone
    // after the switch.
    if (engine_.ActiveScene() == "SceneTitle") fills.push_back(bar->FillAmount());
  }
  ASSERT_GE(fills.size(), 3u) << "the bar is seen moving";
  EXPECT_LT(fills.front(), 0.5f);
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]) << i;
  EXPECT_FLOAT_EQ(fills.back(), 1.f);
  EXPECT_EQ(engine_.ActiveScene(), "SceneGame") << "the title goes on once the bar is full";
  EXPECT_TRUE(rusket::BalanceManager::GetMapData(1).has_value());
  EXPECT_TRUE(rusket::CSVData::GetBuildData(1).has_value());
}

// The field is hidden through its panel's alpha and not by switching it off, because an inactive
// object's controllers would not run in that first frame.
TEST_F(SceneFlowTest, PlayFieldIsDrawnFromTheGameSceneSecondFrame) {
  ASSERT_TRUE(StepUntil("SceneGame", 5.0));
  rk::GameObject* field = engine_.Find("SceneGame/Stage");
  ASSERT_NE(field, nullptr);
  const rk::Panel* camera = field->GetComponent<rk::Panel>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->Alpha(), 0.f) << "first frame";
  EXPECT_TRUE(field->ActiveInHierarchy()) << "its controllers run from the first frame";
  engine_.Step(1.f / 60.f);
  EXPECT_EQ(camera->Alpha(), 1.f) << "second frame";
}

TEST_F(SceneFlowTest, TheGameSceneHasItsPositionMarkersAndBuffBanner) {
  ASSERT_TRUE(StepUntil("SceneGame", 5.0));
  const rusket::GamePosController* markers = rusket::GamePosController::Instance();
  ASSERT_NE(markers, nullptr);
  EXPECT_EQ(markers->TopUI, engine_.Find("SceneGame/TopUI"));
  ASSERT_NE(markers->posCenter, nullptr);
  ASSERT_NE(markers->botCenter, nullptr);
  ASSERT_NE(markers->topCenter, nullptr);
  // The design's y grows downwards and the world's grows upwards, so the full design height is the
  // lowest world position. The next two checks rely on the same direction.
  EXPECT_FLOAT_EQ(markers->botCenter->Position().y,
                  rk::Camera::DesignToWorld({0.f, rk::Camera::kDesignHeight}).y);
  EXPECT_LT(markers->botCenter->Position().y, markers->posCenter->Position().y);
  EXPECT_LT(markers->posCenter->Position().y, markers->topCenter->Position().y);

  const rk::GameObject* notice = engine_.Find("SceneGame/TextNotice");
  ASSERT_NE(notice, nullptr);
  const auto* banner = notice->GetComponent<rusket::TextNotice>();
  ASSERT_NE(banner, nullptr);
  engine_.Step(1.f / 60.f);
  EXPECT_FALSE(banner->box->ActiveSelf());
  // A buff that is announced shows; one with no banner (the police) does not.
  rusket::Skill skill;
  rusket::Skill* given = &skill;
  using Notice = rusket::TextNotice;
  // The police buff comes first, while the box is still hidden. After the other buff the box would
  // be open already and could not show that this one is ignored.
  rusket::EventManager::Broadcast(Notice::EVENT::BUFF_ON, rusket::Buff::KIND::POLICE, given);
  EXPECT_FALSE(banner->box->ActiveSelf());
  rusket::EventManager::Broadcast(Notice::EVENT::BUFF_ON, rusket::Buff::KIND::AUTO, given);
  EXPECT_TRUE(banner->box->ActiveSelf());
  EXPECT_FALSE(banner->lb_text->Text().empty());
}

}  // namespace
