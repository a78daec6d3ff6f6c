// The costume list on the real game scene: what a new player sees, buying in each currency after
// a yes (and a balance that moved before it), wearing one at a time, taking off, the hero's
// picture, the album page of the king's robe, and each costume's effect reaching the rule that
// reads it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "allies/CharAlly.h"
#include "allies/CharController.h"
#include "allies/ListItemSkill.h"
#include "buildings/CostumeListController.h"
#include "buildings/ListItemCostume.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/AlbumBase.h"
#include "data/CSVData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/CatController.h"
#include "events/CharCat.h"
#include "events/ItemEventThief.h"
#include "keys/BuffKeys.h"
#include "keys/GameCoinKeys.h"
#include "play/FeverController.h"
#include "play/TargetController.h"
#include "shell/BotUI.h"
#include "state/Skill.h"
#include "support/GameSceneTest.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"
#include "ui/TextNotice.h"

namespace {

using rusket::EventManager;
using rusket::ListItemCostume;
using STATE = ListItemCostume::BUTTON_STATE;

// Plays the costume tab inside a fully built game scene and checks the outcome from three sides:
// the user record, the row's widgets, and the parts of the scene that react, such as the belt's
// multiplier or the hero's picture. PlayCostumes has to run first, since the row and scene helpers
// look up objects it creates. Press clicks a row's button; for an unbought costume that only
// raises a question, and Yes then runs the stored answer. The two parameterized fixtures below
// build on this one, feeding it a table of prices and a table of effects.
class CostumeListTest : public rktest::GameSceneTest {
 protected:
  /// A returning player with these balances (and whatever `setup` changes), on the costume tab.
  void PlayCostumes(std::int64_t coin, int ruby, int contract,
                    const std::function<void(rusket::UserData&)>& setup = {}) {
    // Loading comes before the assignments, because it reads the stored record and would replace
    // balances set earlier.
    user.LoadAll();
    user.isIntro = true;
    user.coin = coin;
    user.ruby = ruby;
    user.contract = contract;
    user.skillList[0]->SetData(1, 200);
    user.skill = nullptr;
    // Runs after the defaults and before the save, so a test can override any value above and the
    // scene is still built from the final record.
    if (setup) setup(user);
    user.Save(true);
    rusket::BuildGameScene(scene);
    Step(3);
    engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::COSTUME);
    Step(2);
    backend.NullSound().ClearEffects();
  }
  // Has the signature of `setup`, so tests pass it by name. It sets the flag directly: no balance
  // is charged, and no costume is put on.
  static void AllBought(rusket::UserData& u) {
    for (auto& c : u.costumeList) c->isBuy = true;
  }

  rusket::CostumeListController& List() {
    return *engine.Find("SceneGame/Lists/go_Costume")->GetComponent<rusket::CostumeListController>();
  }
  // The ID must belong to a row, as the pointer is dereferenced right after the check. EXPECT is
  // used because ASSERT returns without a value, which a function returning a reference cannot do.
  ListItemCostume& Row(int ID) {
    ListItemCostume* row = List().Row(ID);
    EXPECT_NE(row, nullptr) << "costume " << ID;
    return *row;
  }
  // Relies on the record holding the costumes in ID order from 1 without gaps: costume 1 is at
  // index 0, costume 10 at index 9.
  rusket::Costume& Record(int ID) { return *user.costumeList[static_cast<std::size_t>(ID - 1)]; }
  void Press(ListItemCostume& row) {
    rk::UISystem::Of(engine).Click(*row.btn_action);
    Step();
  }
  rusket::NoticePopup& Notice() { return *rusket::Lark_Scene::Instance()->noticePopup; }
  // An empty string means no notice has been raised, so a missing notice fails a key comparison
  // instead of crashing.
  std::string NoticeKey() { return Notice().noticeInfo ? Notice().noticeInfo->msg : ""; }
  void Yes() {
    ASSERT_TRUE(Notice().noticeInfo);
    // The answer is copied out and the popup closed before it runs, because the answer may raise a
    // notice of its own. Closing afterwards would dismiss that one, and the test of a balance
    // spent during the question reads exactly such a second notice.
    auto yes = Notice().noticeInfo->YesFunction;
    Notice().Close();
    if (yes) yes();
    Step();
  }
  std::string HeroSprite() {
    auto* chars = engine.Find("//CharController")->GetComponent<rusket::CharController>();
    return chars->Hero->spr_char->SpriteName();
  }
  std::string Multiplier() {
    return std::string(
        engine.Find("//TargetController")->GetComponent<rusket::TargetController>()->lb_bonus->Text());
  }
  int Worn() const { return user.equipCostumeID; }
};

