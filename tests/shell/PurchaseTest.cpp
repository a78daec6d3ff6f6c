// The store tab and purchases: helps bought for rubies, ruby packs bought on the local store's
// sheet and granted exactly once, whatever the store delivers and whenever the program restarts.

#include <gtest/gtest.h>

#include <string>

#include "StoreSceneFixture.h"
#include "core/Defines.h"
#include "platform/LarkDefines.h"
#include "platform/ListItemStore.h"
#include "platform/StoreListController.h"
#include "platform/StoreSheet.h"
#include "state/UserData.h"

namespace shelltest {

using rusket::LocalPurchaseService;

// Buys through the buttons of the store tab and compares the live record, the stored document and
// the local store's order list. A ruby pack goes from the sheet to a confirmed order, and some
// frames later to a grant that adds its goods and leaves the order finished; goods priced in
// rubies skip the sheet and are paid at the click. Restarts at chosen points show which of these
// states survive and which are delivered again. PlayWithRubies has to run first, because it opens
// the tab that the clicks work on.
class PurchaseTest : public StoreSceneTest {
 protected:
  void PlayWithRubies(int rubies) {
    PlayAs([rubies](rusket::UserData& u) { u.ruby = rubies; });
    Click("//BotUI/tg_store");
    Step(2);
  }
  rusket::ListItemStore& Row(int ID) {
    auto* list = engine.Find("//go_Store")->GetComponentInChildren<rusket::StoreListController>();
    rusket::ListItemStore* row = list ? list->Row(ID) : nullptr;
    EXPECT_NE(row, nullptr) << ID;
    return *row;
  }
  std::string AlreadyText() {
    return rusket::Defines::CSVFormat(rusket::Defines::CSV::Base_Purchase_Already);
  }
  /// Buys ruby pack `ID` on the sheet and lets the store answer.
  void BuyPack(int ID, bool confirm = true) {
    // The path has a fixed 0 before the number, so this fits one-digit IDs: 2 gives
    // ListItemStore02. Rows 10 to 12 are clicked by their full names.
    Click("//ListItemStore0" + std::to_string(ID) + "/btn_buy");
    ASSERT_TRUE(engine.Find("//StoreSheet")) << "the store shows its sheet";
    Click(confirm ? "//StoreSheet/btn_confirm" : "//StoreSheet/btn_cancel");
    // The grant is not made in the frame of the confirming click, so a check without these steps
    // would still see the old rubies.
    Step(4);
  }
};

TEST_F(PurchaseTest, AConfirmedPackIsGrantedOnceSavedWithItsLedgerEntryAndFinished) {
  PlayWithRubies(10);
  BuyPack(1);
  EXPECT_EQ(user.ruby, 110);
  const auto orders = Orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].state, LocalPurchaseService::STATE::finished);
  // The ledger goes by transaction, not by product: the same order delivered again is refused,
  // while a second purchase of the same pack is granted.
  EXPECT_TRUE(Purchases().IsGranted(orders[0].order.transactionId));
  EXPECT_EQ(StoredDocument()["ruby"], 110) << "stored with the grant";

  // The store delivers the same order again: the notice, nothing granted.
  Purchases().OnPurchaseConfirmed(orders[0].order);
  Step();
  EXPECT_EQ(user.ruby, 110);
  EXPECT_EQ(NoticeText(), AlreadyText());

  // A second purchase is a transaction of its own.
  Notice().Close();
  BuyPack(1);
  // 10 + 100 + 100: each of the two transactions adds the pack's 100 rubies once, and the repeated
  // delivery between them adds none.
  EXPECT_EQ(user.ruby, 210);
  ASSERT_EQ(Orders().size(), 2u);
  EXPECT_NE(Orders()[0].order.transactionId, Orders()[1].order.transactionId);
}

TEST_F(PurchaseTest, AnOrderConfirmedButNotGrantedBeforeAStopIsGrantedAtTheNextStart) {
  PlayWithRubies(10);
  // Clicked by hand instead of through BuyPack, whose extra steps would let the grant happen
  // before the restart.
  Click("//ListItemStore02/btn_buy");
  Click("//StoreSheet/btn_confirm");  // one frame: the order is confirmed, its grant not yet made
  ASSERT_EQ(Orders().size(), 1u);
  EXPECT_EQ(Orders()[0].state, LocalPurchaseService::STATE::confirmed);
  EXPECT_EQ(user.ruby, 10);
  Restart();
  // The order was stored as confirmed, so the new start delivers it and the grant follows within
  // these steps: 10 + 550 = 560.
  Step(4);
  EXPECT_EQ(user.ruby, 560) << "the pack's 550 rubies, once";
  EXPECT_TRUE(user.isNoAds1);
  EXPECT_EQ(Orders()[0].state, LocalPurchaseService::STATE::finished);
  Restart();
  Step(4);
  EXPECT_EQ(user.ruby, 560) << "a finished order is not delivered again";
}

TEST_F(PurchaseTest, ACancelledOrFailedPurchaseGrantsNothing) {
  PlayWithRubies(10);
  BuyPack(1, false);
  EXPECT_EQ(user.ruby, 10);
  // A cancelled sheet leaves no order behind, so a later start has nothing to deliver.
  EXPECT_TRUE(Orders().empty());

  // A product the store does not list fails in the store and reaches nobody.
  Purchases().Service()->Purchase("not.a.product");
  Step(3);
  EXPECT_FALSE(engine.Find("//StoreSheet"));
  EXPECT_EQ(user.ruby, 10);
  EXPECT_TRUE(Orders().empty());
}

