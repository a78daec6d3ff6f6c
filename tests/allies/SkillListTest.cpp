// The skill list on the real game scene: each row's state from the hero's level and the table,
// levelling against the coin balance and its hold-to-repeat, the rebirth button, using a skill
// and its cooldown (real time, time away, the reset), the buff it starts reaching the belt, and
// the texts and colours after a language change.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "allies/ListItemSkill.h"
#include "allies/SkillListController.h"
#include "core/Defines.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/BuffKeys.h"
#include "keys/GameManagerKeys.h"
#include "play/TargetController.h"
#include "state/Skill.h"
#include "support/GameSceneTest.h"
#include "ui/HoldRepeat.h"

namespace {

using rusket::EventManager;
using rusket::ListItemSkill;
using rusket::Skill;
using STATE = ListItemSkill::BUTTON_STATE;

// Builds the scene over a player whose skill levels were stored beforehand, so rows are bound from
// loaded records as in a real start.
class SkillListTest : public rktest::GameSceneTest {
 protected:
  /// Plays a player whose skill `id` is at `level` (and whose hero is at `heroLevel`).
  void PlaySkill(int heroLevel, int id, int level, std::int64_t coin = 0) {
    // Must be set before Play, which writes these levels into the records.
    skillLevels[id] = level;
    Play({heroLevel, 0, coin});
  }
  void Play(const rktest::Player& p) {
    user.LoadAll();
    for (const auto& [id, level] : skillLevels)
      if (id != 1) user.skillList[static_cast<std::size_t>(id - 1)]->SetData(id, level);
    // The levels are saved before the base class builds the scene, so that they are there if it
    // loads the player again.
    user.Save(true);
    GameSceneTest::Play(p);
    list = engine.Find("//go_Skill")->GetComponent<rusket::SkillListController>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listItem.size(), 6u);
  }
  // Ids count from 1 and the list from 0.
  ListItemSkill& Row(int id) { return *list->listItem[static_cast<std::size_t>(id - 1)].Get(); }
  Skill& Record(int id) { return *user.skillList[static_cast<std::size_t>(id - 1)]; }
  // Looks at the object's own switch and not at its parents, so it works while the list itself is
  // closed. A missing object counts as not shown.
  bool Shown(const rk::Weak<rk::GameObject>& o) { return o.Get() && o->ActiveSelf(); }
  // Returns the raw text with its colour codes, which the colour tests below rely on.
  std::string Text(const rk::Weak<rk::Label>& l) { return l->Text(); }

  std::map<int, int> skillLevels;
  rusket::SkillListController* list = nullptr;
};

// ---- the row's state

struct StateCase {
  const char* what;
  int heroLevel;
  int id;
  int level;
  STATE state;
  // Whether the price is visible. Rebirth can be available while this is false.
  bool costShown;
  bool grey;
};

