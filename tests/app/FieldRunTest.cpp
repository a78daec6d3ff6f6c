// The built program: a returning player with coins and a strong coin power beats field 2's boss
// from the field tab with an input script, and buys and wears a costume.

#include "ProgramRun.h"

namespace {

class FieldRunTest : public replaytest::ProgramRunTest {
 protected:
  void BeThePlayer() { Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/fields_player.json"}); }
  // The reference points into the list passed in, so the parsed save must outlive it. An id that
  // is not there yields one shared null value; it is static, so the reference stays valid and a
  // caller can test it with is_null().
  static const nlohmann::json& ById(const nlohmann::json& list, int id) {
    for (const auto& item : list)
      if (item["ID"].get<int>() == id) return item;
    static const nlohmann::json none;
    return none;
  }
};

TEST_F(FieldRunTest, TappingThroughField2sBossClearsItMovesThereAndUnlocksAlly11) {
  BeThePlayer();
  Play(12, "fields_battle.txt");
  const nlohmann::json save = Save();
  const nlohmann::json& field2 = ById(save["fieldList"], 2);
  // Stops the test before any key is read from a row that was not found.
  ASSERT_FALSE(field2.is_null());
  EXPECT_TRUE(field2["isClear"].get<bool>());
  EXPECT_TRUE(field2["isHere"].get<bool>());
  EXPECT_FALSE(ById(save["fieldList"], 1)["isHere"].get<bool>());
  EXPECT_FALSE(ById(save["fieldList"], 3)["isLock"].get<bool>()) << "field 3 opens";
  EXPECT_FALSE(ById(save["allyList"], 11)["isLock"].get<bool>());
  EXPECT_TRUE(ById(save["allyList"], 12)["isLock"].get<bool>());
  EXPECT_FALSE(ById(save["albumList"], 1).is_null()) << "the first boss's album page";
  // The limit comes to 4,800,000: 5,000,000 less the 250,000 ticket, with 50,000 of room for coins
  // earned during the run.
  EXPECT_LE(save["coin"].get<long long>(), 5000000 - 250000 + 50000) << "the ticket was paid";
}

TEST_F(FieldRunTest, ACostumeBoughtAndWornIsStoredWorn) {
  BeThePlayer();
  // One button does both steps: its first click leads to the question that buttonYes answers, and
  // the second wears the costume now owned.
  PlayText(8,
           "3 click //BotUI/tg_costume\n"
           "4 click //costume004/btn_action\n"  // three contracts
           "4.5 click //buttonYes\n"
           "5 click //costume004/btn_action\n");
  const nlohmann::json save = Save();
  const nlohmann::json& merchant = ById(save["costumeList"], 4);
  ASSERT_FALSE(merchant.is_null());
  EXPECT_TRUE(merchant["isBuy"].get<bool>());
  EXPECT_TRUE(merchant["isEquip"].get<bool>());
  EXPECT_EQ(save["contract"].get<int>(), 30 - 3);
}

}  // namespace
