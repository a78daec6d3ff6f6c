#include "state/SaveDocument.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "state/BigInteger.h"

namespace rusket {

namespace {

using Json = nlohmann::ordered_json;

// ---------------------------------------------------------------- writing

constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;

Json Int64(std::int64_t v) {
  if (v >= -kExactInDouble && v <= kExactInDouble) return v;
  return std::to_string(v);
}

/// The shortest decimal that reads back as the same float (nlohmann would print the double
/// the float widens to: 0.1f as 0.10000000149011612).
Json Float(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, f);
  double shortest = 0;
  if (ec == std::errc{} && std::from_chars(text, end, shortest).ec == std::errc{} &&
      static_cast<float>(shortest) == f)
    return shortest;
  return static_cast<double>(f);
}

Json SkillJson(const Skill& s) {
  Json j;
  j["cooltime"] = Float(s.cooltime());
  j["levelLock"] = s.levelLock();
  j["levelUpCost"] = s.levelUpCost();
  j["power"] = s.power();
  j["skilltime"] = Float(s.skilltime());
  j["ID"] = s.ID;
  j["level"] = s.level;
  j["remainTime"] = Float(s.remainTime);
  Json d;
  d["level"] = s.data.level;
  d["levelCost"] = s.data.levelCost;
  d["power"] = s.data.power;
  d["time"] = Float(s.data.time);
  d["coolTime"] = Float(s.data.coolTime);
  d["levelLock"] = s.data.levelLock;
  j["data"] = std::move(d);
  return j;
}

Json AllyJson(const Ally& a) {
  Json j;
  j["cooltime"] = Float(a.cooltime());
  j["coinPower"] = a.coinPower();
  j["levelUpCost"] = a.levelUpCost();
  j["ID"] = a.ID;
  j["level"] = a.level;
  j["isLive"] = a.isLive;
  j["isLock"] = a.isLock;
  j["isPoison"] = a.isPoison;
  j["isSpace"] = a.isSpace;
  j["isSleep"] = a.isSleep;
  j["remainTime"] = Float(a.remainTime);
  j["poisonTime"] = Float(a.poisonTime);
  Json d;
  d["level"] = a.data.level;
  d["levelCost"] = a.data.levelCost;
  d["coinPower"] = a.data.coinPower;
  d["coolTime"] = Float(a.data.coolTime);
  j["data"] = std::move(d);
  return j;
}

Json StatisticsJson(const Statistics& s) {
  Json j;
  j["TotalCoin"] = s.TotalCoin;
  j["TotalGetRuby"] = s.TotalGetRuby;
  j["TotalContract"] = s.TotalContract;
  j["TotalRebirth"] = s.TotalRebirth;
  j["TotalNewsPaper"] = s.TotalNewsPaper;
  j["TotalGiftBox"] = s.TotalGiftBox;
  j["TotalRich"] = s.TotalRich;
  j["TotalLuckyBus"] = s.TotalLuckyBus;
  j["TotalThief"] = s.TotalThief;
  j["TotalLotto"] = s.TotalLotto;
  j["TotalCat"] = s.TotalCat;
  j["TotalBoost"] = s.TotalBoost;
  j["TotalFever"] = s.TotalFever;
  j["TotalPoison"] = s.TotalPoison;
  j["TotalBomb"] = s.TotalBomb;
  j["TopCombo"] = s.TopCombo;
  j["TopLevel"] = s.TopLevel;
  j["CoinPerSec"] = Int64(s.CoinPerSec);
  j["StartTime"] = s.StartTime;
  j["TotalPlayTime"] = s.TotalPlayTime;
  j["LastSave"] = s.LastSave;
  j["LoginCount"] = s.LoginCount;
  return j;
}

template <typename T, typename Fn>
Json Array(const RecordList<T>& list, Fn toJson) {
  Json a = Json::array();
  for (const auto& r : list) a.push_back(toJson(*r));
  return a;
}

// ---------------------------------------------------------------- reading

/// Where in the document a value sits, for the error message.
class Path {
 public:
  Path(const Path* parent, std::string_view name, int index = -1)
      : parent_(parent), name_(name), index_(index) {}
  std::string Text() const {
    std::string t = parent_ ? parent_->Text() : std::string();
    if (index_ >= 0) return t + "[" + std::to_string(index_) + "]";
    return t.empty() ? std::string(name_) : t + "." + std::string(name_);
  }

