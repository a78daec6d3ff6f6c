/*
 * Tests the record's way through storage: a text in the preferences is loaded into a UserData,
 * checked or changed there, saved and read back from the stored document. Loading merges what was
 * stored over a fresh starting state, mends values out of range and reports that in LastLoad;
 * saving stamps the clock's time and counts login days. Several tests load a second UserData over
 * the same preferences, so a value that matches there must have come through the store. The clock
 * is a fixed one, which lets time stamps be compared exactly.
 */
#include <functional>

#include "StateFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using rusket::SaveStore;
using rusket::UserData;

class SaveLoadTest : public rktest::StateTest {
 protected:
  /// Loads `document` as if an earlier version had saved it.
  void LoadDocument(const Json& document) {
    // Goes through the preference key that Load reads, so the text takes the same path as a real
    // save, parsing and mending included.
    engine.Prefs().SetString("USER_DATA", document.dump());
    record.Load();
  }
};

TEST_F(SaveLoadTest, FirstStartStoresTheStartingState) {
  record.Load();
  // With nothing stored, the source is NONE and no problem is reported: a first start is not a
  // failed load.
  EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::NONE);
  EXPECT_TRUE(record.LastLoad().problems.empty());
  const Json doc = Stored();

  ASSERT_EQ(doc["allyList"].size(), 15u);
  for (const Json& ally : doc["allyList"]) {
    EXPECT_EQ(ally["level"], 0);
    // Allies 1 to 10 start open and 11 to 15 locked.
    EXPECT_EQ(ally["isLock"], ally["ID"].get<int>() >= 11) << ally["ID"];
  }
  ASSERT_EQ(doc["skillList"].size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(doc["skillList"][i]["ID"], i + 1);
    // Only the first skill starts above 0, and level() reports that skill's level, hence the 1
    // expected of it below.
    EXPECT_EQ(doc["skillList"][i]["level"], i == 0 ? 1 : 0);
  }
  EXPECT_EQ(doc["costumeList"].size(), static_cast<std::size_t>(rusket::CSVData::GetCostomeCount()));
  ASSERT_EQ(doc["fieldList"].size(), 6u);
  EXPECT_EQ(doc["fieldList"][0], Json::parse(R"({"ID":1,"isClear":true,"isHere":true,"isLock":false})"));
  EXPECT_EQ(doc["fieldList"][1], Json::parse(R"({"ID":2,"isClear":false,"isHere":false,"isLock":false})"));
  // Fields 3 to 6 start locked; field 1 is where the player is, and field 2 is open but not
  // cleared.
  for (int i = 2; i < 6; ++i) EXPECT_EQ(doc["fieldList"][i]["isLock"], true);
  EXPECT_EQ(doc["buildList"], Json::parse(R"([{"ID":0,"level":1,"remainTime":0.0}])"));
  ASSERT_EQ(doc["achievement"].size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(doc["achievement"][i]["Id"], std::to_string(i + 1));
  EXPECT_EQ(doc["achievement"][0]["kind"], "COIN_1000");
  EXPECT_EQ(doc["statistics"]["StartTime"], rktest::kNoon);
  EXPECT_EQ(doc["statistics"]["LoginCount"], 0);
  EXPECT_EQ(doc["statistics"]["LastSave"], rktest::kNoon);  // the first save only stamps the time

  // The record holds what the document says, and the costume defaults landed in both.
  EXPECT_EQ(record.allyList.size(), 15u);
  EXPECT_EQ(record.costumeList.size(), doc["costumeList"].size());
  EXPECT_EQ(record.level(), 1);
  EXPECT_EQ(record.clientVersion, UserData::ApplicationVersion());
}