// A row is described by hero level, skill and skill level alone; the coins are the same in each
// case.
class SkillRowStateTest : public SkillListTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SkillRowStateTest, TheRowShowsWhatTheNextLevelNeeds) {
  const StateCase& c = GetParam();
  // A billion coins keep the price from deciding whether the button is on.
  PlaySkill(c.heroLevel, c.id, c.level, 1'000'000'000);
  ListItemSkill& row = Row(c.id);
  EXPECT_EQ(row.state, c.state) << c.what;
  EXPECT_EQ(Shown(row.goCost), c.costShown) << c.what;
  EXPECT_EQ(row.bg->Grey(), c.grey) << c.what;
  // Only these two states let a click go through; a missing hero level or the top level turns the
  // button off.
  const bool canBuy = c.state == STATE::LEVEL_UP || c.state == STATE::LEARN;
  // The state is ready as soon as the scene is built, but the button is checked after one more
  // frame.
  Step();
  EXPECT_EQ(row.btn_levelup->ColliderEnabled(), canBuy) << c.what;
  EXPECT_EQ(Shown(row.btn_levelupOn), canBuy) << c.what;
}

// Skill 2 is tried on both sides of its lock: hero level 7 is too low and 8 is enough. The rebirth
// row never shows a price, and it is grey when available rather than when locked.
INSTANTIATE_TEST_SUITE_P(
    Table, SkillRowStateTest,
    ::testing::Values(StateCase{"a learnt skill", 30, 2, 3, STATE::LEVEL_UP, true, false},
                      StateCase{"the hero", 5, 1, 5, STATE::LEVEL_UP, true, false},
                      StateCase{"not learnt yet", 8, 2, 0, STATE::LEARN, true, true},
                      StateCase{"hero below the lock", 7, 2, 0, STATE::LEVEL_NEED, false, true},
                      StateCase{"at the level before the terminal row", 200, 2, 20, STATE::LEVEL_MAX, false,
                                false},
                      StateCase{"rebirth before its lock", 59, 6, 0, STATE::LEVEL_NEED, false, false},
                      StateCase{"rebirth", 200, 6, 0, STATE::LEARN, false, true}));

// ---- levelling

TEST_F(SkillListTest, ALevelUpCostsExactlyItsPriceAndOneCoinShortIsRefused) {
  PlaySkill(40, 3, 2);
  // Taken from the record, so the test holds for whatever price the table gives.
  const int cost = Record(3).levelUpCost();
  ASSERT_GT(cost, 0);
  user.coin = cost - 1;
  Row(3).ClickLevelup();
  EXPECT_EQ(Record(3).level, 2) << "one coin short";
  EXPECT_EQ(user.coin, cost - 1);

  user.coin = cost;
  // Adds 1 for an event about skill 3 and 0 for another skill, so the final 1 means a single
  // announcement.
  int announced = 0;
  EventManager::AddListener(ListItemSkill::EVENT::LEVEL_UP, &scene,
                            [&](Skill* s) { announced += s->ID == 3; });
  Row(3).ClickLevelup();
  EXPECT_EQ(Record(3).level, 3);
  EXPECT_EQ(user.coin, 0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Text(Row(3).lb_level), "Lv.3");
  // The table row of the current level holds the price of the next one: at level 3 the row for
  // level 3 is read.
  EXPECT_EQ(Record(3).levelUpCost(), Record(3).GetData(3)->levelCost) << "the next price";
}

TEST_F(SkillListTest, ALevelLockRefusesTheLevelUpWhateverTheCoins) {
  PlaySkill(9, 2, 1, 1'000'000'000);
  // Guards the set-up: if the table's lock were 9 or lower, the refusal below would prove nothing.
  ASSERT_GT(Record(2).levelLock(), 9);
  EXPECT_EQ(Row(2).state, STATE::LEVEL_NEED);
  // The handler is called directly, so the lock has to be kept by the row and not just by a
  // disabled button.
  Row(2).ClickLevelup();
  EXPECT_EQ(Record(2).level, 1);
  EXPECT_EQ(user.coin, 1'000'000'000);
}

// The hero's level is the player's level, so buying skill 1 must change both the level and the
// coins for a catch.
TEST_F(SkillListTest, LevellingTheHeroRaisesThePlayersLevelAndCoinPower) {
  PlaySkill(1, 1, 1);
  const int power = user.coinPower();
  user.coin = Record(1).levelUpCost();
  Row(1).ClickLevelup();
  EXPECT_EQ(user.level(), 2);
  EXPECT_GT(user.coinPower(), power);
  // The tab is checked one frame after the level-up, not at once.
  Step();
  EXPECT_TRUE(engine.Find("//BotUI/tg_ally")->ActiveSelf()) << "the new player's next tab";
}

TEST_F(SkillListTest, HoldingTheButtonRepeatsUntilTheCoinsRunOut) {
  PlaySkill(1, 1, 1);
  // Enough for exactly four levels from level 1.
  std::int64_t four = 0;
  // Rows 1 to 4 hold the prices of reaching levels 2 to 5, so the hold must end at level 5 with
  // nothing left.
  for (int lv = 1; lv <= 4; ++lv) four += Record(1).GetData(lv)->levelCost;
  user.coin = four;
  ListItemSkill& row = Row(1);
  // The press goes through the button itself and is never released.
  row.btn_levelup->OnPress(true, {0.f, 0.f});  // held down
  Seconds(0.45f);
  EXPECT_EQ(Record(1).level, 1) << "the first repeat comes after half a second";
  // The waits add up: at 0.55 seconds the repeat due at 0.5 has come, at 0.75 those at 0.6 and
  // 0.7, and at 0.85 the one at 0.8, which spends the last coins. The one at 0.9 is refused.
  Seconds(0.1f);
  EXPECT_EQ(Record(1).level, 2);
  Seconds(0.2f);
  EXPECT_EQ(Record(1).level, 4) << "then every tenth of a second";
  Seconds(0.1f);
  EXPECT_EQ(Record(1).level, 5);
  EXPECT_EQ(user.coin, 0);
  Seconds(0.1f);
  EXPECT_EQ(Record(1).level, 5);
  EXPECT_FALSE(row.levelUpHold.IsHeld()) << "a refused repeat lets go";
  // The wait is set back to the first delay, so a new press starts with the half second again.
  EXPECT_FLOAT_EQ(row.levelUpHold.PressTime(), rusket::HoldRepeat::kFirstDelay);
}

// The player is exactly at the rebirth lock. The click asks for a popup and must leave both the
// coins and the skill's level alone.
TEST_F(SkillListTest, TheRebirthButtonOpensTheNoticeAndSpendsNothing) {
  PlaySkill(RebirthLock(), 6, 0, 5000);
  std::vector<rusket::GameManagerKeys::POPUP_LIST> opened;
  EventManager::AddListener(rusket::GameManagerKeys::EVENT::POPUP_OPEN, &scene,
                            [&](rusket::GameManagerKeys::POPUP_LIST p) { opened.push_back(p); });
  // One frame lets the row switch its button on before the click is sent to it.
  Step();
  Click("//ListItemSkill6/btn_levelup");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], rusket::GameManagerKeys::POPUP_LIST::REBIRTH_NOTICE);
  EXPECT_EQ(user.coin, 5000);
  EXPECT_EQ(Record(6).level, 0);
}

// ---- using a skill

struct BuffSeen {
  int kind = 0;
  float time = 0.f;
  int power = 0;
};

class SkillUseTest : public SkillListTest {
 protected:
  void Listen() {
    EventManager::AddListener(rusket::BuffKeys::EVENT::BUFF_ON, &scene,
                              [this](rusket::BuffKeys::KIND k, Skill* s) {
                                // The values are copied while the event runs. They belong to the
                                // skill that was sent, whose time can differ from the one in the
                                // player's record.
                                seen.push_back({static_cast<int>(k), s->skilltime(), s->power()});
                              });
  }
  void Wear(int costume) {
    // Equips one costume and takes off all others, so effects do not add up between two calls.
    for (auto& c : user.costumeList) c->isEquip = c->ID == costume;
    // The equipped effects are worked out again from the flags; setting the flags comes first.
    user.UpdateCostumeEquip();
  }
  std::vector<BuffSeen> seen;
};

TEST_F(SkillUseTest, ASkillOnCooldownRefusesUse) {
  PlaySkill(30, 3, 2);
  Listen();
  Step();
  Click("//ListItemSkill3/btn_skill");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, 3);
  // The tolerance of 0.02 allows for the one frame, about 0.0167 seconds, that may have run since
  // the click.
  EXPECT_NEAR(Record(3).remainTime, Record(3).cooltime(), 0.02f) << "counting from the table's cool time";
  Step();
  EXPECT_FALSE(Row(3).btn_skill->ColliderEnabled());
  EXPECT_TRUE(Shown(Row(3).btn_skill_block));
  // The button is off by now, so this direct call tests the skill's own refusal; a second buff
  // event would make the count 2.
  Row(3).ClickSkill();
  EXPECT_EQ(seen.size(), 1u) << "still cooling down";
}

