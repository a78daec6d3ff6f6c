// The popups of the real game scene as a player leaves them: each by its own close button and by
// the back key, alone and over the options; and two rebirths in one run, each reward closed by
// its button, with the game left playable.

#include <gtest/gtest.h>

#include <string>

#include "StoreSceneFixture.h"
#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "events/PopupRebirthReward.h"
#include "keys/EventControllerKeys.h"
#include "shell/GameManager.h"
#include "support/GameSceneTest.h"
#include "ui/APopup.h"

namespace {

using POPUP = rusket::GameManagerKeys::POPUP_LIST;

// Drives popups in a running game scene through the manager, their own buttons and back-key
// events, then checks that nothing of them lingers in the popup list, the back-key flag, touch
// input or the game status. The first test reuses one scene for every pass, so the state a pass
// leaves behind is also the start of the next. The second plays a whole rebirth twice in one run,
// where leftovers of the first round would show in the second.
rusket::GameManager& ManagerOf(rk::Engine& engine) {
  return *engine.Find("//GameManager")->GetComponent<rusket::GameManager>();
}

/// The first shown close button ("btn_close", "btn_closeFail"...) under `o`.
rk::Button* CloseButton(rk::GameObject& o) {
  // A hidden close button is passed over, so a popup with several variants yields the one on
  // screen. A matching name without a Button does not end the search, which goes on into the
  // children.
  if (o.Name().starts_with("btn_close") && o.ActiveInHierarchy())
    if (auto* b = o.GetComponent<rk::Button>()) return b;
  // Depth first in child order: a parent is tried before its children, and the first hit ends the
  // search.
  for (std::size_t i = 0; i < o.ChildCount(); ++i)
    if (rk::Button* b = CloseButton(o.Child(i))) return b;
  return nullptr;
}

class PopupFlowTest : public rktest::GameSceneTest {};

TEST_F(PopupFlowTest, EachPopupClosesByItsButtonAndByTheBackKeyAloneOrOverTheOptions) {
  Play({5, 0, 1000});
  const POPUP kinds[] = {POPUP::VIDEO,     POPUP::OPTION,    POPUP::REBIRTH_NOTICE, POPUP::LOTTO,
                         POPUP::BUILD_GET, POPUP::LANGUAGE,  POPUP::CLOUD_SAVE,     POPUP::ACHIEVEMENT,
                         POPUP::ALBUM,     POPUP::STATISTICS};
  rusket::GameManager& m = ManagerOf(engine);
  rusket::APopup* options = m.popup(POPUP::OPTION);
  // Ten kinds in four passes, less the options over themselves in two of them: 10 + 10 + 9 + 9 =
  // 38 cases.
  for (bool overOptions : {false, true})
    for (bool byBack : {false, true})
      for (POPUP kind : kinds) {
        if (overOptions && kind == POPUP::OPTION) continue;
        SCOPED_TRACE(std::string(rk::EnumName(kind)) + (overOptions ? " over the options" : "") +
                     (byBack ? " by the back key" : " by its button"));
        if (overOptions) m.OpenPopup(POPUP::OPTION);
        m.OpenPopup(kind);
        Step(60);
        rusket::APopup* p = m.popup(kind);
        // Stops the test here, since closing a popup that never opened would prove nothing.
        ASSERT_TRUE(p->isActive());
        if (byBack) {
          backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
          Step(2);
        } else {
          rk::Button* close = CloseButton(p->GetGameObject());
          ASSERT_NE(close, nullptr);
          close->OnClick();
          Step(60);
        }
        EXPECT_FALSE(p->isActive());
        if (overOptions) {
          // The popup's own isOverlap flag gives the expected state: with it set the options stay
          // visible, without it they are hidden. Both ways they keep their place in the list.
          EXPECT_EQ(options->isActive(), p->isOverlap) << "an overlapping popup leaves the options shown";
          EXPECT_EQ(m.OpenPopupList.Count(), 1u) << "the options are still listed";
          // This second back key closes the options left underneath, so that the next pass starts
          // from an empty list.
          backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
          Step(2);
        }
        EXPECT_TRUE(m.OpenPopupList.Empty());
        EXPECT_FALSE(options->isActive());
        EXPECT_FALSE(rusket::Defines::backspacePopup);
        EXPECT_TRUE(rk::UISystem::Of(engine).TouchEnabled());
        EXPECT_EQ(rusket::EventControllerKeys::status, rusket::EventControllerKeys::STATUS::NORMAL);
      }
}

class RebirthTwiceTest : public shelltest::StoreSceneTest {
 protected:
  rusket::PopupRebirthReward* Reward() {
    rk::GameObject* o = engine.Find("SceneGame/Popups/PopupRebirthReward");
    return o ? o->GetComponent<rusket::PopupRebirthReward>() : nullptr;
  }
};

TEST_F(RebirthTwiceTest, TheSecondRebirthOfARunPaysItsRewardAndLeavesTheGamePlayable) {
  PlayAs([](rusket::UserData& u) { u.coin = 1000; });
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // Levels are set in each round because the rebirth of the round before has reset them.
    user.skillList[0]->SetData(1, RebirthLock());
    user.allyList[0]->SetData(1, 20);
    Step(2);
    Click("//ListItemSkill6/btn_levelup");
    Seconds(0.8f);
    // Both figures are read before the rebirth: the points come from levels it resets, and in
    // round two the contracts already include the first payment.
    const int points = user.GetRebirthPointNow();
    const int contracts = user.contract;
    Click("//PopupRebirthNotice/btn_rebirth");
    Seconds(3.f);
    ASSERT_NE(Reward(), nullptr);
    ASSERT_TRUE(Reward()->isActive());
    EXPECT_EQ(user.rebirth, round);
    Click("//PopupRebirthReward/btn_close");
    EXPECT_FALSE(Reward()->isActive());
    EXPECT_EQ(user.contract, contracts + points) << "paid once";
    rusket::GameManager& m = Manager();
    EXPECT_TRUE(m.OpenPopupList.Empty());
    EXPECT_FALSE(rusket::Defines::backspacePopup);
    EXPECT_TRUE(rk::UISystem::Of(engine).TouchEnabled());
    EXPECT_TRUE(rusket::GameManagerKeys::CheckReady());
    EXPECT_FALSE(m.wall->ActiveInHierarchy());
    EXPECT_EQ(engine.Sound().MusicVolume(), 1.f);
    // A real click instead of OpenPopup, so that it fails if touch input is still blocked after
    // the reward.
    Click("//TopUI/btn_option");
    EXPECT_TRUE(m.popup(POPUP::OPTION)->isActive()) << "the top bar answers";
    Click("//PopupOption/btn_close");
    EXPECT_FALSE(m.popup(POPUP::OPTION)->isActive());
  }
}

}  // namespace