TEST_F(SaveLoadTest, OlderDocumentsMergeOverFreshLists) {
  struct Case {
    const char* name;
    const char* document;
    std::function<void(const UserData&)> check;
  };
  const std::vector<Case> cases = {
      {"twelve allies load as fifteen",
       R"({"allyList":[{"ID":1,"level":4,"isLive":true},{"ID":2},{"ID":3},{"ID":4},{"ID":5},{"ID":6},
           {"ID":7},{"ID":8},{"ID":9},{"ID":10},{"ID":11,"level":2,"isLock":false},{"ID":12}]})",
       [](const UserData& r) {
         // The twelve saved entries are laid over the fresh fifteen; 13 to 15, which the document
         // does not have, keep their starting values.
         ASSERT_EQ(r.allyList.size(), 15u);
         EXPECT_EQ(r.allyList[0]->level, 4);
         EXPECT_TRUE(r.allyList[0]->isLive);
         EXPECT_EQ(r.allyList[0]->data.level, 4);  // balance values re-read at the saved level
         EXPECT_FALSE(r.allyList[10]->isLock);     // unlocked by its field
         EXPECT_EQ(r.allyList[10]->level, 2);
         for (int id = 13; id <= 15; ++id) {
           EXPECT_EQ(r.allyList[id - 1]->level, 0);
           EXPECT_TRUE(r.allyList[id - 1]->isLock) << id;
         }
       }},
      {"a skill without a table is dropped; saved balance values are not kept",
       R"({"skillList":[{"ID":1,"level":12,"power":999999,"remainTime":3.5},{"ID":9,"level":4}]})",
       [](const UserData& r) {
         ASSERT_EQ(r.skillList.size(), 6u);
         EXPECT_EQ(r.skillList[0]->level, 12);
         EXPECT_EQ(r.skillList[0]->remainTime, 3.5f);
         // The saved power of 999999 is ignored: the value is looked up again for level 12, with
         // skill ID 1 at index 0 of the table.
         EXPECT_EQ(r.skillList[0]->power(), rusket::BalanceManager::GetSkillData(0, 12)->power);
         for (const auto& s : r.skillList) EXPECT_NE(s->ID, 9);
       }},
      {"a buff keeps its own time and power",
       R"({"buffList":[{"ID":100,"level":1,"skilltime":420.5,"power":3,"remainTime":1.25},
                       {"ID":2,"level":1,"skilltime":12,"power":40}]})",
       [](const UserData& r) {
         ASSERT_EQ(r.buffList.size(), 2u);
         EXPECT_EQ(r.buffList[0]->ID, 100);
         // Unlike a skill's, a buff's values are not looked up again: its length and power belong
         // to the buff itself, so the saved ones must survive.
         EXPECT_EQ(r.buffList[0]->skilltime(), 420.5f);
         EXPECT_EQ(r.buffList[0]->power(), 3);
         EXPECT_EQ(r.buffList[0]->remainTime, 1.25f);
         EXPECT_EQ(r.buffList[1]->skilltime(), 12.f);
         EXPECT_EQ(r.buffList[1]->power(), 40);
       }},
      {"platform mission identifiers become mission numbers",
       R"({"achievement":[{"Id":"rusket.a7","isComplete":true,"kind":"ALLY_1"},
                          {"Id":"CgkIrusket02EAIQ","kind":"COIN_1000000"},{"Id":"3","kind":2}]})",
       [](const UserData& r) {
         // A mission list with entries replaces the fresh one, so three stay three; the next case
         // shows that an empty one does not.
         ASSERT_EQ(r.achievement.size(), 3u);
         // The number is taken out of the identifier: rusket.a7 gives 7, and the other form, with
         // 02 inside, gives 2 without its leading zero.
         EXPECT_EQ(r.achievement[0]->Id, "7");
         EXPECT_TRUE(r.achievement[0]->isComplete);
         EXPECT_EQ(r.achievement[0]->kind, rusket::ACHIEVEMENT_KIND::ALLY_1);
         EXPECT_EQ(r.achievement[1]->Id, "2");
         EXPECT_EQ(r.achievement[2]->kind, rusket::ACHIEVEMENT_KIND::COIN_100000000);
       }},
      {"an empty mission list keeps the twenty fresh missions", R"({"achievement":[]})",
       [](const UserData& r) { EXPECT_EQ(r.achievement.size(), 20u); }},
      {"a document without fields and buildings gets their starting entries",
       R"({"ruby":"12","coin":"9007199254740993","costumeList":[{"ID":3,"isBuy":true,"isEquip":true}]})",
       [](const UserData& r) {
         EXPECT_EQ(r.ruby, 12);
         EXPECT_EQ(r.coin, 9007199254740993);
         EXPECT_EQ(r.fieldList.size(), 6u);
         EXPECT_EQ(r.GetBuildLevel(0), 1);
         // One saved entry plus the nine costumes it does not mention.
         ASSERT_EQ(r.costumeList.size(), 10u);
         EXPECT_EQ(r.costumeList[0]->ID, 3);  // the saved entry first, missing ones after
         EXPECT_TRUE(r.costumeList[0]->isEquip);
       }},
      {"values the game cannot hold are mended, in one message",
       R"({"ruby":-5,"coin":"-9223372036854775808","contract":-1,
           "buffList":[{"ID":3,"skilltime":3.4e38},{"ID":3},{"ID":7},{"ID":-1},{"ID":100}],
           "skillList":[{"ID":1,"level":2147483647}],"allyList":[{"ID":2,"level":-4}],
           "costumeList":[{"ID":2},{"ID":2,"isBuy":true},{"ID":999}],"buildList":[{"ID":9,"level":-3},{"ID":5,"level":2147483647}],
           "statistics":{"LastSave":1e300,"StartTime":-1,"TotalGetRuby":-1,"TopLevel":0}})",
       [](const UserData& r) {
         EXPECT_EQ(r.ruby, 0);
         EXPECT_EQ(r.coin, 0);
         EXPECT_EQ(r.contract, 0);
         // Of the IDs 3, 3, 7, -1 and 100 only the first 3 and the 100 stay, which makes the 3
         // dropped entries named in the message below.
         ASSERT_EQ(r.buffList.size(), 2u);  // one per kind, unknown kinds dropped
         EXPECT_EQ(r.buffList[0]->ID, 3);
         EXPECT_EQ(r.buffList[0]->skilltime(), 1e9f);
         EXPECT_EQ(r.buffList[1]->ID, 100);
         // A level above the table is lowered to the number of levels the table has.
         EXPECT_EQ(r.level(), rusket::BalanceManager::GetSkillLevelCount(rusket::BalanceManager::Skill_Key::Skill1));
         EXPECT_EQ(r.allyList[1]->level, 0);
         // Costume 999 and the second 2 go, then the missing ones are added up to ten.
         EXPECT_EQ(r.costumeList.size(), 10u);
         EXPECT_FALSE(r.costumeList[0]->isBuy);  // the first of a repeated entry stays
         EXPECT_EQ(r.GetBuildLevel(9), 0);
         EXPECT_EQ(r.GetBuildLevel(5), rusket::Build::kMaxLevel);
         EXPECT_EQ(r.statistics.LastSave, rktest::kNoon);  // the mended record is saved at once
         EXPECT_EQ(r.statistics.StartTime, 0.0);
         EXPECT_EQ(r.statistics.TotalGetRuby, 0);
         EXPECT_EQ(r.statistics.TopLevel, 1);
         // Many values were mended, but they share one line; the names are looked for inside it.
         ASSERT_EQ(r.LastLoad().problems.size(), 1u);
         const std::string& line = r.LastLoad().problems[0];
         for (const char* named : {"ruby", "coin", "buffList (3 entries dropped)", "buffList skilltime",
                                   "skillList level", "costumeList (2 entries dropped)", "statistics.LastSave"})
           EXPECT_NE(line.find(named), std::string::npos) << named << " in " << line;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same record is loaded for each case, so a load must not keep entries from the one
    // before: after a case with three missions, the next expects the fresh twenty.
    LoadDocument(Json::parse(c.document));
    EXPECT_EQ(record.LastLoad().source, SaveStore::SOURCE::CURRENT);
    // An ASSERT that fails in a check leaves only that function, so the remaining cases still run.
    c.check(record);
  }
}