TEST_F(CostumeListTest, ANewPlayerSeesEveryCostumeToBuyAndTheHeroInHisOwnClothes) {
  PlayCostumes(0, 0, 0);
  ASSERT_EQ(List().itemList.size(), user.costumeBaseList.size());
  for (const auto& base : user.costumeBaseList) {
    ListItemCostume& row = Row(base.ID);
    EXPECT_EQ(row.State(), STATE::BUY) << base.ID;
    EXPECT_TRUE(row.Greyed()) << base.ID;
    EXPECT_TRUE(row.goCost->ActiveSelf()) << base.ID;
    // Row objects are named by the table's index, not by ID, padded to three digits: index 4 gives
    // "costume004".
    EXPECT_EQ(row.GetGameObject().Name(), rusket::Format("costume{0:D3}", base.index));
  }
  EXPECT_EQ(Row(3).spr_cost->SpriteName(), "icon_ruby");
  EXPECT_EQ(Row(4).spr_cost->SpriteName(), "icon_contract");
  EXPECT_EQ(Row(2).lb_cost->Text(), "3,000,000");
  EXPECT_EQ(HeroSprite(), "character_hero");
  EXPECT_EQ(Worn(), -1);
}

struct PriceCase {
  const char* name;
  int costume;
  int shortBy;          // the balance in the costume's currency is its price less this
  const char* refusal;  // nullptr: the purchase goes ahead
};

class CostumePriceTest : public CostumeListTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(CostumePriceTest, ThePriceIsPaidInTheCostumesCurrencyAfterAYes) {
  const PriceCase& c = GetParam();
  using KIND = rusket::CostumeBase::PRICE_KIND;
  // The price comes from the shipped table, so these cases keep working when a price is
  // rebalanced.
  const auto shipped = rusket::CSVData::GetCostumeData(c.costume);
  ASSERT_TRUE(shipped.has_value());
  // The costume's own currency at its price (less shortBy); plenty of the others when short, to
  // show that they do not count.
  const auto balance = [&](KIND kind, std::int64_t plenty) {
    return shipped->priceKind == kind ? shipped->priceValue - c.shortBy : c.shortBy > 0 ? plenty : 0;
  };
  const std::int64_t coin = balance(KIND::COIN, 9999999);
  const int ruby = static_cast<int>(balance(KIND::RUBY, 999));
  const int contract = static_cast<int>(balance(KIND::CONTRACT, 999));
  PlayCostumes(coin, ruby, contract);
  Press(Row(c.costume));
  if (c.refusal != nullptr) {
    EXPECT_EQ(NoticeKey(), c.refusal);
    EXPECT_EQ(Notice().type(), rusket::NoticeType::Confirm);
    EXPECT_FALSE(Record(c.costume).isBuy);
    return;
  }
  EXPECT_EQ(NoticeKey(), "Game_Buy_Detail");
  EXPECT_FALSE(Record(c.costume).isBuy) << "nothing before the answer";
  Yes();
  EXPECT_TRUE(Record(c.costume).isBuy);
  EXPECT_FALSE(Record(c.costume).isEquip) << "buying does not dress";
  EXPECT_EQ(Row(c.costume).State(), STATE::DRESS);
  EXPECT_FALSE(Row(c.costume).Greyed());
  // One set of checks fits all three currencies: a purchase case starts with exactly the price in
  // one and 0 in the others, so all end at 0 only if the right balance was charged in full.
  EXPECT_EQ(user.coin, 0);
  EXPECT_EQ(user.ruby, 0);
  EXPECT_EQ(user.contract, 0);
  EXPECT_TRUE(Mission(rusket::ACHIEVEMENT_KIND::COSTUME_BUY_1).isComplete);
  EXPECT_NE(Stored().find("\"isBuy\":true"), std::string::npos) << "a purchase is saved";
  EXPECT_EQ(HeroSprite(), "character_hero");
}