 private:
  const Path* parent_;
  std::string_view name_;
  int index_;
};

[[noreturn]] void Fail(const Path& at, std::string_view expected, const Json& found) {
  std::string shown = found.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  throw SaveFormatError(at.Text() + ": expected " + std::string(expected) + ", found " + shown);
}

template <typename T>
bool FromText(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && !text.empty();
}

template <typename T>
void ReadInteger(const Json& v, T& out, const Path& at) {
  if (v.is_null()) return;
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const auto i = v.get<std::int64_t>();
    if (i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max()) {
      out = static_cast<T>(i);
      return;
    }
  } else if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
      out = static_cast<T>(u);
      return;
    }
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
        d < -static_cast<double>(std::numeric_limits<T>::min())) {
      out = static_cast<T>(d);
      return;
    }
  } else if (v.is_string()) {
    T parsed{};
    if (FromText(v.get_ref<const std::string&>(), parsed)) {
      out = parsed;
      return;
    }
  }
  Fail(at, sizeof(T) > 4 ? "a 64-bit whole number" : "a whole number", v);
}

template <typename T>
void ReadReal(const Json& v, T& out, const Path& at) {
  if (v.is_null()) return;
  if (v.is_number()) {
    out = static_cast<T>(v.get<double>());
    return;
  }
  if (v.is_string()) {
    double parsed = 0;
    if (FromText(v.get_ref<const std::string&>(), parsed)) {
      out = static_cast<T>(parsed);
      return;
    }
  }
  Fail(at, "a number", v);
}

void ReadBool(const Json& v, bool& out, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_boolean()) Fail(at, "true or false", v);
  out = v.get<bool>();
}

void ReadString(const Json& v, std::string& out, const Path& at) {
  if (v.is_null()) return;
  if (v.is_string()) {
    out = v.get<std::string>();
  } else if (v.is_number_integer()) {
    out = v.dump();
  } else {
    Fail(at, "a text", v);
  }
}

void ReadKind(const Json& v, ACHIEVEMENT_KIND& out, const Path& at) {
  if (v.is_null()) return;
  if (v.is_string()) {
    if (auto kind = rk::EnumParse<ACHIEVEMENT_KIND>(v.get_ref<const std::string&>())) {
      out = *kind;
      return;
    }
  }
  int number = -1;
  if (v.is_number() || v.is_string()) {
    try {
      ReadInteger(v, number, at);
    } catch (const SaveFormatError&) {
      number = -1;
    }
  }
  if (!rk::EnumName(static_cast<ACHIEVEMENT_KIND>(number)).empty()) {
    out = static_cast<ACHIEVEMENT_KIND>(number);
    return;
  }
  Fail(at, "a mission kind", v);
}

/// Member readers of one record type, by member name.
template <typename T>
using Members = std::unordered_map<std::string_view, std::function<void(const Json&, T&, const Path&)>>;

template <typename T>
void ReadObject(const Json& v, T& out, const Members<T>& members, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_object()) Fail(at, "an object", v);
  for (const auto& [name, value] : v.items()) {
    const auto it = members.find(name);
    if (it != members.end()) it->second(value, out, Path(&at, it->first));
  }
}

template <typename T>
void ReadList(const Json& v, RecordList<T>& out, const Members<T>& members, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_array()) Fail(at, "a list", v);
  out.clear();
  int index = 0;
  for (const Json& item : v) {
    T record{};
    ReadObject(item, record, members, Path(&at, {}, index++));
    Append(out, std::move(record));
  }
}

