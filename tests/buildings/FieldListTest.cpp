// The field list on the real game scene: the row states a player sees, the ticket button
// following the coins, a challenge one coin short, travel between cleared fields (the record,
// the wall, the music and the belt's field), and what a won battle does to the list.

#include <gtest/gtest.h>

#include <string>

#include "buildings/FieldListController.h"
#include "buildings/ListItemField.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/AllyListControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "play/TargetController.h"
#include "support/FieldSceneTest.h"

namespace {

using rusket::EventManager;
using rusket::ListItemField;
using STATE = ListItemField::BUTTON_STATE;
using rktest::Player;

/// Field 2's ticket in the shipped table.
std::int64_t Field2Price() { return rusket::CSVData::GetFieldData(2).value().priceValue; }

class FieldListTest : public rktest::FieldSceneTest {
 protected:
  rk::GameObject& Wall() { return *engine.Find("SceneGame/wall"); }
  rusket::TargetController& Belt() {
    return *engine.Find("//TargetController")->GetComponent<rusket::TargetController>();
  }
  /// Fields 1 to `upTo` cleared, field `here` current, the one after `upTo` open.
  static std::function<void(rusket::UserData&)> Cleared(int upTo, int here) {
    return [upTo, here](rusket::UserData& u) {
      for (const auto& f : u.fieldList) {
        f->isClear = f->ID <= upTo;
        f->isLock = f->ID > upTo + 1;
        f->isHere = f->ID == here;
      }
    };
  }
};

TEST_F(FieldListTest, ANewPlayerIsOnFieldOneWithFieldTwoToChallengeAndTheRestLocked) {
  PlayFields({1, 0, Field2Price()});
  const STATE expected[] = {STATE::HERE, STATE::TICKET, STATE::LOCK, STATE::LOCK, STATE::LOCK, STATE::LOCK};
  for (int id = 1; id <= 6; ++id) {
    ListItemField& row = Row(id);
    EXPECT_EQ(row.State(), expected[id - 1]) << "field " << id;
    EXPECT_EQ(row.goCost->ActiveSelf(), id == 2) << "only the open field shows its ticket";
    EXPECT_EQ(row.icon_select->ActiveSelf(), id == 1);
    EXPECT_EQ(row.Greyed(), id != 1) << "only the current field is playable now";
  }
  EXPECT_EQ(Row(2).lb_cost->Text(), rusket::Format("{0:#,##0}", Field2Price()));
  EXPECT_TRUE(Row(2).ButtonEnabled());
  EXPECT_FALSE(Row(1).ButtonEnabled());
  EXPECT_FALSE(Row(3).ButtonEnabled());
  EXPECT_EQ(Row(3).lb_detail->Text(), "[8c8478]Clear Sunny Beach to open this field.[-]");
  EXPECT_NE(Row(1).lb_detail->Text().find("belt speed [1c7fa6]100[-]"), std::string::npos)
      << Row(1).lb_detail->Text();
}

TEST_F(FieldListTest, OneCoinShortTheTicketIsCoveredUntilACoinArrivesAndAChallengeIsRefused) {
  PlayFields({1, 0, Field2Price() - 1});
  ListItemField& row = Row(2);
  EXPECT_FALSE(row.ButtonEnabled());
  EXPECT_TRUE(row.btn_disable->ActiveSelf());

  // The cover only guards the finger; the list itself refuses as well.
  row.ClickAction(nullptr);
  Step();
  EXPECT_EQ(NoticeKey(), "Game_WantCoin");
  EXPECT_FALSE(BattleShown());
  EXPECT_EQ(rusket::GameManagerKeys::status, rusket::GameManagerKeys::STATUS::NORMAL);
  Notice().Close();

  EventManager::Broadcast(rusket::GameCoinKeys::EVENT::ADD, 1);
  EXPECT_TRUE(row.ButtonEnabled()) << "any coin change rechecks";
  EXPECT_FALSE(row.btn_disable->ActiveSelf());
  EXPECT_EQ(user.coin, Field2Price()) << "nothing is paid before the fight starts";
}

TEST_F(FieldListTest, TravelMovesTheRecordAtOnceAndTheStageAndBeltBehindTheWall) {
  PlayFields({1, 0, 0}, Cleared(3, 3));
  EXPECT_EQ(user.mapNo(), 3);
  EXPECT_EQ(Row(1).State(), STATE::MOVE);
  EXPECT_EQ(Row(3).State(), STATE::HERE);
  EXPECT_EQ(Row(4).State(), STATE::TICKET);

  Press(Row(1));
  EXPECT_EQ(user.mapNo(), 1) << "the record changes at once";
  EXPECT_EQ(Row(1).State(), STATE::HERE);
  EXPECT_EQ(Row(3).State(), STATE::MOVE);
  EXPECT_TRUE(Wall().ActiveSelf()) << "input is blocked during the fade";
  EXPECT_EQ(Belt().fieldID, 1);
  Seconds(1.f);
  EXPECT_FALSE(Wall().ActiveSelf());
  EXPECT_EQ(backend.NullSound().Music(), "stage1_sudden01");

  // And on to another cleared field: the belt's weights are that field's.
  Press(Row(2));
  Seconds(1.f);
  EXPECT_EQ(user.mapNo(), 2);
  const auto weights = rusket::BalanceManager::GetMapData(2);
  ASSERT_TRUE(weights && Belt().mapData);
  EXPECT_EQ(Belt().mapData->Level, weights->Level);
  EXPECT_EQ(Belt().mapData->Total, weights->Total);
  EXPECT_EQ(Belt().mapData->Coin4, weights->Coin4);

  // The stored record follows with the next save, and the next scene starts there.
  user.Save(true);
  user.LoadAll();
  EXPECT_EQ(user.mapNo(), 2);
}

TEST_F(FieldListTest, AWonBattleClearsTheFieldOpensTheNextAndMovesThere) {
  PlayFields({1, 0, 0}, Cleared(3, 3));
  std::vector<int> allies;
  EventManager::AddListener(rusket::AllyListControllerKeys::EVENT::UNLOCK, &scene,
                            [&](int id) { allies.push_back(id); });
  EventManager::Broadcast(rusket::FieldListController::EVENT::UNLOCK, 4);
  EXPECT_TRUE(Record(4).isClear);
  EXPECT_TRUE(Record(4).isHere);
  EXPECT_FALSE(Record(5).isLock);
  EXPECT_EQ(Row(4).State(), STATE::HERE);
  EXPECT_EQ(Row(3).State(), STATE::MOVE);
  EXPECT_EQ(Row(5).State(), STATE::TICKET);
  EXPECT_EQ(Row(6).State(), STATE::LOCK);
  EXPECT_EQ(allies, std::vector<int>{4});
  EXPECT_EQ(Row(4).icon->SpriteName(), "icon_map04");
  Seconds(1.f);
  EXPECT_EQ(Belt().fieldID, 4);
  EXPECT_EQ(backend.NullSound().Music(), "stage4_field");
}

}  // namespace