// Costume 5 and building 8 act on the buff's time, costume 10 on the cooldown.
TEST_F(SkillUseTest, CostumesAndBuildingsLengthenTheBuffAndShortenTheCooldown) {
  PlaySkill(30, 2, 3);
  Listen();
  Wear(5);
  user.buildList.push_back(std::make_unique<rusket::Build>(rusket::Build{8, 2, 0.f}));
  Row(2).ClickSkill();
  ASSERT_EQ(seen.size(), 1u);
  // The doubling applies to the table's time alone and the 40 seconds are added afterwards.
  // Doubling the sum would give 40 seconds too many.
  EXPECT_FLOAT_EQ(seen[0].time, 2.f * Record(2).skilltime() + 40.f) << "twice the table time and building 8";
  // Costume 5 leaves the cooldown at its full length, which sets the baseline for costume 10
  // below.
  EXPECT_FLOAT_EQ(Record(2).remainTime, Record(2).cooltime());
  EXPECT_FLOAT_EQ(Record(2).skilltime(), Record(2).GetData(3)->time) << "the record keeps its own time";

  // Without this the second use would be refused, because the first cooldown is still running.
  Record(2).remainTime = 0.f;
  Wear(10);
  Row(2).ClickSkill();
  EXPECT_FLOAT_EQ(Record(2).remainTime, Record(2).cooltime() / 2.f) << "costume 10 halves the cooldown";
}

