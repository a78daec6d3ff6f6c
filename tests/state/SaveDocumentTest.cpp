/*
 * Pins down the text form of a saved game and the big integers used for its totals. Records are
 * built in memory, written by SaveDocument::Write, compared with literal text and read back by
 * SaveDocument::Read. The writer is strict about order, spacing and digits, while the reader
 * accepts several spellings of a value, fills gaps with defaults and throws SaveFormatError for
 * the rest. Many checks compare two written texts instead of two records, so they rest on the
 * byte-for-byte test of the writer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "state/BigInteger.h"
#include "state/SaveDocument.h"

namespace {

using Json = nlohmann::ordered_json;
using rusket::Append;
using rusket::BigInteger;
using rusket::SaveData;
using rusket::SaveDocument;
using rusket::SaveFormatError;

TEST(BigIntegerTest, DecimalTextRoundTripsAndGroups) {
  struct Case {
    const char* text;
    const char* grouped;
  };
  // The values step across the 64-bit limits: 9223372036854775807 is the largest std::int64_t and
  // -9223372036854775809 lies one below the smallest. Groups of three are counted from the right
  // and the sign stands outside them, so -1000 gives -1,000 and 999 gets no comma.
  for (const Case c :
       {Case{"0", "0"}, Case{"7", "7"}, Case{"999", "999"}, Case{"1000", "1,000"}, Case{"-1000", "-1,000"},
        Case{"1234567", "1,234,567"}, Case{"9223372036854775807", "9,223,372,036,854,775,807"},
        Case{"-9223372036854775809", "-9,223,372,036,854,775,809"},
        Case{"123456789012345678901234567890", "123,456,789,012,345,678,901,234,567,890"}}) {
    const auto n = BigInteger::Parse(c.text);
    ASSERT_TRUE(n) << c.text;
    EXPECT_EQ(n->ToString(), c.text);
    EXPECT_EQ(n->ToGroupedString(), c.grouped);
  }
  // A plus sign and leading zeros are read but not kept, and there is no negative zero, so equal
  // numbers have one text.
  EXPECT_EQ(BigInteger::Parse("+0042")->ToString(), "42");
  EXPECT_EQ(BigInteger::Parse("-0")->ToString(), "0");
  // Parse gives an empty result unless the whole text is an optional sign and at least one digit;
  // spaces, fractions, exponents and hexadecimal are refused.
  for (const char* bad : {"", "-", "+", "12a", " 1", "1 ", "1.5", "1e9", "0x10"})
    EXPECT_FALSE(BigInteger::Parse(bad)) << '"' << bad << '"';
}

TEST(BigIntegerTest, ArithmeticBeyondSixtyFourBits) {
  BigInteger total = INT64_MAX;
  total += 1;
  EXPECT_EQ(total.ToString(), "9223372036854775808");
  // 2^63 is the first value too large for std::int64_t, so ToInt64 gives nothing; one less fits
  // again, which shows that the check looks at the value and not at how it was reached.
  EXPECT_FALSE(total.ToInt64());
  total -= 1;
  EXPECT_EQ(total.ToInt64(), INT64_MAX);
  EXPECT_LT(BigInteger(-5), BigInteger(3));
  EXPECT_GT(total, BigInteger(1000000000));
  EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
  // Machine integers added in place, the most negative one included.
  BigInteger sum;
  // -2^63 has no positive counterpart in 64 bits, so adding it by negating a machine integer would
  // overflow. Twice -2^63 is -2^64; adding 2^63 - 1 and then 5 leaves -2^63 + 4.
  sum += INT64_MIN;
  sum += INT64_MIN;
  EXPECT_EQ(sum.ToString(), "-18446744073709551616");
  sum += INT64_MAX;
  sum += 5;
  EXPECT_EQ(sum.ToString(), "-9223372036854775804");
}

/// A record with every member, at every level, off its default.
SaveData FullRecord() {
  SaveData d;
  d.homeName = "Sunny \"Side\" \xED\x95\x9C";
  d.ruby = 420;
  // Below 2^53, so it is written as a plain number; cps further down is 2^53 + 1 and is written as
  // text.
  d.coin = 123456789012;
  d.contract = 17;
  d.rebirth = 3;
  d.rebirthPoint = 55;
  d.clientVersion = 1.2f;
  d.serverTime = 1710072000.25;
  d.isFBLike = true;
  d.isReview = true;
  d.isNoAds = true;
  d.isNoAds1 = true;
  d.isNotification = false;
  d.isIntro = true;
  d.cps = 9007199254740993;
  d.combo = 77;
  d.playTime = 3600.5;
  d.lastUpdate = "2024031";
  d.isBGM = 0;
  d.isSFX = 2;
  rusket::Skill buff;
  buff.ID = 3;
  buff.level = 2;
  buff.remainTime = 1.5f;
  // In the order level, levelCost, power, time, coolTime, levelLock. The document carries most of
  // these values twice: inside data and, as cooltime, levelLock, levelUpCost, power and skilltime,
  // in the entry itself.
  buff.data = {2, 30, 4, 12.5f, 60.f, 5};
  Append(d.buffList, buff);
  rusket::Ally ally;
  ally.ID = 4;
  ally.level = 9;
  ally.isLive = true;
  ally.isLock = false;
  ally.isPoison = true;
  ally.isSpace = true;
  ally.isSleep = true;
  ally.remainTime = 0.1f;
  ally.poisonTime = 7.25f;
  // In the order level, levelCost, coinPower, coolTime.
  ally.data = {9, 1200, 35, 4.f};
  Append(d.allyList, ally);
  rusket::Skill skill;
  skill.ID = 1;
  skill.level = 12;
  // Written as 0.33333334, the fewest digits that give back the same float; widened to a double
  // first, it would print a longer tail.
  skill.remainTime = 1.f / 3.f;
  skill.data = {12, 9000, 14, 0.5f, 2.25f, 40};
  Append(d.skillList, skill);
  Append(d.costumeList, rusket::Costume{2, true, true});
  Append(d.fieldList, rusket::Field{3, true, true, false});
  Append(d.buildList, rusket::Build{5, 7, 40.5f});
  Append(d.albumList, rusket::Album{20, true, true});
  rusket::Achievement mission;
  mission.Id = "14";
  mission.isComplete = true;
  mission.isReward = true;
  mission.kind = rusket::ACHIEVEMENT_KIND::EVENT_BOMB_10;
  Append(d.achievement, mission);
  rusket::Statistics& s = d.statistics;
  // Larger than std::int64_t can hold, which is why this total is kept as decimal text.
  s.TotalCoin = "98765432109876543210";
  s.TotalGetRuby = 1;
  s.TotalContract = 2;
  s.TotalRebirth = 3;
  s.TotalNewsPaper = 4;
  s.TotalGiftBox = 5;
  s.TotalRich = 6;
  s.TotalLuckyBus = 7;
  s.TotalThief = 8;
  s.TotalLotto = 9;
  s.TotalCat = 10;
  s.TotalBoost = 11;
  s.TotalFever = 12;
  s.TotalPoison = 13;
  s.TotalBomb = 14;
  s.TopCombo = 15;
  s.TopLevel = 16;
  s.CoinPerSec = -9007199254740993;
  s.StartTime = 1710000000.5;
  // Not the double nearest to 0.3, so 17 digits are needed: 0.30000000000000004.
  s.TotalPlayTime = 0.1 + 0.2;
  s.LastSave = 1710072000.75;
  s.LoginCount = 21;
  return d;
}

// Every member of every level, in the order stored documents have them.
constexpr const char* kFullDocument =
    R"({"homeName":"Sunny \"Side\" )"
    "\xED\x95\x9C"
    R"(","ruby":420,"coin":123456789012,"contract":17,"rebirth":3,"rebirthPoint":55,)"
    R"("clientVersion":1.2,"serverTime":1710072000.25,"isFBLike":true,"isReview":true,"isNoAds":true,)"
    R"("isNoAds1":true,"isNotification":false,"isIntro":true,"cps":"9007199254740993","combo":77,)"
    R"("playTime":3600.5,"lastUpdate":"2024031","isBGM":0,"isSFX":2,)"
    R"("buffList":[{"cooltime":60.0,"levelLock":5,"levelUpCost":30,"power":4,"skilltime":12.5,"ID":3,)"
    R"("level":2,"remainTime":1.5,)"
    R"("data":{"level":2,"levelCost":30,"power":4,"time":12.5,"coolTime":60.0,"levelLock":5}}],)"
    R"("allyList":[{"cooltime":4.0,"coinPower":35,"levelUpCost":1200,"ID":4,"level":9,"isLive":true,)"
    R"("isLock":false,"isPoison":true,"isSpace":true,"isSleep":true,"remainTime":0.1,"poisonTime":7.25,)"
    R"("data":{"level":9,"levelCost":1200,"coinPower":35,"coolTime":4.0}}],)"
    R"("skillList":[{"cooltime":2.25,"levelLock":40,"levelUpCost":9000,"power":14,"skilltime":0.5,)"
    R"("ID":1,"level":12,"remainTime":0.33333334,)"
    R"("data":{"level":12,"levelCost":9000,"power":14,"time":0.5,"coolTime":2.25,"levelLock":40}}],)"
    R"("costumeList":[{"ID":2,"isEquip":true,"isBuy":true}],)"
    R"("fieldList":[{"ID":3,"isClear":true,"isHere":true,"isLock":false}],)"
    R"("buildList":[{"ID":5,"level":7,"remainTime":40.5}],)"
    R"("albumList":[{"ID":20,"isComplete":true,"isReward":true}],)"
    R"("achievement":[{"Id":"14","isComplete":true,"isReward":true,"kind":"EVENT_BOMB_10"}],)"
    R"("statistics":{"TotalCoin":"98765432109876543210",)"
    R"("TotalGetRuby":1,"TotalContract":2,"TotalRebirth":3,"TotalNewsPaper":4,"TotalGiftBox":5,)"
    R"("TotalRich":6,"TotalLuckyBus":7,"TotalThief":8,"TotalLotto":9,"TotalCat":10,"TotalBoost":11,)"
    R"("TotalFever":12,"TotalPoison":13,"TotalBomb":14,)"
    R"("TopCombo":15,"TopLevel":16,"CoinPerSec":"-9007199254740993","StartTime":1710000000.5,)"
    R"("TotalPlayTime":0.30000000000000004,"LastSave":1710072000.75,"LoginCount":21}})";

TEST(SaveDocumentTest, AFullRecordIsWrittenByteForByte) {
  const std::string text = SaveDocument::Write(FullRecord());
  EXPECT_EQ(text, kFullDocument);
  // Reading misses nothing the writer wrote.
  EXPECT_EQ(SaveDocument::Write(SaveDocument::Read(text)), text);
}

TEST(SaveDocumentTest, WritesCompactMembersInOrder) {
  SaveData d;
  d.clientVersion = 0.1f;
  // Beyond 2^53 doubles no longer hold every whole number, so 2^53 + 1 goes out as the text
  // "9007199254740993", while 2^53 itself, still exact, stays a number.
  d.coin = (std::int64_t{1} << 53) + 1;
  d.cps = std::int64_t{1} << 53;
  rusket::Achievement mission;
  mission.Id = "14";
  mission.kind = rusket::ACHIEVEMENT_KIND::EVENT_BOMB_10;
  Append(d.achievement, mission);
  rusket::Skill buff;
  buff.ID = 100;
  // The setter changes the value in data, so 2.5 has to appear both as skilltime and as data.time.
  buff.skilltime(2.5f);
  Append(d.buffList, buff);
  const std::string text = SaveDocument::Write(d);

  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // rfind with position 0 can match only at the start, so this checks that the document begins
  // with the text, members and order included.
  EXPECT_EQ(
      text.rfind(R"({"homeName":"","ruby":0,"coin":"9007199254740993","contract":0,"rebirth":0,)"
                 R"("rebirthPoint":0,"clientVersion":0.1,"serverTime":0.0,"isFBLike":false,)"
                 R"("isReview":false,"isNoAds":false,"isNoAds1":false,"isNotification":true,)"
                 R"("isIntro":false,"cps":9007199254740992,"combo":0,"playTime":0.0,"lastUpdate":"",)"
                 R"("isBGM":1,"isSFX":1,"buffList":[{"cooltime":0.0,"levelLock":0,"levelUpCost":0,)"
                 R"("power":0,"skilltime":2.5,"ID":100,"level":0,"remainTime":0.0,"data":{"level":0,)"
                 R"("levelCost":0,"power":0,"time":2.5,"coolTime":0.0,"levelLock":0}}],"allyList":[],)"
                 R"("skillList":[],"costumeList":[],"fieldList":[],"buildList":[],"albumList":[],)"
                 R"("achievement":[{"Id":"14","isComplete":false,"isReward":false,"kind":"EVENT_BOMB_10"}],)"
                 R"("statistics":{"TotalCoin":"0","TotalGetRuby":0,)",
                 0),
      0u)
      << text;
  // ordered_json keeps the members as they stand in the text; plain nlohmann::json sorts the
  // names, and the last one would then be TotalThief.
  const Json stats = Json::parse(text)["statistics"];
  std::vector<std::string> names;
  for (const auto& [name, value] : stats.items()) names.push_back(name);
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(names.back(), "LoginCount");
}

TEST(SaveDocumentTest, ReadsLeniently) {
  // Numbers may come as text and whole numbers as 12.0, a mission's Id may be a number, and its
  // kind a number in quotes: "3" selects LEVEL_10. TotalCoin is above the std::int64_t range here
  // and must keep all its digits.
  const SaveData d = SaveDocument::Read(
      R"({"future":{"nested":[1,2]},"ruby":"15","coin":12.0,"serverTime":"1.5","isNoAds":true,)"
      R"("lastUpdate":null,"allyList":[{"ID":"4","level":3,"unknown":1}],)"
      R"("achievement":[{"Id":7,"kind":"3"}],"statistics":{"TotalCoin":12345678901234567890,"TopCombo":"9"}})");
  EXPECT_EQ(d.ruby, 15);
  EXPECT_EQ(d.coin, 12);
  EXPECT_EQ(d.serverTime, 1.5);
  EXPECT_TRUE(d.isNoAds);
  EXPECT_TRUE(d.isNotification);  // missing: its default
  EXPECT_EQ(d.isBGM, 1);
  ASSERT_EQ(d.allyList.size(), 1u);
  EXPECT_EQ(d.allyList[0]->ID, 4);
  EXPECT_EQ(d.allyList[0]->level, 3);
  EXPECT_EQ(d.achievement[0]->Id, "7");
  EXPECT_EQ(d.achievement[0]->kind, rusket::ACHIEVEMENT_KIND::LEVEL_10);
  EXPECT_EQ(d.statistics.TotalCoin, "12345678901234567890");
  EXPECT_EQ(d.statistics.TopCombo, 9);
  EXPECT_EQ(d.statistics.TopLevel, 1);
}

TEST(SaveDocumentTest, EveryLevelSkipsUnknownMembersAndKeepsDefaultsForMissingOrNullOnes) {
  const SaveData read = SaveDocument::Read(
      R"({"later":[1],"ruby":null,"homeName":null,"buffList":[{"later":{},"ID":null,"cooltime":null}],)"
      R"("allyList":[{"later":1,"data":{"later":1,"level":null}}],"skillList":[{"data":null}],)"
      R"("costumeList":[{"later":1}],"fieldList":[{"isLock":null,"later":1}],"buildList":[{}],)"
      R"("albumList":[{"later":"x"}],"achievement":[{"later":1,"kind":null}],)"
      R"("statistics":{"later":1,"TopLevel":null,"TotalCoin":null}})");
  // Each list holds one entry, because an entry with nothing usable in it still counts as an entry
  // and is filled with defaults. Comparing the written texts covers the whole record at once.
  SaveData defaults;
  Append(defaults.buffList, rusket::Skill{});
  Append(defaults.allyList, rusket::Ally{});
  Append(defaults.skillList, rusket::Skill{});
  Append(defaults.costumeList, rusket::Costume{});
  Append(defaults.fieldList, rusket::Field{});
  Append(defaults.buildList, rusket::Build{});
  Append(defaults.albumList, rusket::Album{});
  Append(defaults.achievement, rusket::Achievement{});
  EXPECT_EQ(SaveDocument::Write(read), SaveDocument::Write(defaults));

  EXPECT_EQ(SaveDocument::Write(SaveDocument::Read("{}")), SaveDocument::Write(SaveData{}));
  // A null list or object leaves what the record starts with.
  EXPECT_EQ(SaveDocument::Write(SaveDocument::Read(R"({"allyList":null,"statistics":null})")),
            SaveDocument::Write(SaveData{}));
}

TEST(SaveDocumentTest, RefusesWhatIsNotASaveDocument) {
  struct Case {
    const char* text;
    const char* message;  // part of the error
  };
  // The error names the member by its path, with list positions counted from 0: in [{"ID":1},7]
  // the faulty entry is allyList[1]. Leniency ends where a value would change: 12.0 is read as a
  // whole number but 1.5 is not, 3000000000 is above the int limit of 2147483647, and true or
  // false are not taken from numbers or texts.
  for (const Case c : {
           Case{"", "not JSON"},
           Case{"{\"ruby\":1", "not JSON"},
           Case{"[1,2]", "not a JSON object"},
           Case{"\"text\"", "not a JSON object"},
           Case{R"({"ruby":{}})", "ruby: expected a whole number"},
           Case{R"({"ruby":1.5})", "ruby"},
           Case{R"({"ruby":"12x"})", "ruby"},
           Case{R"({"ruby":3000000000})", "ruby"},
           Case{R"({"coin":"99999999999999999999"})", "coin"},
           Case{R"({"isNoAds":"yes"})", "isNoAds: expected true or false"},
           Case{R"({"allyList":{}})", "allyList: expected a list"},
           Case{R"({"allyList":[{"ID":1},7]})", "allyList[1]: expected an object"},
           Case{R"({"achievement":[{"kind":"NOPE"}]})", "achievement[0].kind"},
           Case{R"({"achievement":[{"kind":20}]})", "achievement[0].kind"},
           Case{R"({"statistics":{"TotalCoin":"12x"}})", "statistics.TotalCoin"},
           Case{R"({"skillList":[{"data":{"power":[]}}]})", "skillList[0].data.power"},
           Case{R"({"homeName":{}})", "homeName: expected a text"},
           Case{R"({"statistics":[]})", "statistics: expected an object"},
           Case{R"({"statistics":{"LastSave":true}})", "statistics.LastSave: expected a number"},
           Case{R"({"buffList":[{"cooltime":"fast"}]})", "buffList[0].cooltime: expected a number"},
           Case{R"({"skillList":[{"data":7}]})", "skillList[0].data: expected an object"},
           Case{R"({"allyList":[{"data":{"coolTime":{}}}]})", "allyList[0].data.coolTime"},
           Case{R"({"allyList":[{"isSleep":0}]})", "allyList[0].isSleep: expected true or false"},
           Case{R"({"costumeList":[{"isBuy":1}]})", "costumeList[0].isBuy"},
           Case{R"({"fieldList":[{},{"isLock":"no"}]})", "fieldList[1].isLock"},
           Case{R"({"buildList":[{"remainTime":[]}]})", "buildList[0].remainTime"},
           Case{R"({"albumList":[{"isReward":null},{"isReward":2}]})", "albumList[1].isReward"},
           Case{R"({"achievement":[{"isComplete":"true"}]})", "achievement[0].isComplete"},
           // Numbers no member can hold: beyond a double, not finite, beyond a float.
           Case{R"({"coin":1e400})", "not a readable JSON document"},
           Case{R"({"serverTime":-1e400})", "not a readable JSON document"},
           Case{R"({"serverTime":"inf"})", "serverTime: expected a finite number"},
           Case{R"({"statistics":{"LastSave":"nan"}})", "statistics.LastSave: expected a finite number"},
           Case{R"({"clientVersion":3.5e38})",
                "clientVersion: expected a finite number within a float's range"},
           Case{R"({"buildList":[{"remainTime":"-1e39"}]})", "buildList[0].remainTime"},
       }) {
    // Caught by hand rather than with EXPECT_THROW because the message matters too; an exception
    // of another type leaves the loop and fails the test.
    try {
      SaveDocument::Read(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

TEST(SaveDocumentTest, RealNumbersReadBackExactly) {
  // These include the largest float, the smallest one above zero and 16777217, which a float
  // rounds to 16777216. serverTime gets a third of each as a double, which can need more digits
  // than a float does.
  for (const float f : {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, -0.f, 16777217.f, 123456.789f}) {
    SaveData d;
    d.clientVersion = f;
    d.serverTime = static_cast<double>(f) / 3.0;
    const SaveData back = SaveDocument::Read(SaveDocument::Write(d));
    EXPECT_EQ(back.clientVersion, f);
    EXPECT_EQ(back.serverTime, d.serverTime);
  }
}

TEST(SaveDocumentTest, WholeFloatsAreWrittenInTheirShortestForm) {
  struct Case {
    float value;
    const char* text;
  };
  // The shorter of plain and exponent form wins, and a plain whole number then gets .0 so that it
  // still reads as a real. 100000 has six characters against five in 1e+05; 120000 has six against
  // seven in 1.2e+05 and stays plain.
  for (const Case c :
       {Case{0.f, "0.0"}, Case{-0.f, "-0.0"}, Case{7.f, "7.0"}, Case{-3.f, "-3.0"}, Case{99999.f, "99999.0"},
        Case{100000.f, "1e+05"}, Case{120000.f, "120000.0"}, Case{2.5f, "2.5"}}) {
    SaveData d;
    d.clientVersion = c.value;
    const std::string text = SaveDocument::Write(d);
    // The comma after the value makes the match cover the whole number, not just its first digits.
    EXPECT_NE(text.find(std::string("\"clientVersion\":") + c.text + ","), std::string::npos)
        << c.value << ": " << text;
  }
}

TEST(SaveDocumentTest, DeepNestingIsRefusedWithoutRecursingThroughIt) {
  // Deep enough to overflow the stack of a reader that recurses, even on its error path.
  const std::string deep = "{\"coin\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_THROW(SaveDocument::Read(deep), SaveFormatError);
  // The outer object is the first level, so depth - 1 arrays make up the rest. The unknown member
  // would otherwise be skipped, which leaves the depth as the only reason to refuse the text.
  const auto nested = [](int depth) {
    return "{\"later\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  EXPECT_NO_THROW(SaveDocument::Read(nested(SaveDocument::kMaxDepth)));
  EXPECT_THROW(SaveDocument::Read(nested(SaveDocument::kMaxDepth + 1)), SaveFormatError);
  // Brackets inside texts are not nesting.
  EXPECT_EQ(SaveDocument::Read("{\"homeName\":\"" + std::string(100, '[') + "\\\"\"}").homeName,
            std::string(100, '[') + "\"");
}

TEST(SaveDocumentTest, NonFiniteValuesAreNeverWrittenAsNull) {
  SaveData d;
  // JSON has no infinity or NaN and nlohmann::json writes them as null, which would read back as
  // the default. The infinities become the largest or lowest value of the member's own type, and
  // NaN becomes 0.
  d.clientVersion = std::numeric_limits<float>::infinity();
  d.serverTime = std::numeric_limits<double>::quiet_NaN();
  d.playTime = -std::numeric_limits<double>::infinity();
  const std::string text = SaveDocument::Write(d);
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
  const SaveData back = SaveDocument::Read(text);
  EXPECT_EQ(back.clientVersion, std::numeric_limits<float>::max());
  EXPECT_EQ(back.serverTime, 0.0);
  EXPECT_EQ(back.playTime, std::numeric_limits<double>::lowest());
}

}  // namespace