// Costumes 1, 3 and 4 stand for coins, rubies and contracts, each bought once at the exact price
// and refused once at one less. The names become part of the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Currencies, CostumePriceTest,
                         ::testing::Values(PriceCase{"coins", 1, 0, nullptr},
                                           PriceCase{"rubies", 3, 0, nullptr},
                                           PriceCase{"contracts", 4, 0, nullptr},
                                           PriceCase{"oneCoinShort", 1, 1, "Game_WantCoin"},
                                           PriceCase{"oneRubyShort", 3, 1, "Game_WantRuby"},
                                           PriceCase{"oneContractShort", 4, 1, "Game_WantContract"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CostumeListTest, TheCostumeMarkFollowsARubyPurchase) {
  PlayCostumes(0, 100, 0);  // only the pajamas (100 rubies) can be bought
  const auto* bar = engine.Find("//BotUI")->GetComponent<rusket::BotUI>();
  EXPECT_TRUE(bar->notice4->ActiveSelf());
  Press(Row(7));
  Yes();
  ASSERT_TRUE(Record(7).isBuy);
  EXPECT_EQ(user.ruby, 0);
  EXPECT_FALSE(bar->notice4->ActiveSelf()) << "nothing is left to buy";
}

TEST_F(CostumeListTest, ABalanceSpentWhileTheQuestionWasOpenRefusesAtTheYes) {
  // Exactly the price of costume 1: the press passes its check and asks, while the single coin
  // taken below leaves 199,999 and makes the check at the yes fail.
  PlayCostumes(200000, 0, 0);
  Press(Row(1));
  ASSERT_EQ(NoticeKey(), "Game_Buy_Detail");
  EventManager::Broadcast(rusket::GameCoinKeys::EVENT::ADD_LONG, std::int64_t{-1});
  Yes();
  EXPECT_FALSE(Record(1).isBuy);
  EXPECT_EQ(user.coin, 199999);
  EXPECT_EQ(NoticeKey(), "Game_WantCoin");
}

TEST_F(CostumeListTest, ASecondCostumeWornTakesTheFirstOffAndTakingOffRestoresTheHero) {
  PlayCostumes(0, 0, 0, AllBought);
  Press(Row(9));
  EXPECT_EQ(Worn(), 9);
  EXPECT_EQ(Multiplier(), "X7");
  EXPECT_EQ(HeroSprite(), "costume09");

  // Costume 9 is still on here; the press on another row has to take it off without a separate
  // click.
  Press(Row(4));
  EXPECT_EQ(Worn(), 4);
  EXPECT_FALSE(Record(9).isEquip);
  EXPECT_EQ(Row(9).State(), STATE::DRESS);
  EXPECT_FALSE(Row(9).icon_select->ActiveSelf());
  EXPECT_EQ(Row(4).State(), STATE::UNDRESS);
  EXPECT_TRUE(Row(4).icon_select->ActiveSelf());
  EXPECT_EQ(Multiplier(), "X3");
  EXPECT_EQ(HeroSprite(), "costume04");
  // Counted over the whole record, because the worn ID names a single costume and would not reveal
  // a second one still flagged as equipped.
  int worn = 0;
  for (const auto& c : user.costumeList) worn += c->isEquip ? 1 : 0;
  EXPECT_EQ(worn, 1);

  // The same button now undresses, since the row's state is UNDRESS. With nothing worn the ID is
  // -1 and the multiplier falls back to X2.
  Press(Row(4));
  EXPECT_EQ(Worn(), -1);
  EXPECT_EQ(Multiplier(), "X2");
  EXPECT_EQ(HeroSprite(), "character_hero");
}

TEST_F(CostumeListTest, PuttingOnACostumeAnnouncesItsEffect) {
  PlayCostumes(0, 0, 0, AllBought);
  Press(Row(2));
  const auto* notice = engine.Find("//TextNotice")->GetComponent<rusket::TextNotice>();
  ASSERT_TRUE(notice->lb_text);
  EXPECT_EQ(notice->lb_text->Text(), "Cats stay 60 seconds instead of 30. Catch bonus X2");
}

TEST_F(CostumeListTest, TheKingsRobeRecordsItsAlbumPageOnce) {
  PlayCostumes(0, 0, 0, AllBought);
  // Counts the pages instead of looking for one, so a duplicate added by wearing the robe again
  // would show as 2.
  const auto pages = [this] {
    int n = 0;
    for (const auto& a : user.albumList)
      n += a->ID == static_cast<int>(rusket::AlbumBase::KIND::COSTUME10) ? 1 : 0;
    return n;
  };
  Press(Row(10));
  EXPECT_EQ(pages(), 1);
  Press(Row(10));  // off
  Press(Row(10));  // on again
  EXPECT_EQ(pages(), 1);
}

// ---- each costume's effect, read where its rule lives

struct EffectCase {
  const char* name;
  int costume;  // -1: none worn
  // Picks the branch in Measure. "cooldown" has no test of its own there: it is what remains after
  // the other names.
  const char* rule;
  float expected;
};

class CostumeEffectTest : public CostumeListTest, public ::testing::WithParamInterface<EffectCase> {
 protected:
  // Turns each rule into one number so that a single comparison serves all cases. The multiplier
  // is read from its label, fever and thief are asked directly, and the cat and skill rules are
  // set off first and then measured.
  float Measure(const std::string& rule) {
    // Drops the leading X: "X20" becomes 20.
    if (rule == "multiplier") return std::stof(Multiplier().substr(1));
    if (rule == "feverDrain") return rusket::FeverController::FeverDrain();
    if (rule == "thiefCaught") return rusket::ItemEventThief::CheckAutoCatch() ? 1.f : 0.f;
    if (rule == "catStay") {
      auto* cats = engine.Find("//CatController")->GetComponent<rusket::CatController>();
      EventManager::Broadcast(rusket::CatController::EVENT::MAKE, 1);
      // The new cat is expected at the back of the list. If none was made, 0 matches no expected
      // stay and the case fails.
      return cats->catList.empty() ? 0.f : cats->catList.back()->keepTime;
    }
    // The auto-catch skill (2), learned: its buff time and its cooldown against the table's.
    auto* row =
        engine.Find("SceneGame/Lists/go_Skill/grid/ListItemSkill2")->GetComponent<rusket::ListItemSkill>();
    float time = 0.f;
    // Has to be listening before the click, as the buff's length is taken from the event the click
    // raises. Without that event `time` stays 0 and the ratio misses both expected values.
    EventManager::AddListener(rusket::BuffKeys::EVENT::BUFF_ON, &scene,
                              [&time](rusket::BuffKeys::KIND, rusket::Skill* s) { time = s->skilltime(); });
    row->ClickSkill();
    // A ratio to the skill's own time keeps the case independent of the table: 1 is unchanged, 2
    // is twice as long.
    if (rule == "autoTime") return time / row->data->skilltime();
    // No frame passes between the click and this line, so the remaining time is still the full
    // cooldown just started; 0.5 means the costume halved it.
    return row->data->remainTime / row->data->cooltime();
  }
};

TEST_P(CostumeEffectTest, TheWornCostumeReachesItsRule) {
  const EffectCase& c = GetParam();
  PlayCostumes(0, 0, 0, [](rusket::UserData& u) {
    AllBought(u);
    // Skill 2 sits at index 1 and is given level 3, so that the skill cases have a learned skill
    // to click.
    u.skillList[1]->SetData(2, 3);
  });
  // A case with -1 presses nothing and measures the rule's plain value.
  if (c.costume > 0) Press(Row(c.costume));
  EXPECT_FLOAT_EQ(Measure(c.rule), c.expected);
}

// Every rule has a case with nothing worn as its baseline. Costumes 5, 6 and 10 appear under two
// rules each, while the bus driver and the pajamas show costumes that leave the measured rule at
// its baseline.
INSTANTIATE_TEST_SUITE_P(
    Rules, CostumeEffectTest,
    ::testing::Values(
        EffectCase{"noneMultiplier", -1, "multiplier", 2.f},
        EffectCase{"busDriverMultiplier", 1, "multiplier", 2.f},
        EffectCase{"merchantMultiplier", 4, "multiplier", 3.f},
        EffectCase{"wizardMultiplier", 6, "multiplier", 5.f},
        EffectCase{"pirateMultiplier", 8, "multiplier", 4.f},
        EffectCase{"spaceSuitMultiplier", 9, "multiplier", 7.f},
        EffectCase{"kingMultiplier", 10, "multiplier", 20.f}, EffectCase{"noneCat", -1, "catStay", 30.f},
        EffectCase{"catEarsCat", 2, "catStay", 60.f}, EffectCase{"noneThief", -1, "thiefCaught", 0.f},
        EffectCase{"policeThief", 3, "thiefCaught", 1.f}, EffectCase{"noneFever", -1, "feverDrain", 10.f},
        EffectCase{"firefighterFever", 5, "feverDrain", 5.f}, EffectCase{"noneAuto", -1, "autoTime", 1.f},
        EffectCase{"firefighterAuto", 5, "autoTime", 2.f}, EffectCase{"noneCooldown", -1, "cooldown", 1.f},
        EffectCase{"wizardCooldown", 6, "cooldown", 0.5f}, EffectCase{"kingCooldown", 10, "cooldown", 0.5f},
        EffectCase{"pajamasCooldown", 7, "cooldown", 1.f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
