// The bottom bar on the real game scene: which tabs a new player sees, switching and what a
// switch does, the parked ally panel, the marks and the list clip above a raised bar.

#include <gtest/gtest.h>

#include <vector>

#include "allies/ListItemSkill.h"
#include "data/BalanceManager.h"
#include "engine/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "keys/BuildObjectKeys.h"
#include "platform/Lark_BannerAds.h"
#include "play/GameCoin.h"
#include "shell/BotUI.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "support/GameSceneTest.h"
#include "ui/GameTooltip.h"

namespace {

using rusket::BotUI;
using rusket::EventManager;
using rusket::GameManager;

using TAB = BotUI::TAB_LIST;
using rktest::Player;

// Lists the six tabs for the loops below; kAll + 6 in the unlock cases is its end and has to grow
// with it.
constexpr TAB kAll[] = {TAB::SKILL, TAB::ALLY, TAB::COSTUME, TAB::BUILD, TAB::FIELD, TAB::STORE};

// Plays the real game scene at a chosen hero level and reads the bottom bar found in it. Tests
// switch tabs by clicks and change the record directly, then broadcast the event that makes the
// bar look again. The notice functions are static and judge the record as it is at the call, while
// the marks on the bar change only when such an event arrives.
class BotUITest : public rktest::GameSceneTest {
 protected:
  // Hides the base class's Play: it starts the scene first and then fetches the bar, so bar is
  // null until a test has called this.
  void Play(const Player& p) {
    GameSceneTest::Play(p);
    bar = engine.Find("//BotUI")->GetComponent<BotUI>();
    ASSERT_NE(bar, nullptr);
  }
  bool TabShown(TAB t) const { return bar->tab(t)->GetGameObject().ActiveSelf(); }
  int Sounds(const std::string& name) const { return EffectCount(name); }