// Member tables: the name of each member and how to read it into its record.
#define RK_FIELD(Type, name, reader)                                             \
  {                                                                              \
#name, [](const Json& v, Type& r, const Path& at) { reader(v, r.name, at); } \
  }
#define RK_PROPERTY(Type, name, ValueType, reader)          \
  {                                                         \
#name, [](const Json& v, Type& r, const Path& at) {       \
      ValueType value = r.name();                             \
      reader(v, value, at);                                   \
      r.name(value);                                          \
    } \
  }

const Members<SkillData>& SkillDataMembers() {
  static const Members<SkillData> m = {
      RK_FIELD(SkillData, level, ReadInteger), RK_FIELD(SkillData, levelCost, ReadInteger),
      RK_FIELD(SkillData, power, ReadInteger), RK_FIELD(SkillData, time, ReadReal),
      RK_FIELD(SkillData, coolTime, ReadReal), RK_FIELD(SkillData, levelLock, ReadInteger),
  };
  return m;
}

const Members<Skill>& SkillMembers() {
  static const Members<Skill> m = {
      RK_PROPERTY(Skill, cooltime, float, ReadReal),
      RK_PROPERTY(Skill, levelLock, int, ReadInteger),
      RK_PROPERTY(Skill, levelUpCost, int, ReadInteger),
      RK_PROPERTY(Skill, power, int, ReadInteger),
      RK_PROPERTY(Skill, skilltime, float, ReadReal),
      RK_FIELD(Skill, ID, ReadInteger),
      RK_FIELD(Skill, level, ReadInteger),
      RK_FIELD(Skill, remainTime, ReadReal),
      {"data",
       [](const Json& v, Skill& r, const Path& at) { ReadObject(v, r.data, SkillDataMembers(), at); }},
  };
  return m;
}

const Members<UnitData>& UnitDataMembers() {
  static const Members<UnitData> m = {
      RK_FIELD(UnitData, level, ReadInteger),
      RK_FIELD(UnitData, levelCost, ReadInteger),
      RK_FIELD(UnitData, coinPower, ReadInteger),
      RK_FIELD(UnitData, coolTime, ReadReal),
  };
  return m;
}

const Members<Ally>& AllyMembers() {
  static const Members<Ally> m = {
      RK_PROPERTY(Ally, cooltime, float, ReadReal),
      RK_PROPERTY(Ally, coinPower, int, ReadInteger),
      RK_PROPERTY(Ally, levelUpCost, int, ReadInteger),
      RK_FIELD(Ally, ID, ReadInteger),
      RK_FIELD(Ally, level, ReadInteger),
      RK_FIELD(Ally, isLive, ReadBool),
      RK_FIELD(Ally, isLock, ReadBool),
      RK_FIELD(Ally, isPoison, ReadBool),
      RK_FIELD(Ally, isSpace, ReadBool),
      RK_FIELD(Ally, isSleep, ReadBool),
      RK_FIELD(Ally, remainTime, ReadReal),
      RK_FIELD(Ally, poisonTime, ReadReal),
      {"data", [](const Json& v, Ally& r, const Path& at) { ReadObject(v, r.data, UnitDataMembers(), at); }},
  };
  return m;
}

const Members<Costume>& CostumeMembers() {
  static const Members<Costume> m = {
      RK_FIELD(Costume, ID, ReadInteger),
      RK_FIELD(Costume, isEquip, ReadBool),
      RK_FIELD(Costume, isBuy, ReadBool),
  };
  return m;
}

const Members<Field>& FieldMembers() {
  static const Members<Field> m = {
      RK_FIELD(Field, ID, ReadInteger),
      RK_FIELD(Field, isClear, ReadBool),
      RK_FIELD(Field, isHere, ReadBool),
      RK_FIELD(Field, isLock, ReadBool),
  };
  return m;
}

const Members<Build>& BuildMembers() {
  static const Members<Build> m = {
      RK_FIELD(Build, ID, ReadInteger),
      RK_FIELD(Build, level, ReadInteger),
      RK_FIELD(Build, remainTime, ReadReal),
  };
  return m;
}

