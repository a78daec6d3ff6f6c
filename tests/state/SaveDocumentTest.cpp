/*
 * Pins down the text form of big numbers and of the save document. BigInteger is checked from
 * decimal text and back and in arithmetic past 64 bits, since coin totals are stored as such text.
 * SaveDocument is checked in both directions: Write must give compact members in a fixed order,
 * while Read accepts loosely typed values, fills gaps with defaults and throws SaveFormatError for
 * what it cannot take. The last test joins the two halves by writing real numbers and reading them
 * back unchanged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "state/BigInteger.h"
#include "state/SaveDocument.h"

namespace {

using Json = nlohmann::ordered_json;
using rusket::Append;
using rusket::BigInteger;
using rusket::SaveData;
using rusket::SaveDocument;
using rusket::SaveFormatError;

// The cases cover group sizes of one to three leading digits, the sign, and values at and beyond
// the 64-bit range; -9223372036854775809 is one below the smallest int64.
TEST(BigIntegerTest, DecimalTextRoundTripsAndGroups) {
  struct Case {
    const char* text;
    const char* grouped;
  };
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
  // Only plain decimal text comes back unchanged. A plus sign and leading zeros are dropped, and
  // minus zero becomes 0.
  EXPECT_EQ(BigInteger::Parse("+0042")->ToString(), "42");
  EXPECT_EQ(BigInteger::Parse("-0")->ToString(), "0");
  // Bad text gives an empty result, not an exception. Spaces, fractions, exponents and hex are
  // refused, as is a sign without digits.
  for (const char* bad : {"", "-", "+", "12a", " 1", "1 ", "1.5", "1e9", "0x10"})
    EXPECT_FALSE(BigInteger::Parse(bad)) << '"' << bad << '"';
}

// One step past INT64_MAX makes ToInt64 return an empty value, and stepping back makes it return
// the number again, so fitting depends on the current value and not on how it was reached.
TEST(BigIntegerTest, ArithmeticBeyondSixtyFourBits) {
  BigInteger total = INT64_MAX;
  total += 1;
  EXPECT_EQ(total.ToString(), "9223372036854775808");
  EXPECT_FALSE(total.ToInt64());
  total -= 1;
  EXPECT_EQ(total.ToInt64(), INT64_MAX);
  EXPECT_LT(BigInteger(-5), BigInteger(3));
  EXPECT_GT(total, BigInteger(1000000000));
  EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
  // Machine integers added in place, the most negative one included.
  BigInteger sum;
  // INT64_MIN has no positive counterpart in 64 bits, so an addition that negates it first would
  // overflow. Twice -2^63 is -2^64, and adding 2^63 - 1 and then 5 leaves -2^63 + 4, which ends in
  // 5804.
  sum += INT64_MIN;
  sum += INT64_MIN;
  EXPECT_EQ(sum.ToString(), "-18446744073709551616");
  sum += INT64_MAX;
  sum += 5;
  EXPECT_EQ(sum.ToString(), "-9223372036854775804");
}

TEST(SaveDocumentTest, WritesCompactMembersInOrder) {
  SaveData d;
  d.clientVersion = 0.1f;
  // 2^53 + 1 is the first whole number a double cannot hold. The expected text has this coin value
  // in quotes, while cps at exactly 2^53 stays a bare number.
  d.coin = (std::int64_t{1} << 53) + 1;
  d.cps = std::int64_t{1} << 53;
  rusket::Achievement mission;
  mission.Id = "14";
  mission.kind = rusket::ACHIEVEMENT_KIND::EVENT_BOMB_10;
  Append(d.achievement, mission);
  rusket::Skill buff;
  buff.ID = 100;
  // The one value set here is expected twice in the text, as skilltime and as time inside data.
  buff.skilltime(2.5f);
  Append(d.buffList, buff);
  const std::string text = SaveDocument::Write(d);

  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix. The text is compared up to the first statistics members; the rest is covered by
  // counting their names below.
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
  // The ordered JSON type keeps members as written, so the last name here is also the last one in
  // the text.
  const Json stats = Json::parse(text)["statistics"];
  std::vector<std::string> names;
  for (const auto& [name, value] : stats.items()) names.push_back(name);
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(names.back(), "LoginCount");
}

// Numbers may come in quotes, whole reals such as 12.0 count as whole numbers, null and unknown
// members are passed over, and missing members keep their defaults. A kind may be given by number,
// even in quotes. TotalCoin is above the int64 range but must keep its exact digits.
TEST(SaveDocumentTest, ReadsLeniently) {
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

// The message must lead to the bad value by its path, with list positions counted from 0: the 7
// after one good ally is allyList[1]. Range errors are refused too, not cut down: 3000000000 does
// not fit a 32-bit ruby count, nor the twenty nines a 64-bit coin.
TEST(SaveDocumentTest, RefusesWhatIsNotASaveDocument) {
  struct Case {
    const char* text;
    const char* message;  // part of the error
  };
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
       }) {
    try {
      SaveDocument::Read(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

// The values include the largest float, the smallest above zero and 16777217, which a float
// already rounds to 16777216. Dividing by three as a double fills the whole mantissa, so
// serverTime would differ if it were written with float precision.
TEST(SaveDocumentTest, RealNumbersReadBackExactly) {
  for (const float f : {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, -0.f, 16777217.f, 123456.789f}) {
    SaveData d;
    d.clientVersion = f;
    d.serverTime = static_cast<double>(f) / 3.0;
    const SaveData back = SaveDocument::Read(SaveDocument::Write(d));
    EXPECT_EQ(back.clientVersion, f);
    EXPECT_EQ(back.serverTime, d.serverTime);
  }
}

}  // namespace