TEST_F(SaveLoadTest, LoginCountGrowsOncePerChangeOfDay) {
  struct Case {
    const char* name;
    double lastSave;  // 0: never saved
    int loginBefore;
    double now;
    int loginAfter;
  };
  const double midnight = rktest::kNoon - 12 * 3600;  // 2024-03-10 00:00
  // What counts is the calendar day, not the hours between: one second across midnight adds a
  // login, nearly 24 hours within a day add none, and ten days away add one. A count still at 0
  // becomes 1 on the second save even on the same day. The last case would fail if month and day
  // were joined without a separator, where 1 and 11 as well as 11 and 1 give 111.
  for (const Case c : {
           Case{"first save only stamps", 0, 0, rktest::kNoon, 0},
           Case{"second save the same day", rktest::kNoon, 0, rktest::kNoon + 3600, 1},
           Case{"next day", rktest::kNoon, 1, rktest::kNoon + rktest::kDay, 2},
           Case{"one second past midnight", midnight - 1, 5, midnight, 6},
           Case{"same day, morning to night", midnight, 5, midnight + rktest::kDay - 1, 5},
           Case{"ten days away count once", rktest::kNoon, 3, rktest::kNoon + 10 * rktest::kDay, 4},
           Case{"Jan 11 and Nov 1 differ", 1704974400 /* 2024-01-11 */, 2, 1730462400 /* 2024-11-01 */, 3},
       }) {
    // Set directly instead of loaded, so each case starts from its own stamp and count and not
    // from the previous save.
    record.statistics.LastSave = c.lastSave;
    record.statistics.LoginCount = c.loginBefore;
    engine.Clock() = rk::WallClock::Fixed(c.now);
    record.Save(false);
    EXPECT_EQ(record.statistics.LoginCount, c.loginAfter) << c.name;
    EXPECT_EQ(record.statistics.LastSave, c.now) << c.name;
    EXPECT_EQ(Stored()["statistics"]["LoginCount"], c.loginAfter) << c.name;
  }
}