TEST_F(SkillUseTest, TheAutoCatchBuffReachesTheBelt) {
  PlaySkill(30, 2, 1);
  auto* belt = engine.Find("//TargetController")->GetComponent<rusket::TargetController>();
  ASSERT_NE(belt, nullptr);
  // The belt must not be catching by itself beforehand, or the check after the click would show
  // nothing.
  EXPECT_FALSE(belt->isAuto);
  Click("//ListItemSkill2/btn_skill");
  EXPECT_TRUE(belt->isAuto);
  // One second more than the buff lasts, so that it has certainly ended.
  Seconds(Record(2).skilltime() + 1.f);
  EXPECT_FALSE(belt->isAuto) << "the buff ran out";
}

TEST_F(SkillUseTest, CooldownsRunInRealTimeEvenWithTheListClosed) {
  PlaySkill(30, 4, 1);
  Row(4).ClickSkill();
  const float start = Record(4).remainTime;
  // Opening the store hides the skill list, so the cooldown has to run without its rows being
  // active.
  Click("//BotUI/tg_store");
  ASSERT_FALSE(engine.Find("SceneGame/Lists/go_Skill")->ActiveSelf());
  // At a quarter of the speed, a cooldown on scaled time would lose only 0.5 seconds in the next
  // two; the full 2 are expected.
  rk::Time::SetTimeScale(0.25f);
  Seconds(2.f);
  rk::Time::SetTimeScale(1.f);
  EXPECT_NEAR(Record(4).remainTime, start - 2.f, 0.02f);

  // With the game clock at 0 a further second must take nothing off. Real time is thus counted
  // only while this is not stopped, and the value is static, so it is put back afterwards.
  rusket::Defines::gameTime = 0.f;  // an album page stops the game clock
  Seconds(1.f);
  rusket::Defines::gameTime = 1.f;
  EXPECT_NEAR(Record(4).remainTime, start - 2.f, 0.02f);
}

