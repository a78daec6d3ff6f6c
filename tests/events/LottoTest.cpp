// The lotto popup in the real game scene, with the platform's local ad service: the deal, paying,
// picking cards, the prize, and a further try per watched video.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EventSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/PopupLotto.h"
#include "keys/GameManagerKeys.h"
#include "platform/LarkDefines.h"
#include "platform/Lark_VideoAds.h"
#include "platform/LocalAds.h"
#include "scenes/PlatformServices.h"
#include "shell/GameManager.h"

namespace {

using namespace eventtest;
using rusket::PopupLotto;
using STATE = PopupLotto::BUTTON_STATE;

// The tests drive the popup by clicking scene paths and read its fields between clicks. Open deals
// a ticket, the try button pays for it, and Pick opens cards. Since the deal is random, WrongCards
// and LuckyCard look into seedList and luckyNumber to choose a card whose outcome is known
// beforehand.
class LottoTest : public EventSceneTest {
 protected:
  PopupLotto* lotto = nullptr;

  // Coins and hero level must be set before the popup opens, because the deal derives the price
  // from them; changing them later leaves the dealt price as it is.
  void Open(std::int64_t coins, int heroLevel = 1) {
    Begin({.heroLevel = heroLevel, .coin = coins});
    EventManager::Broadcast(rusket::GameManagerKeys::EVENT::POPUP_OPEN,
                            rusket::GameManagerKeys::POPUP_LIST::LOTTO);
    Step();
    rk::GameObject* o = engine.Find("//PopupLotto");
    ASSERT_NE(o, nullptr);
    lotto = o->GetComponent<PopupLotto>();
  }
  /// Card indices hiding a wrong number, and the lucky card.
  std::vector<int> WrongCards() const {
    // The indices rise, and opening a card does not change seedList, so a second call gives the
    // same list. After the first three have been opened, entry 3 is the wrong card still covered.
    std::vector<int> wrong;
    for (int i = 0; i < PopupLotto::kCards; ++i)
      if (lotto->seedList[static_cast<std::size_t>(i)] != lotto->luckyNumber) wrong.push_back(i);
    return wrong;
  }
  int LuckyCard() const {
    // The result is a valid index as long as the lucky number lies under a card; without a match
    // it would be the size of the list.
    const auto& s = lotto->seedList;
    return static_cast<int>(std::find(s.begin(), s.end(), lotto->luckyNumber) - s.begin());
  }
  void Pick(int card) { Click("//PopupLotto/card" + std::to_string(card)); }
  /// Pays and opens three wrong cards, with a video ready: the popup offers another try.
  void MissThreeTimes() {
    Click("//PopupLotto/goTry/btn_try");
    const std::vector<int> wrong = WrongCards();
    for (int i = 0; i < 3; ++i) Pick(wrong[static_cast<std::size_t>(i)]);
    // RETRY instead of FAIL depends on a video being ready; the same three misses without the ad
    // service end the game.
    ASSERT_EQ(lotto->state, STATE::RETRY);
  }
  float VideoSeconds() const {
    // The cast is to a reference, so any service other than the local one throws std::bad_cast
    // here instead of giving a wrong length.
    return dynamic_cast<rusket::LocalVideoAds&>(*rusket::Lark_VideoAds::Instance()->Service()).videoSeconds;
  }
  void WatchVideo(bool toTheEnd) {
    Click("//PopupLotto/goReTry/btn_retry");
    // A tenth of a second past the end lets the video finish before it is closed; the other branch
    // closes it after one second, as a viewer who skips it.
    Seconds(toTheEnd ? VideoSeconds() + 0.1f : 1.f);
    Click("//AdOverlay/btn_close");
  }
};

TEST_F(LottoTest, TheDealHidesEachNumberOnceAndPricesTheTicketByCoinPower) {
  Open(10'000'000, 40);
  std::set<int> numbers(lotto->seedList.begin(), lotto->seedList.end());
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_GE(lotto->luckyNumber, 1);
  EXPECT_LE(lotto->luckyNumber, 5);
  const std::int64_t power = user.coinPower();
  // The price is 10 to 49 steps of ten times the coin power. A power of 7 gives 700 to 3430 in
  // steps of 70, and a price of 700 with addReward 2 promises 1400.
  EXPECT_EQ(lotto->price % (power * 10), 0);
  EXPECT_GE(lotto->price, power * 100);
  EXPECT_LE(lotto->price, power * 490);
  EXPECT_GE(lotto->addReward, 2);
  EXPECT_LE(lotto->addReward, 9);
  EXPECT_EQ(lotto->reward, lotto->price * lotto->addReward);
  EXPECT_EQ(lotto->state, STATE::TRY);
  EXPECT_EQ(lotto->lb_remainCount->Text(), "Tries left: 3");
  EXPECT_EQ(EventController::status, EventController::STATUS::EVENT) << "events wait while it is open";
}

TEST_F(LottoTest, APlayerWithoutCoinsPlaysForNothing) {
  Open(0);
  EXPECT_EQ(lotto->price, 0);
  EXPECT_EQ(lotto->reward, 0);
  // A price of 0 is covered by a balance of 0, so the button starts the game as it would for a
  // paid ticket.
  Click("//PopupLotto/goTry/btn_try");
  EXPECT_EQ(lotto->state, STATE::PLAY);
}

TEST_F(LottoTest, FoundOnTheThirdTryThePrizeIsPaidAtOnce) {
  Open(1'000'000);
  // Taken before paying, so the expected balance contains both the ticket and the prize: a price
  // of 700 with a factor of 3 gives start - 700 + 2100.
  const std::int64_t start = user.coin;
  Click("//PopupLotto/goTry/btn_try");
  const std::vector<int> wrong = WrongCards();
  Pick(wrong[0]);
  Pick(wrong[1]);
  EXPECT_EQ(lotto->state, STATE::PLAY);
  Pick(LuckyCard());
  EXPECT_EQ(lotto->state, STATE::SUCCESS);
  EXPECT_EQ(lotto->tryCount, 0);
  EXPECT_EQ(user.coin, start - lotto->price + lotto->reward);
  EXPECT_TRUE(Mission(rusket::ACHIEVEMENT_KIND::EVENT_LOTTO_1).isComplete);
  Click("//PopupLotto/goSuccess/btn_closeSuccess");
  EXPECT_EQ(engine.Find("//PopupLotto"), nullptr);
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
}

TEST_F(LottoTest, AWatchedVideoGivesOneMoreTryThatCanWin) {
  Open(1'000'000);
  const std::int64_t start = user.coin;
  MissThreeTimes();
  WatchVideo(true);
  EXPECT_EQ(lotto->state, STATE::PLAY);
  EXPECT_EQ(lotto->tryCount, 1);
  // The three earlier misses used entries 0 to 2, so this is the last wrong card and just the
  // lucky one stays covered.
  Pick(WrongCards()[3]);
  ASSERT_EQ(lotto->state, STATE::RETRY) << "a card is still covered and videos are there";
  WatchVideo(true);
  Pick(LuckyCard());
  EXPECT_EQ(lotto->state, STATE::SUCCESS);
  // The price is subtracted once although two videos were watched: the extra tries cost no coins.
  EXPECT_EQ(user.coin, start - lotto->price + lotto->reward);
}

TEST_F(LottoTest, ASkippedVideoGivesNoTryAndEndsTheGame) {
  Open(1'000'000);
  const std::int64_t start = user.coin;
  MissThreeTimes();
  WatchVideo(false);
  EXPECT_EQ(lotto->state, STATE::FAIL);
  EXPECT_EQ(lotto->tryCount, 0);
  // The handler is called directly, so the check rests on the popup refusing the card by its state
  // and not on whether a click can reach it.
  lotto->buttonList[static_cast<std::size_t>(LuckyCard())]->OnClick();
  EXPECT_EQ(lotto->state, STATE::FAIL) << "no card opens after the game is over";
  EXPECT_EQ(user.coin, start - lotto->price);
}

TEST_F(LottoTest, WithoutAVideoTheThirdMissIsTheEnd) {
  Open(1'000'000);
  // The service is removed before the game starts, and a frame passes so that the removal has
  // taken effect when the third miss asks for a video.
  rusket::Lark_VideoAds::Instance()->GetGameObject().Destroy();
  Step();
  Click("//PopupLotto/goTry/btn_try");
  const std::vector<int> wrong = WrongCards();
  for (int i = 0; i < 3; ++i) Pick(wrong[static_cast<std::size_t>(i)]);
  EXPECT_EQ(lotto->state, STATE::FAIL);
}

TEST_F(LottoTest, CoinsSpentAfterTheDealAreAskedForNotTaken) {
  Open(1'000'000);
  // One coin short is the nearest balance that must be refused. The popup stays in TRY and takes
  // nothing, not even a part of the price.
  user.coin = lotto->price - 1;
  Click("//PopupLotto/goTry/btn_try");
  EXPECT_EQ(lotto->state, STATE::TRY);
  EXPECT_EQ(user.coin, lotto->price - 1);
}

TEST_F(LottoTest, ClosingInAnyStateLetsTheEventsRunAgain) {
  for (const char* how : {"close button", "closed from the popup list"}) {
    SCOPED_TRACE(how);
    // Open builds the whole scene and adds its listeners, so it runs in the first round alone.
    // Afterwards lotto merely tells that the scene exists: its popup has been closed, and the
    // pointer must not be followed.
    if (lotto == nullptr) {
      Open(1'000'000);
    } else {
      EventManager::Broadcast(rusket::GameManagerKeys::EVENT::POPUP_OPEN,
                              rusket::GameManagerKeys::POPUP_LIST::LOTTO);
      Step();
    }
    Click("//PopupLotto/goTry/btn_try");
    ASSERT_EQ(EventController::status, EventController::STATUS::EVENT);
    if (std::string(how) != "close button")  // as the back key or another popup would
      engine.Find("SceneGame/GameManager")->GetComponent<rusket::GameManager>()->CloseLastPopup();
    else
      Click("//PopupLotto/btn_close");
    Step(2);
    EXPECT_EQ(engine.Find("//PopupLotto"), nullptr);
    EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
  }
}

}  // namespace
