// Random events on the real game scene while the stage is out of sight: the home tab hides it,
// a popup covers it, the app goes to the background. Each event ends as it would have, and the
// scheduler, the stage's light and the belt come back.

#include <gtest/gtest.h>

#include <string>

#include "EventSceneFixture.h"
#include "core/Defines.h"
#include "engine/ui/UISystem.h"
#include "play/TargetController.h"
#include "shell/BotUI.h"
#include "shell/GameManager.h"

namespace {

using namespace eventtest;
using POPUP = rusket::GameManagerKeys::POPUP_LIST;

class HiddenStageTest : public EventSceneTest {
 protected:
  rusket::GameManager& Manager() {
    return *engine.Find("//GameManager")->GetComponent<rusket::GameManager>();
  }
  void Tab(rusket::BotUI::TAB_LIST tab) {
    engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(tab);
    Step();
  }
  bool BeltMoving() {
    return engine.Find("//TargetController")->GetComponent<rusket::TargetController>()->isBeltMove;
  }
};

TEST_F(HiddenStageTest, AnEventInterruptedAnyWayEndsAndTheGameGoesOn) {
  enum class Away { HomeTab, Popup, Background };
  const KIND kinds[] = {KIND::NEWS_PAPER, KIND::BUS,  KIND::GIFT_BOX,  KIND::THIEF,
                        KIND::LOTTO,      KIND::RICH, KIND::SPACE_SHIP};
  Begin({.heroLevel = 200, .coin = 100000});
  for (int ally = 0; ally < 5; ++ally) user.allyList[static_cast<std::size_t>(ally)]->SetData(ally + 1, 3);
  for (Away away : {Away::HomeTab, Away::Popup, Away::Background})
    // On its way in, while it waits for a tap, and on its way out.
    for (float after : {0.5f, 3.f, 5.f})
      for (KIND kind : kinds) {
        SCOPED_TRACE(std::string(ItemEvent::GetTypeToString(kind)) + " away " +
                     std::to_string(static_cast<int>(away)) + " after " + std::to_string(after));
        darkened = lightened = 0;
        Make(kind);
        Seconds(after);
        switch (away) {
          case Away::HomeTab:
            Tab(rusket::BotUI::TAB_LIST::BUILD);
            Seconds(20.f);
            Tab(rusket::BotUI::TAB_LIST::SKILL);
            break;
          case Away::Popup:
            Manager().OpenPopup(POPUP::OPTION);
            Seconds(20.f);
            Manager().CloseLastPopup();
            break;
          case Away::Background:
            backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Pause));
            Seconds(5.f);
            backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Resume));
            break;
        }
        Seconds(30.f);
        EXPECT_EQ(Shown(kind), nullptr) << "gone by now";
        EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
        EXPECT_TRUE(rusket::GameManagerKeys::CheckReady()) << "the background clocks run";
        EXPECT_EQ(darkened > 0, lightened > 0) << "a darkened stage is lit again";
        EXPECT_TRUE(rk::UISystem::Of(engine).TouchEnabled());
        EXPECT_TRUE(BeltMoving());
        DismissNews();
      }
}

}  // namespace