TEST_F(PurchaseTest, TheBigPacksSwitchEveryAdOffForGoodThePackOfTwoOnlyTheInterstitials) {
  PlayWithRubies(0);
  BuyPack(2);
  EXPECT_TRUE(user.isNoAds1);
  // The two flags are separate: pack 2 sets isNoAds1 alone, and the banner depends on isNoAds,
  // which comes with pack 3.
  EXPECT_FALSE(user.isNoAds);
  EXPECT_GT(rusket::LarkDefines::banner_height, 0) << "the banner stays";
  BuyPack(3);
  Step();
  EXPECT_TRUE(user.isNoAds);
  EXPECT_EQ(rusket::LarkDefines::banner_height, 0) << "the banner goes at once";
  Restart();
  Step(3);
  EXPECT_TRUE(user.isNoAds);
  EXPECT_TRUE(user.isNoAds1);
  EXPECT_EQ(rusket::LarkDefines::banner_height, 0) << "and stays off after a restart";
}

TEST_F(PurchaseTest, AHelpOneRubyShortIsRefusedAndOneCoveredIsPaidWithItsGoodsInOneSave) {
  // The help costs 30, so 29 is the largest amount that must be refused, and the exact price below
  // must leave 0.
  PlayWithRubies(29);
  Click("//ListItemStore11/btn_buy");
  EXPECT_EQ(NoticeText(), rusket::Defines::CSVFormat(rusket::Defines::CSV::Game_WantRuby));
  EXPECT_EQ(user.ruby, 29);
  EXPECT_TRUE(user.buffList.empty());
  Notice().Close();

  user.ruby = 30;
  Click("//ListItemStore11/btn_buy");
  EXPECT_EQ(user.ruby, 0);
  ASSERT_EQ(user.buffList.size(), 1u);
  // Price and buff are read from one stored document, so a save holding only one of the two would
  // fail here.
  const nlohmann::json stored = StoredDocument();
  EXPECT_EQ(stored["ruby"], 0);
  EXPECT_EQ(stored["buffList"].size(), 1u) << "the buff is stored with its price";
}

TEST_F(PurchaseTest, TheCoinPackIsAnHourOfIncomeAtLeastAHundredThousandCreditedAtOnce) {
  PlayWithRubies(100);
  rusket::ListItemStore& coins = Row(10);
  EXPECT_EQ(coins.coinCount, rusket::StoreListController::kMinHourCoins) << "a new hero earns less";
  Click("//ListItemStore10/btn_buy");
  EXPECT_EQ(user.coin, 100000);
  EXPECT_EQ(user.ruby, 0);
  EXPECT_EQ(StoredDocument()["coin"], 100000) << "not waiting for the coins to land";

  // An hour of a strong hero and an ally, in 64 bits.
  user.skillList[0]->SetData(1, 200);
  user.skill = nullptr;
  user.allyList[0]->SetData(1, 20);
  // Widened before multiplying, since a coin power above 596,523 times 3600 no longer fits in 32
  // bits. The ally pays once per cooltime, and multiplying first keeps the precision: with a power
  // of 50 and a cooltime of 7 it gives 25,714, where dividing first would give 25,700.
  const std::int64_t hour = static_cast<std::int64_t>(user.coinPower()) * 3600 +
                            static_cast<std::int64_t>(user.allyList[0]->coinPower()) * 3600 /
                                static_cast<std::int64_t>(user.allyList[0]->cooltime());
  EXPECT_EQ(rusket::StoreListController::HourCoins(user), std::max<std::int64_t>(hour, 100000));
}

TEST_F(PurchaseTest, TheResetHelpLightsOnlyWhileASkillCoolsDown) {
  PlayWithRubies(100);
  EXPECT_FALSE(Row(12).ButtonEnabled());
  user.skillList[1]->remainTime = 30.f;
  // Leaving the tab and coming back makes the row show the new cooldown; the test does not claim
  // that an open tab follows it live.
  Click("//BotUI/tg_skill");
  Click("//BotUI/tg_store");
  EXPECT_TRUE(Row(12).ButtonEnabled());
}

TEST(StorePrice, EachLanguageShowsItsCurrency) {
  rusket::StoreBase pack;
  pack.KRW = "krw";
  pack.JPY = "jpy";
  pack.CNY = "cny";
  pack.THB = "thb";
  pack.USD = "usd";
  using L = rusket::GlobalOption::Language;
  // Every price text is different, so a wrong choice shows by name. Both Chinese scripts share one
  // price, and languages without a currency of their own here, such as German and Arabic, get the
  // dollar price.
  const std::pair<L, const char*> cases[] = {{L::Korean, "krw"},
                                             {L::Japanese, "jpy"},
                                             {L::ChineseSimplified, "cny"},
                                             {L::ChineseTraditional, "cny"},
                                             {L::Thai, "thb"},
                                             {L::German, "usd"},
                                             {L::Arabic, "usd"}};
  for (const auto& [language, price] : cases)
    EXPECT_EQ(rusket::ListItemStore::PriceText(pack, language), price) << rk::EnumName(language);
}

}  // namespace shelltest