const Members<Album>& AlbumMembers() {
  static const Members<Album> m = {
      RK_FIELD(Album, ID, ReadInteger),
      RK_FIELD(Album, isComplete, ReadBool),
      RK_FIELD(Album, isReward, ReadBool),
  };
  return m;
}

const Members<Achievement>& AchievementMembers() {
  static const Members<Achievement> m = {
      RK_FIELD(Achievement, Id, ReadString),
      RK_FIELD(Achievement, isComplete, ReadBool),
      RK_FIELD(Achievement, isReward, ReadBool),
      RK_FIELD(Achievement, kind, ReadKind),
  };
  return m;
}

void ReadTotalCoin(const Json& v, std::string& out, const Path& at) {
  std::string text = out;
  ReadString(v, text, at);
  if (!BigInteger::Parse(text)) Fail(at, "a whole number", v);
  out = text;
}

const Members<Statistics>& StatisticsMembers() {
  static const Members<Statistics> m = {
      {"TotalCoin", [](const Json& v, Statistics& r, const Path& at) { ReadTotalCoin(v, r.TotalCoin, at); }},
      RK_FIELD(Statistics, TotalGetRuby, ReadInteger),
      RK_FIELD(Statistics, TotalContract, ReadInteger),
      RK_FIELD(Statistics, TotalRebirth, ReadInteger),
      RK_FIELD(Statistics, TotalNewsPaper, ReadInteger),
      RK_FIELD(Statistics, TotalGiftBox, ReadInteger),
      RK_FIELD(Statistics, TotalRich, ReadInteger),
      RK_FIELD(Statistics, TotalLuckyBus, ReadInteger),
      RK_FIELD(Statistics, TotalThief, ReadInteger),
      RK_FIELD(Statistics, TotalLotto, ReadInteger),
      RK_FIELD(Statistics, TotalCat, ReadInteger),
      RK_FIELD(Statistics, TotalBoost, ReadInteger),
      RK_FIELD(Statistics, TotalFever, ReadInteger),
      RK_FIELD(Statistics, TotalPoison, ReadInteger),
      RK_FIELD(Statistics, TotalBomb, ReadInteger),
      RK_FIELD(Statistics, TopCombo, ReadInteger),
      RK_FIELD(Statistics, TopLevel, ReadInteger),
      RK_FIELD(Statistics, CoinPerSec, ReadInteger),
      RK_FIELD(Statistics, StartTime, ReadReal),
      RK_FIELD(Statistics, TotalPlayTime, ReadReal),
      RK_FIELD(Statistics, LastSave, ReadReal),
      RK_FIELD(Statistics, LoginCount, ReadInteger),
  };
  return m;
}

#define RK_LIST(name, members)                                                                    \
  {                                                                                               \
#name, [](const Json& v, SaveData& r, const Path& at) { ReadList(v, r.name, members(), at); } \
  }

