// The cats in the real game scene: seats, how long they stay, the coins they throw and the
// album pages of five and ten cats; a jump the home tab interrupts.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EventSceneFixture.h"
#include "engine/ui/Sprite.h"
#include "events/CatController.h"
#include "events/CharCat.h"
#include "keys/GameCoinKeys.h"
#include "shell/BotUI.h"

namespace {

using namespace eventtest;
using rusket::CatController;
using rusket::CharCat;

class CatTest : public EventSceneTest {
 protected:
  CatController* cats = nullptr;
  std::vector<int> thrown;  // the value of every coin a cat threw

  void BeginCats() {
    Begin();
    cats = engine.Find("//CatController")->GetComponent<CatController>();
    EventManager::AddListener(
        rusket::GameCoinKeys::EVENT::MAKE_COIN, &scene,
        [this](glm::vec3, int value, rusket::GameCoinKeys::KIND) { thrown.push_back(value); });
  }
  void Catch(int coinPower, int count = 1) {
    for (int i = 0; i < count; ++i) EventManager::Broadcast(CatController::EVENT::MAKE, coinPower);
  }
  std::set<int> Seats() const {
    std::set<int> seats;
    for (const CharCat* c : cats->catList) seats.insert(c->posIndex);
    return seats;
  }
};

TEST_F(CatTest, TenCatsSitInARowAndAnEleventhIsNotMade) {
  BeginCats();
  Catch(40, 4);
  EXPECT_FALSE(HasAlbum(rusket::AlbumBase::KIND::CAT5));
  Catch(40);
  EXPECT_TRUE(HasAlbum(rusket::AlbumBase::KIND::CAT5));
  Catch(40, 4);
  EXPECT_FALSE(HasAlbum(rusket::AlbumBase::KIND::CAT10));
  Catch(40);
  EXPECT_TRUE(HasAlbum(rusket::AlbumBase::KIND::CAT10));
  EXPECT_EQ(Seats(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  Catch(40);
  EXPECT_EQ(cats->catList.size(), 10u);
  // Each seat is 35 units further left, and later seats are drawn in front.
  for (const CharCat* c : cats->catList) {
    EXPECT_FLOAT_EQ(c->GetGameObject().LocalPosition().x, -35.f * static_cast<float>(c->posIndex));
    EXPECT_EQ(c->icon_cat->Depth(), 400 + c->posIndex);
  }
}

TEST_F(CatTest, ACatStaysThirtySecondsOrSixtyWithTheCatCostumeWornWhenItCame) {
  BeginCats();
  user.equipCostumeID = 2;
  Catch(1);
  user.equipCostumeID = -1;  // taking it off does not shorten the first cat's stay
  Catch(1);
  Seconds(29.9f);
  EXPECT_EQ(cats->catList.size(), 2u);
  Seconds(0.2f);
  ASSERT_EQ(cats->catList.size(), 1u);
  EXPECT_EQ(cats->catList[0]->posIndex, 0) << "the costume cat is the one left";
  Seconds(29.8f);
  EXPECT_EQ(cats->catList.size(), 1u);
  Seconds(0.2f);
  EXPECT_TRUE(cats->catList.empty());
}

TEST_F(CatTest, ACatThrowsCoinsOfItsOwnPowerTenTimesASecondWhileInTheAir) {
  BeginCats();
  Catch(40);
  Seconds(6.f);
  const std::size_t early = thrown.size();
  // The idle clip jumps for 1.2 s of every 1.6 s, with rests of up to 2 s between.
  EXPECT_GE(early, 12u);
  EXPECT_LE(early, 6u * 10u);
  EXPECT_TRUE(std::all_of(thrown.begin(), thrown.end(), [](int v) { return v == 40; }));
  Catch(90);
  thrown.clear();
  Seconds(6.f);
  EXPECT_TRUE(std::any_of(thrown.begin(), thrown.end(), [](int v) { return v == 40; }))
      << "the first cat keeps its power";
  EXPECT_TRUE(std::any_of(thrown.begin(), thrown.end(), [](int v) { return v == 90; }));
  Seconds(30.f);
  thrown.clear();
  Seconds(2.f);
  EXPECT_TRUE(thrown.empty()) << "gone cats throw nothing";
}

TEST_F(CatTest, ALeavingCatFreesItsSeatForTheNextOne) {
  BeginCats();
  Catch(1, 3);
  Seconds(15.f);
  Catch(1, 2);
  DismissNews();  // five cats make the news, which holds their clocks while it shows
  EXPECT_EQ(Seats(), (std::set<int>{0, 1, 2, 3, 4}));
  Seconds(15.1f);  // the first three leave
  EXPECT_EQ(Seats(), (std::set<int>{3, 4}));
  Catch(1, 4);  // reused cats take the lowest free seats, never one that is held
  EXPECT_EQ(Seats(), (std::set<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace

namespace {

TEST_F(CatTest, ACatCaughtMidJumpByTheHomeTabLandsOnceTheStageIsBack) {
  BeginCats();
  Catch(40);
  const CharCat& cat = *cats->catList.at(0);
  while (!cat.isJump) Step();
  auto* bar = engine.Find("//BotUI")->GetComponent<rusket::BotUI>();
  bar->ClickToggle(rusket::BotUI::TAB_LIST::BUILD);
  Seconds(3.f);
  bar->ClickToggle(rusket::BotUI::TAB_LIST::SKILL);
  Seconds(2.f);
  thrown.clear();
  Seconds(6.f);
  // A jump is 1.2 s of every 1.6 s or more at ten coins a second; a cat left in the air by the
  // hidden stage throws on without a rest, some fifty in these six seconds.
  EXPECT_LT(thrown.size(), 40u) << "the cat goes on jumping and resting";
  EXPECT_GE(thrown.size(), 12u);
}

}  // namespace