TEST_F(SkillUseTest, TimeAwayAndTheResetShortenCooldowns) {
  PlaySkill(30, 4, 1);
  // Skill 3 is learnt after the scene was built, by changing its record directly.
  Record(3).SetData(3, 1);
  Row(4).ClickSkill();
  Row(3).ClickSkill();
  const float four = Record(4).remainTime;
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::RECOMING_TIME, 100);
  // No frame runs between the reading and this check, so exactly 100 seconds are gone.
  EXPECT_FLOAT_EQ(Record(4).remainTime, four - 100.f);
  // Far more than is left, which takes the cooldown below 0. It is not required to stop at 0, and
  // the button must come back all the same.
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::RECOMING_TIME, 100000);
  Step();
  EXPECT_TRUE(Row(4).btn_skill->ColliderEnabled()) << "a cooldown below 0 just enables the button";

  Row(4).ClickSkill();
  // Both skills are checked, since one event without an id has to reach every row.
  EventManager::Broadcast(ListItemSkill::EVENT::SKILL_RESET);
  EXPECT_LE(Record(4).remainTime, 0.f);
  EXPECT_LE(Record(3).remainTime, 0.f);
}

// A started second counts as a whole one: 61.4 becomes 62 and 59.9 carries over to a full minute.
// Negative times read as zero.
TEST(SkillCooltimeText, RoundsUpToWholeSeconds) {
  const std::vector<std::pair<float, const char*>> cases = {
      {61.4f, "01:02"}, {59.9f, "01:00"}, {0.2f, "00:01"}, {600.f, "10:00"}, {-3.f, "00:00"}};
  // One buffer serves all calls, so each must replace what the last one left in it.
  std::string out;
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(ListItemSkill::CooltimeText(out, seconds), text) << seconds;
}

// ---- texts

TEST_F(SkillListTest, ARowRefreshedAfterALanguageChangeKeepsItsColours) {
  PlaySkill(9, 2, 1);  // skill 2 waits for its lock: grey row
  Record(3).SetData(3, 0);
  // Run once for each language, so that a translation that loses a colour code or a placeholder is
  // caught.
  const auto expectColours = [&](const char* language) {
    const std::string hero = Text(Row(1).lb_detail);
    // Position 0 means that the text opens with this colour code.
    EXPECT_EQ(hero.rfind("[b5762b]", 0), 0u) << language << ": " << hero;
    EXPECT_NE(hero.find(std::string("[") + ListItemSkill::kAqua + "]"), std::string::npos)
        << language << ": the power in aqua";
    const std::string locked = Text(Row(2).lb_detail);
    EXPECT_EQ(locked.rfind("[8c8c8c]", 0), 0u) << language << ": " << locked;
    const std::string need = Text(Row(2).lb_levelNeedText);
    EXPECT_EQ(need.rfind("[362200]", 0), 0u) << language << ": " << need;
    // The level must stand directly between its colour code and the closing mark, so both the
    // number and its colour are checked.
    EXPECT_NE(need.find(std::string("[") + ListItemSkill::kGreenYellow + "]" +
                        std::to_string(Record(2).levelLock()) + "[-]"),
              std::string::npos)
        << language << ": " << need;
    // A placeholder still in the text would mean that the level was never filled in.
    EXPECT_EQ(need.find("{0}"), std::string::npos);
  };
  expectColours("English");
  EXPECT_NE(Text(Row(1).lb_detail).find("coins"), std::string::npos);

  // The language is changed through the shared option; one frame lets it take effect before
  // Refresh writes the rows' texts again.
  texts->selectLanguage = rusket::GlobalOption::Language::Japanese;
  Step();
  list->Refresh();
  expectColours("Japanese");
  EXPECT_NE(Text(Row(1).lb_detail).find("コイン"), std::string::npos) << Text(Row(1).lb_detail);
  EXPECT_EQ(Row(2).lb_name->Text(), rusket::Defines::GetLocalization("Name_Skill2"));
}

TEST_F(SkillListTest, TheHerosCoinsPerCatchAreGroupedLikeEveryOtherSum) {
  PlaySkill(200, 2, 0);
  const int power = Record(1).power();
  // Below 1000 the grouped and the plain number look the same, so the check further down needs a
  // larger one.
  ASSERT_GE(power, 1000) << "a hero at level 200 earns thousands a catch";
  const std::string detail = Text(Row(1).lb_detail);
  EXPECT_NE(detail.find(rusket::Format("{0:#,##0}", power)), std::string::npos) << detail;
}

}  // namespace