const Members<SaveData>& SaveDataMembers() {
  static const Members<SaveData> m = {
      RK_FIELD(SaveData, homeName, ReadString),
      RK_FIELD(SaveData, ruby, ReadInteger),
      RK_FIELD(SaveData, coin, ReadInteger),
      RK_FIELD(SaveData, contract, ReadInteger),
      RK_FIELD(SaveData, rebirth, ReadInteger),
      RK_FIELD(SaveData, rebirthPoint, ReadInteger),
      RK_FIELD(SaveData, clientVersion, ReadReal),
      RK_FIELD(SaveData, serverTime, ReadReal),
      RK_FIELD(SaveData, isFBLike, ReadBool),
      RK_FIELD(SaveData, isReview, ReadBool),
      RK_FIELD(SaveData, isNoAds, ReadBool),
      RK_FIELD(SaveData, isNoAds1, ReadBool),
      RK_FIELD(SaveData, isNotification, ReadBool),
      RK_FIELD(SaveData, isIntro, ReadBool),
      RK_FIELD(SaveData, cps, ReadInteger),
      RK_FIELD(SaveData, combo, ReadInteger),
      RK_FIELD(SaveData, playTime, ReadReal),
      RK_FIELD(SaveData, lastUpdate, ReadString),
      RK_FIELD(SaveData, isBGM, ReadInteger),
      RK_FIELD(SaveData, isSFX, ReadInteger),
      RK_LIST(buffList, SkillMembers),
      RK_LIST(allyList, AllyMembers),
      RK_LIST(skillList, SkillMembers),
      RK_LIST(costumeList, CostumeMembers),
      RK_LIST(fieldList, FieldMembers),
      RK_LIST(buildList, BuildMembers),
      RK_LIST(albumList, AlbumMembers),
      RK_LIST(achievement, AchievementMembers),
      {"statistics", [](const Json& v, SaveData& r,
                        const Path& at) { ReadObject(v, r.statistics, StatisticsMembers(), at); }},
  };
  return m;
}

#undef RK_FIELD
#undef RK_PROPERTY
#undef RK_LIST

}  // namespace

std::string SaveDocument::Write(const SaveData& d) {
  Json j;
  j["homeName"] = d.homeName;
  j["ruby"] = d.ruby;
  j["coin"] = Int64(d.coin);
  j["contract"] = d.contract;
  j["rebirth"] = d.rebirth;
  j["rebirthPoint"] = d.rebirthPoint;
  j["clientVersion"] = Float(d.clientVersion);
  j["serverTime"] = d.serverTime;
  j["isFBLike"] = d.isFBLike;
  j["isReview"] = d.isReview;
  j["isNoAds"] = d.isNoAds;
  j["isNoAds1"] = d.isNoAds1;
  j["isNotification"] = d.isNotification;
  j["isIntro"] = d.isIntro;
  j["cps"] = Int64(d.cps);
  j["combo"] = d.combo;
  j["playTime"] = d.playTime;
  j["lastUpdate"] = d.lastUpdate;
  j["isBGM"] = d.isBGM;
  j["isSFX"] = d.isSFX;
  j["buffList"] = Array(d.buffList, SkillJson);
  j["allyList"] = Array(d.allyList, AllyJson);
  j["skillList"] = Array(d.skillList, SkillJson);
  j["costumeList"] = Array(d.costumeList, [](const Costume& c) {
    return Json{{"ID", c.ID}, {"isEquip", c.isEquip}, {"isBuy", c.isBuy}};
  });
  j["fieldList"] = Array(d.fieldList, [](const Field& f) {
    return Json{{"ID", f.ID}, {"isClear", f.isClear}, {"isHere", f.isHere}, {"isLock", f.isLock}};
  });
  j["buildList"] = Array(d.buildList, [](const Build& b) {
    return Json{{"ID", b.ID}, {"level", b.level}, {"remainTime", Float(b.remainTime)}};
  });
  j["albumList"] = Array(d.albumList, [](const Album& a) {
    return Json{{"ID", a.ID}, {"isComplete", a.isComplete}, {"isReward", a.isReward}};
  });
  j["achievement"] = Array(d.achievement, [](const Achievement& a) {
    return Json{
        {"Id", a.Id}, {"isComplete", a.isComplete}, {"isReward", a.isReward}, {"kind", rk::EnumText(a.kind)}};
  });
  j["statistics"] = StatisticsJson(d.statistics);
  // Texts from the player (the home's name) may hold anything; keep invalid UTF-8 writable.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveData SaveDocument::Read(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    if (const std::size_t close = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what.erase(0, close + 2);
    throw SaveFormatError("not JSON: " + what);
  }
  if (!j.is_object()) throw SaveFormatError("the save document is not a JSON object");
  SaveData data;
  const Path root(nullptr, {});
  ReadObject(j, data, SaveDataMembers(), root);
  return data;
}

}  // namespace rusket