TEST_F(SaveLoadTest, SoundSwitchesApplyAtOnceAndPersist) {
  EXPECT_FALSE(engine.Prefs().HasKey("bgm"));
  EXPECT_EQ(record.isBGM(), 1);  // a fresh install reads 1, and stores it
  // The fallback of -1 would show here if the read above had not stored the 1.
  EXPECT_EQ(engine.Prefs().GetInt("bgm", -1), 1);
  record.isBGM(0);
  // Switching off silences the engine at once, before the record is saved.
  EXPECT_EQ(engine.Sound().MusicVolume(), 0.f);
  record.isSFX(0);
  EXPECT_EQ(engine.Sound().EffectVolume(), 0.f);
  record.Save(true);
  EXPECT_EQ(Stored()["isBGM"], 0);

  UserData later;
  later.SetList();
  later.Load();
  EXPECT_EQ(later.isBGM(), 0);
  EXPECT_EQ(later.isSFX(), 0);
  // Music is on again before the volume is set, and the engine then takes the 0.5 as it is.
  later.isBGM(1);
  later.SetVolumeMusic(0.5f);
  EXPECT_EQ(engine.Sound().MusicVolume(), 0.5f);
}

TEST_F(SaveLoadTest, EverySavedValueSurvivesASaveAndALoad) {
  record.Load();
  record.homeName = "Sunnyside";
  // Each of these numbers is different, so two members swapped on the way would show; the flags
  // are set against their defaults for the same reason.
  record.ruby = 1;
  record.coin = 2;
  record.contract = 3;
  record.rebirthPoint = 4;
  record.rebirth = 5;
  record.serverTime = 6.5;
  record.isFBLike = true;
  record.isReview = true;
  record.isNoAds = true;
  record.isNoAds1 = true;
  record.isIntro = true;
  record.isNotification = false;
  record.lastUpdate = "2024031";
  record.TotalCoin = 7;
  record.statistics.TopCombo = 8;
  record.isBGM(0);
  record.Save(true);

  UserData copy;
  copy.SetList();
  copy.Load();
  EXPECT_EQ(copy.homeName, "Sunnyside");
  EXPECT_EQ(copy.ruby, 1);
  EXPECT_EQ(copy.coin, 2);
  EXPECT_EQ(copy.contract, 3);
  EXPECT_EQ(copy.rebirthPoint, 4);
  EXPECT_EQ(copy.rebirth, 5);
  EXPECT_EQ(copy.serverTime, 6.5);
  EXPECT_TRUE(copy.isFBLike);
  EXPECT_TRUE(copy.isReview);
  EXPECT_TRUE(copy.isNoAds);
  EXPECT_TRUE(copy.isNoAds1);
  EXPECT_TRUE(copy.isIntro);
  EXPECT_FALSE(copy.isNotification);
  EXPECT_EQ(copy.lastUpdate, "2024031");
  EXPECT_EQ(copy.TotalCoin, rusket::BigInteger(7));
  EXPECT_EQ(copy.statistics.TopCombo, 8);
  EXPECT_EQ(copy.isBGM(), 0);
  // The sound switches live in the preferences; the document carries a copy of them.
  EXPECT_EQ(Stored()["isBGM"], 0);
  EXPECT_EQ(Stored()["isSFX"], 1);
  // The record keeps no combo, play time or income rate of its own: the document has them as 0.
  EXPECT_EQ(Stored()["cps"], 0);
  EXPECT_EQ(Stored()["combo"], 0);
  EXPECT_EQ(Stored()["playTime"], 0.0);
}