  BotUI* bar = nullptr;
};

struct UnlockCase {
  int heroLevel;
  int rebirth;
  std::vector<TAB> shown;
};

// BotUITest is already a test fixture, so the parameter comes in through the interface class;
// TestWithParam would bring in a second test base.
class TabUnlockTest : public BotUITest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(TabUnlockTest, ANewPlayerSeesTheTabsOfTheHerosLevel) {
  const UnlockCase& c = GetParam();
  Play({c.heroLevel, c.rebirth, 0});
  for (TAB t : kAll) {
    // Compared for each tab in both directions, so a tab shown too early fails just like one that
    // is missing.
    const bool expected = std::find(c.shown.begin(), c.shown.end(), t) != c.shown.end();
    EXPECT_EQ(TabShown(t), expected) << rk::EnumName(t) << " at hero level " << c.heroLevel;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TabUnlockTest,
    ::testing::Values(UnlockCase{1, 0, {TAB::SKILL, TAB::STORE}},
                      UnlockCase{2, 0, {TAB::SKILL, TAB::ALLY, TAB::STORE}},
                      UnlockCase{3, 0, {TAB::SKILL, TAB::ALLY, TAB::FIELD, TAB::STORE}},
                      UnlockCase{4, 0, {TAB::SKILL, TAB::ALLY, TAB::COSTUME, TAB::FIELD, TAB::STORE}},
                      // Past the new player's levels, or after a rebirth, the scene's tabs stay.
                      UnlockCase{5, 0, {kAll, kAll + 6}}, UnlockCase{1, 1, {kAll, kAll + 6}}));

// The same levels as above, but reached in a running scene. Each tab is checked as hidden just
// before its level, so it must appear through the event and not from the start.
TEST_F(BotUITest, EachHeroLevelUpOfANewPlayerBringsItsTabOnce) {
  Play({1, 0, 0});
  rusket::Skill& hero = *user.skillList[0];
  const std::vector<std::pair<int, TAB>> steps = {
      {2, TAB::ALLY}, {3, TAB::FIELD}, {4, TAB::COSTUME}, {5, TAB::BUILD}};
  for (const auto& [level, tab] : steps) {
    EXPECT_FALSE(TabShown(tab)) << level;
    // The level is set before the event is sent, since the bar decides by the hero's level at that
    // time.
    hero.SetData(1, level);
    EventManager::Broadcast(rusket::ListItemSkill::EVENT::LEVEL_UP, &hero);
    EXPECT_TRUE(TabShown(tab)) << level;
  }
}

TEST_F(BotUITest, AnotherSkillsLevelUpUnlocksNothing) {
  Play({1, 0, 0});
  rusket::Skill& autoCatch = *user.skillList[1];
  // Level 2 is the level at which the hero brings the allies. Here another skill has it, so a bar
  // that looked only at the level would show the tab.
  autoCatch.SetData(2, 2);
  EventManager::Broadcast(rusket::ListItemSkill::EVENT::LEVEL_UP, &autoCatch);
  EXPECT_FALSE(TabShown(TAB::ALLY));
}

TEST_F(BotUITest, TheSceneOpensOnTheSkillsWithTheAllyPanelParked) {
  Play({5, 0, 0});
  EXPECT_EQ(bar->currentMenu, TAB::SKILL);
  EXPECT_TRUE(bar->tab(TAB::SKILL)->Value());
  for (TAB t : kAll) {
    rk::GameObject* p = bar->panel(t);
    if (t == TAB::SKILL) {
      EXPECT_TRUE(p->ActiveSelf());
      EXPECT_FLOAT_EQ(p->LocalPosition().x, 0.f);
    } else if (t == TAB::ALLY) {
      EXPECT_TRUE(p->ActiveSelf()) << "the ally rows keep running";
      // The ally panel is parked by moving it at least 720 to the side. Switching it off would
      // stop its rows, which the other panels can afford.
      EXPECT_GE(p->LocalPosition().x, 720.f) << "off screen";
    } else {
      EXPECT_FALSE(p->ActiveSelf()) << rk::EnumName(t);
    }
  }
  EXPECT_EQ(GameManager::MENU, GameManager::MENU_LIST::STAGE);
}

TEST_F(BotUITest, ASwitchShowsThePanelSetsTheMenuPlaysAndSaves) {
  Play({5, 0, 0});
  user.coin = 4321;  // not stored yet
  // Makes sure 4321 is not in the stored text yet; only then does finding it after the click prove
  // a save.
  ASSERT_EQ(Stored().find("4321"), std::string::npos);

  Click("//BotUI/tg_build");
  EXPECT_EQ(bar->currentMenu, TAB::BUILD);
  EXPECT_EQ(GameManager::MENU, GameManager::MENU_LIST::MYHOME) << "the buildings show the home map";
  EXPECT_EQ(Sounds("Tab"), 1);
  EXPECT_NE(Stored().find("4321"), std::string::npos) << "saved on the switch";
  EXPECT_TRUE(bar->panel(TAB::BUILD)->ActiveSelf());
  EXPECT_FALSE(bar->panel(TAB::SKILL)->ActiveSelf());
  EXPECT_FALSE(bar->tab(TAB::SKILL)->Value());

  // Going from the buildings to the allies must do three things: return to the stage, bring the
  // parked panel back to x 0 and switch the building panel off.
  Click("//BotUI/tg_ally");
  EXPECT_EQ(GameManager::MENU, GameManager::MENU_LIST::STAGE) << "any other tab is the stage";
  EXPECT_FLOAT_EQ(bar->panel(TAB::ALLY)->LocalPosition().x, 0.f);
  EXPECT_FALSE(bar->panel(TAB::BUILD)->ActiveSelf());

  Click("//BotUI/tg_skill");
  EXPECT_TRUE(bar->panel(TAB::ALLY)->ActiveSelf());
  EXPECT_GE(bar->panel(TAB::ALLY)->LocalPosition().x, 720.f);
}

// A click on the open tab must not turn its toggle off, which would leave no tab selected. The
// unsaved 4321 coins show that the save belonging to a switch is skipped too.
TEST_F(BotUITest, TheOpenTabAgainDoesNothingNotEvenTheSound) {
  Play({5, 0, 0});
  user.coin = 4321;
  Click("//BotUI/tg_skill");
  EXPECT_EQ(Sounds("Tab"), 0);
  EXPECT_EQ(Stored().find("4321"), std::string::npos);
  EXPECT_TRUE(bar->tab(TAB::SKILL)->Value()) << "the open tab stays on";
}

TEST_F(BotUITest, EveryTabHasItsTooltip) {
  Play({5, 0, 0});
  const std::vector<std::pair<TAB, std::string>> tips = {
      {TAB::SKILL, "Skills"},    {TAB::ALLY, "Allies"},  {TAB::COSTUME, "Costumes"},
      {TAB::BUILD, "Buildings"}, {TAB::FIELD, "Fields"}, {TAB::STORE, "Store"}};
  for (const auto& [t, text] : tips) {
    const auto* tip = bar->tab(t)->GetGameObject().GetComponent<rusket::GameTooltip>();
    ASSERT_NE(tip, nullptr) << rk::EnumName(t);
    EXPECT_EQ(tip->Text(), text);
  }
}

TEST_F(BotUITest, TheSkillMarkFollowsTheCoinsAndTheLevelLock) {
  Play({1, 0, 0});
  const int cost = user.skillList[0]->levelUpCost();
  ASSERT_GT(cost, 0);
  EXPECT_FALSE(bar->notice1->ActiveSelf());
  // Walks over the border: one coin below the cost gives no mark, the exact cost gives it, and
  // paying the cost removes it. The bar rechecks on each coin event.
  EventManager::Broadcast(rusket::GameCoin::EVENT::ADD, cost - 1);
  EXPECT_FALSE(bar->notice1->ActiveSelf()) << "one coin short";
  EventManager::Broadcast(rusket::GameCoin::EVENT::ADD, 1);
  EXPECT_TRUE(bar->notice1->ActiveSelf()) << "exactly affordable";
  EventManager::Broadcast(rusket::GameCoin::EVENT::ADD, -cost);
  EXPECT_FALSE(bar->notice1->ActiveSelf()) << "gone with the coins";

  // A learnt skill whose level lock the hero has not reached does not count.
  rusket::Skill& zone = *user.skillList[2];
  zone.SetData(3, 1);
  ASSERT_GT(zone.levelLock(), user.level());
  // The hero's own level is priced out of reach. Otherwise the coins added for the locked skill
  // might pay for the hero and raise the mark for the wrong reason.
  user.skillList[0]->levelUpCost(1 << 30);
  EventManager::Broadcast(rusket::GameCoin::EVENT::ADD, zone.levelUpCost());
  EXPECT_FALSE(bar->notice1->ActiveSelf());
}

TEST_F(BotUITest, MaxedSkillsAndAlliesRaiseNoMark) {
  Play({5, 0, 0});
  // More coins than an int could hold, so a missing mark cannot be put down to the price.
  user.coin = 1LL << 40;
  // Each skill gets the highest level its table has. IDs count from 1 and the table keys from 0,
  // hence the minus one.
  for (auto& s : user.skillList)
    s->SetData(s->ID, rusket::BalanceManager::GetSkillLevelCount(
                          static_cast<rusket::BalanceManager::Skill_Key>(s->ID - 1)));
  for (auto& a : user.allyList) {
    a->SetData(a->ID, rusket::BalanceManager::GetAllyLevelCount(
                          static_cast<rusket::BalanceManager::Ally_Key>(a->ID - 1)));
    a->isLock = false;
  }
  EXPECT_FALSE(BotUI::SkillNotice());
  EXPECT_FALSE(BotUI::AllyNotice());
  // One ally goes back to level 1 and is enough to raise the notice; locking that same ally takes
  // it away, with the coins unchanged.
  user.allyList[3]->SetData(4, 1);
  EXPECT_TRUE(BotUI::AllyNotice());
  user.allyList[3]->isLock = true;
  EXPECT_FALSE(BotUI::AllyNotice()) << "a locked ally is not for hire";
}

TEST_F(BotUITest, TheBuildingMarkComesFromContractsOrAReadyReward) {
  Play({5, 0, 0});
  // The home is the entry with ID 0. Its price is read from the record, so the check holds when
  // the balance changes.
  const auto home = std::find_if(user.buildBaseList.begin(), user.buildBaseList.end(),
                                 [](const rusket::BuildBase& b) { return b.ID == 0; });
  ASSERT_NE(home, user.buildBaseList.end());
  user.contract = home->priceValue - 1;
  EXPECT_FALSE(BotUI::BuildNotice());
  user.contract = home->priceValue;
  EXPECT_TRUE(BotUI::BuildNotice());

  user.contract = 0;
  // A level 1 building with ID 3 and five seconds to go. With the contracts at 0, only a finished
  // clock can raise the notice.
  user.buildList.push_back(std::make_unique<rusket::Build>(rusket::Build{3, 1, 5.f}));
  EXPECT_FALSE(BotUI::BuildNotice()) << "not ready";
  user.buildList.back()->remainTime = 0.f;
  EXPECT_TRUE(BotUI::BuildNotice());
  // The record already has a ready reward, but the mark on the bar is still off because no event
  // has told it to look.
  EXPECT_FALSE(bar->notice5->ActiveSelf());
  EventManager::Broadcast(rusket::BuildObjectKeys::EVENT::GET_REWARD);
  EXPECT_TRUE(bar->notice5->ActiveSelf()) << "rechecked on a collected reward";
  // The ready entry is turned into the home by its ID alone, so the ID is what makes the notice go
  // away.
  user.buildList.back()->ID = 0;
  EXPECT_FALSE(BotUI::BuildNotice()) << "the home pays nothing";
}

TEST_F(BotUITest, TheCostumeMarkReadsTheBalanceOfEachCostumesCurrency) {
  Play({5, 0, 0});
  for (auto& c : user.costumeList) c->isBuy = true;
  EXPECT_FALSE(BotUI::CostumeNotice());
  for (const rusket::CostumeBase& base : user.costumeBaseList) {
    // Leaves exactly one costume unbought, so the answer can only be about that one.
    for (auto& c : user.costumeList) c->isBuy = c->ID != base.ID;
    user.coin = user.contract = user.ruby = 0;
    // A free costume has no balance to fall short of, so the checks below would not apply to it.
    if (base.priceValue == 0) continue;
    EXPECT_FALSE(BotUI::CostumeNotice()) << base.ID;
    // The other two currencies are filled first and must not raise the notice. Then the right one
    // gets exactly the price, which must be enough.
    switch (base.priceKind) {
      case rusket::CostumeBase::PRICE_KIND::COIN:
        user.contract = user.ruby = 1 << 30;
        EXPECT_FALSE(BotUI::CostumeNotice()) << base.ID << " costs coins";
        user.coin = base.priceValue;
        break;
      case rusket::CostumeBase::PRICE_KIND::CONTRACT:
        user.coin = user.ruby = 1 << 30;
        EXPECT_FALSE(BotUI::CostumeNotice()) << base.ID << " costs contracts";
        user.contract = static_cast<int>(base.priceValue);
        break;
      case rusket::CostumeBase::PRICE_KIND::RUBY:
        user.coin = user.contract = 1 << 30;
        EXPECT_FALSE(BotUI::CostumeNotice()) << base.ID << " costs rubies";
        user.ruby = static_cast<int>(base.priceValue);
        break;
    }
    EXPECT_TRUE(BotUI::CostumeNotice()) << base.ID;
  }
}

TEST_F(BotUITest, TheFieldMarkPricesTheFirstOpenUnclearedField) {
  Play({5, 0, 0});
  // Field 1 is cleared and field 2 open for a new player.
  const auto price = [&](int id) {
    for (const auto& b : user.fieldBaseList)
      if (b.ID == id) return b.priceValue;
    return -1;
  };
  ASSERT_GT(price(2), 0);
  user.coin = price(2) - 1;
  EXPECT_FALSE(BotUI::FieldNotice());
  user.coin = price(2);
  EXPECT_TRUE(BotUI::FieldNotice());
  // With all fields cleared there is no field left to price, so the coins that were enough a
  // moment ago no longer count.
  for (auto& f : user.fieldList) f->isClear = true;
  EXPECT_FALSE(BotUI::FieldNotice()) << "nothing left to fight";
}

TEST_F(BotUITest, TheListsEndAtTheTopOfTheBarWhereverTheBannerRaisesIt) {
  Play({5, 0, 0});
  // The lower edge of the clip in world units: the panel's position plus the clip's offset, minus
  // half its height. A panel at 0 with an offset of -40 and a height of 600 ends at -340.
  const auto listBottom = [&](TAB t) {
    rk::GameObject* p = bar->panel(t);
    const rk::Panel* clip = p->GetComponent<rk::Panel>();
    return p->Position().y + clip->ClipOffset().y - clip->ClipSize().y / 2.f;
  };
  const auto barTop = [&] { return bar->GetGameObject().Position().y + bar->barTop; };
  const float unraised = rk::Camera::DesignToWorld({0.f, 1170.f}).y;
  // Ensures that the bar really stands above its normal place; otherwise lists fixed to the
  // unraised bar would pass as well.
  ASSERT_GT(barTop(), unraised + 1.f) << "the banner raises the bar";
  for (TAB t : kAll) EXPECT_FLOAT_EQ(listBottom(t), barTop()) << rk::EnumName(t);

  // Without its banner the strip waits at the loading height: the bar moves again.
  const float withBanner = barTop();
  rusket::Lark_BannerAds::Instance()->RemoveBanner();
  Step(2);
  // The second round means something only if the bar has moved, so that is checked before the
  // lists are compared again.
  ASSERT_NE(barTop(), withBanner);
  for (TAB t : kAll) EXPECT_FLOAT_EQ(listBottom(t), barTop()) << rk::EnumName(t);
}

}  // namespace