TEST_F(SaveLoadTest, MidGameRecordRoundTrips) {
  record.Load();
  record.homeName = "Sunny \"Side\" \xED\x95\x9C";  // quotes and Korean
  record.ruby = 1234;
  record.coin = 987654321012345678;  // beyond a double's exact range
  record.contract = 17;
  record.serverTime = 1710072000.123456;
  record.isNoAds1 = true;
  record.TotalCoin = *rusket::BigInteger::Parse("123456789012345678901234567890");
  record.allyList[2]->level = 9;
  record.allyList[2]->isPoison = true;
  record.allyList[2]->poisonTime = 0.1f;
  record.skillList[1]->SetData(2, 3);
  record.skillList[1]->remainTime = 1.0f / 3.0f;
  rusket::Append(record.albumList, rusket::Album{20, true, false});
  record.achievement[5]->isComplete = true;
  // 2^53 + 3, an odd number that a double cannot hold; read as one, it would come back as a
  // neighbour.
  record.statistics.CoinPerSec = 9007199254740995;
  record.statistics.TotalPlayTime = 0.1 + 0.2;
  record.Save(true);
  const std::string first = record.GetSaveData();

  UserData copy;
  copy.SetList();
  copy.Load();
  EXPECT_EQ(copy.homeName, record.homeName);
  EXPECT_EQ(copy.coin, record.coin);
  EXPECT_EQ(copy.serverTime, record.serverTime);
  EXPECT_EQ(copy.TotalCoin, record.TotalCoin);
  EXPECT_EQ(copy.allyList[2]->poisonTime, 0.1f);
  EXPECT_EQ(copy.skillList[1]->remainTime, 1.0f / 3.0f);
  EXPECT_EQ(copy.statistics.CoinPerSec, 9007199254740995);
  EXPECT_EQ(copy.statistics.TotalPlayTime, 0.1 + 0.2);
  EXPECT_TRUE(copy.achievement[5]->isComplete);
  // The clock stands still between the two saves, so the time stamp cannot differ and the texts
  // must match to the last byte.
  copy.Save(false);
  EXPECT_EQ(copy.GetSaveData(), first);  // nothing drifts through a load
}

}  // namespace
