/*
 * Turns a SaveData into compact JSON text and back. Write streams the members through Writer into
 * one string; Read parses the text into a tree and walks it with tables that map a member name to
 * its reader. An unknown member is ignored, and a missing or null one keeps the value the record
 * already has. A value of the wrong type or range throws SaveFormatError with its place in the
 * document. A new member needs both a line in the writing function and an entry in the matching
 * table, under the same name.
 */
#include "state/SaveDocument.h"

#include <algorithm>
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

/// Writes compact JSON straight into a string: a save runs often, and building a document
/// tree first costs ten times as much.
class Writer {
 public:
  // Keeps a reference, so the string must outlive the writer.
  explicit Writer(std::string& out) : out_(out) {}

  // Clearing the flag keeps a comma from appearing before the first element inside the bracket.
  Writer& Begin(char bracket) {
    Separate();
    out_ += bracket;
    comma_ = false;
    return *this;
  }
  // Whatever the inner level left behind, a closed object or list is a finished value of its
  // parent, so the next sibling needs a comma. Matching the brackets is up to the caller.
  Writer& End(char bracket) {
    out_ += bracket;
    comma_ = true;
    return *this;
  }
  // Places the comma between members, then clears the flag so that the value after the colon gets
  // none. Writing ID 1 and then isBuy true gives "ID":1,"isBuy":true.
  Writer& Key(std::string_view name) {
    Separate();
    out_ += '"';
    out_ += name;  // member names are plain identifiers
    out_ += "\":";
    comma_ = false;
    return *this;
  }
  Writer& Int(std::int64_t v) {
    Separate();
    // The longest 64-bit value, -9223372036854775808, takes 20 characters. to_chars adds no
    // terminating zero, so the returned end sets the length.
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, v).ptr);
    return Done();
  }
  /// A 64-bit integer a double cannot hold exactly goes as a string of digits.
  Writer& Int64(std::int64_t v) {
    // 2^53 is 9007199254740992. One more than that goes out in quotes, and ReadInteger accepts the
    // quoted form.
    if (v >= -kExactInDouble && v <= kExactInDouble) return Int(v);
    return String(std::to_string(v));
  }
  Writer& Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
    return Done();
  }
  Writer& Double(double v) {
    Separate();
    // JSON has no notation for infinity or NaN. The null written instead makes the reader keep its
    // default.
    if (!std::isfinite(v)) {
      out_ += "null";
      return Done();
    }
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, v).ptr;
    AppendReal(text, end);
    return Done();
  }
  /// The shortest decimal that reads back as the same float (0.1f as 0.1, not as the double
  /// it widens to); readers parse it as a double first, so that path is checked too.
  Writer& Float(float f) {
    // Double places its own separator, so this way out and the one below must come before
    // Separate, or the comma would appear twice.
    if (!std::isfinite(f)) return Double(f);
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, f).ptr;
    // Parsing to double and then narrowing rounds twice, which can end on a neighbouring float. In
    // that case the exact double value is written instead.
    double back = 0;
    if (std::from_chars(text, end, back).ec != std::errc{} || static_cast<float>(back) != f)
      return Double(static_cast<double>(f));
    Separate();
    AppendReal(text, end);
    return Done();
  }
  Writer& String(std::string_view s) {
    Separate();
    // Printable ASCII without quotes or backslashes is copied as it is. Other text, including
    // accented letters, goes through the JSON library, whose result already has its quotes.
    const bool plain = std::all_of(s.begin(), s.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80 && c != '"' &&
             c != '\\';
    });
    if (plain) {
      out_ += '"';
      out_ += s;
      out_ += '"';
    } else {
      // Escapes, and invalid UTF-8 from a player's text replaced rather than written unreadable.
      out_ += Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return Done();
  }

 private:
  // Has to run once before each key, bracket or value, and before any of its characters are added.
  void Separate() {
    if (comma_) out_ += ',';
  }
  Writer& Done() {
    comma_ = true;
    return *this;
  }
  void AppendReal(const char* begin, const char* end) {
    out_.append(begin, end);
    // Keeps whole values recognisable as reals: 5 is written as 5.0, while 1e+20 already shows it
    // by its exponent.
    if (std::find_if(begin, end, [](char c) { return c == '.' || c == 'e'; }) == end) out_ += ".0";
  }

  std::string& out_;
  // True when a value was just finished at the current level. One flag is enough for any depth,
  // because End sets it for the enclosing level.
  bool comma_ = false;
};

void WriteSkill(Writer& w, const Skill& s) {
  w.Begin('{');
  w.Key("cooltime").Float(s.cooltime());
  w.Key("levelLock").Int(s.levelLock());
  w.Key("levelUpCost").Int(s.levelUpCost());
  w.Key("power").Int(s.power());
  w.Key("skilltime").Float(s.skilltime());
  w.Key("ID").Int(s.ID);
  w.Key("level").Int(s.level);
  w.Key("remainTime").Float(s.remainTime);
  w.Key("data").Begin('{');
  w.Key("level").Int(s.data.level);
  w.Key("levelCost").Int(s.data.levelCost);
  w.Key("power").Int(s.data.power);
  w.Key("time").Float(s.data.time);
  w.Key("coolTime").Float(s.data.coolTime);
  w.Key("levelLock").Int(s.data.levelLock);
  w.End('}').End('}');
}

// The ally's cooltime, coinPower and levelUpCost are read from its `data`, so these three values
// appear twice: here and in the nested object.
void WriteAlly(Writer& w, const Ally& a) {
  w.Begin('{');
  w.Key("cooltime").Float(a.cooltime());
  w.Key("coinPower").Int(a.coinPower());
  w.Key("levelUpCost").Int(a.levelUpCost());
  w.Key("ID").Int(a.ID);
  w.Key("level").Int(a.level);
  w.Key("isLive").Bool(a.isLive);
  w.Key("isLock").Bool(a.isLock);
  w.Key("isPoison").Bool(a.isPoison);
  w.Key("isSpace").Bool(a.isSpace);
  w.Key("isSleep").Bool(a.isSleep);
  w.Key("remainTime").Float(a.remainTime);
  w.Key("poisonTime").Float(a.poisonTime);
  w.Key("data").Begin('{');
  w.Key("level").Int(a.data.level);
  w.Key("levelCost").Int(a.data.levelCost);
  w.Key("coinPower").Int(a.data.coinPower);
  w.Key("coolTime").Float(a.data.coolTime);
  w.End('}').End('}');
}

void WriteCostume(Writer& w, const Costume& c) {
  w.Begin('{').Key("ID").Int(c.ID).Key("isEquip").Bool(c.isEquip).Key("isBuy").Bool(c.isBuy).End('}');
}

void WriteField(Writer& w, const Field& f) {
  w.Begin('{').Key("ID").Int(f.ID).Key("isClear").Bool(f.isClear).Key("isHere").Bool(f.isHere);
  w.Key("isLock").Bool(f.isLock).End('}');
}

void WriteBuild(Writer& w, const Build& b) {
  w.Begin('{').Key("ID").Int(b.ID).Key("level").Int(b.level).Key("remainTime").Float(b.remainTime).End('}');
}

void WriteAlbum(Writer& w, const Album& a) {
  w.Begin('{')
      .Key("ID")
      .Int(a.ID)
      .Key("isComplete")
      .Bool(a.isComplete)
      .Key("isReward")
      .Bool(a.isReward)
      .End('}');
}

void WriteAchievement(Writer& w, const Achievement& a) {
  w.Begin('{').Key("Id").String(a.Id).Key("isComplete").Bool(a.isComplete).Key("isReward").Bool(a.isReward);
  // Written by name, so the text does not depend on the kind's numeric value; ReadKind takes both
  // forms.
  w.Key("kind").String(rk::EnumText(a.kind)).End('}');
}

void WriteStatistics(Writer& w, const Statistics& s) {
  w.Begin('{');
  // Always text, since the total can exceed any machine integer.
  w.Key("TotalCoin").String(s.TotalCoin);
  w.Key("TotalGetRuby").Int(s.TotalGetRuby);
  w.Key("TotalContract").Int(s.TotalContract);
  w.Key("TotalRebirth").Int(s.TotalRebirth);
  w.Key("TotalNewsPaper").Int(s.TotalNewsPaper);
  w.Key("TotalGiftBox").Int(s.TotalGiftBox);
  w.Key("TotalRich").Int(s.TotalRich);
  w.Key("TotalLuckyBus").Int(s.TotalLuckyBus);
  w.Key("TotalThief").Int(s.TotalThief);
  w.Key("TotalLotto").Int(s.TotalLotto);
  w.Key("TotalCat").Int(s.TotalCat);
  w.Key("TotalBoost").Int(s.TotalBoost);
  w.Key("TotalFever").Int(s.TotalFever);
  w.Key("TotalPoison").Int(s.TotalPoison);
  w.Key("TotalBomb").Int(s.TotalBomb);
  w.Key("TopCombo").Int(s.TopCombo);
  w.Key("TopLevel").Int(s.TopLevel);
  // Goes through Int64 because it may pass the range a double holds exactly.
  w.Key("CoinPerSec").Int64(s.CoinPerSec);
  w.Key("StartTime").Double(s.StartTime);
  w.Key("TotalPlayTime").Double(s.TotalPlayTime);
  w.Key("LastSave").Double(s.LastSave);
  w.Key("LoginCount").Int(s.LoginCount);
  w.End('}');
}

// Writes the entries in list order, and an empty list as []. Every entry must be non-null, as each
// is dereferenced. The element type ties the list to its write function, so a mismatched pair does
// not compile.
template <typename T>
void WriteList(Writer& w, std::string_view name, const RecordList<T>& list,
               void (*write)(Writer&, const T&)) {
  w.Key(name).Begin('[');
  for (const auto& r : list) write(w, *r);
  w.End(']');
}

// ---------------------------------------------------------------- reading

/// Where in the document a value sits, for the error message.
class Path {
 public:
  // Holds only a pointer to its parent and a view of the name, so both must outlive it. Each
  // reader level keeps its Path on the stack for the length of the nested call, and a read that
  // succeeds never builds the text.
  Path(const Path* parent, std::string_view name, int index = -1)
      : parent_(parent), name_(name), index_(index) {}
  // Works from the root outward: the root gives an empty text, the member "allyList", the entry
  // "allyList[2]" and its member "allyList[2].level". An index is never negative, so -1 marks a
  // named step.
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
  // The replace handler keeps broken UTF-8 in the value from raising a different exception here.
  std::string shown = found.dump(-1, ' ', false, Json::error_handler_t::replace);
  // A long value is cut to 37 characters plus three dots, 40 in all.
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  throw SaveFormatError(at.Text() + ": expected " + std::string(expected) + ", found " + shown);
}

// The number must fill the whole text: "12x", " 12", "+12" and an empty text all fail, and so does
// a number too large for the type.
template <typename T>
bool FromText(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && !text.empty();
}

// Accepts a whole number in any form it may have been stored in: a JSON integer, a real without a
// fraction such as 5.0, or digits in a string. Each form is checked against the range of T before
// the assignment, so a failed read leaves `out` unchanged. Null also leaves it as it is.
template <typename T>
void ReadInteger(const Json& v, T& out, const Path& at) {
  if (v.is_null()) return;
  // The library counts unsigned numbers as integers too. They are kept apart because one above the
  // signed 64-bit range would change its value in get<std::int64_t>.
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
    // The upper bound is written as minus the minimum and excluded. For 64 bits that is 2^63,
    // which a double holds exactly, whereas the maximum 2^63 - 1 would be rounded up to it and let
    // 2^63 through to the cast.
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

// A float is read as a double and then narrowed, the same path Writer::Float tries out before it
// settles on the short form.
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

// Takes only JSON's own true and false; 0, 1 and "true" are errors.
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
    // A whole number stands for its digits, so an Id stored as 4 reads as "4". A real is refused.
    out = v.dump();
  } else {
    Fail(at, "a text", v);
  }
}

// Tries the kind's name first and its numeric value second: "LEVEL_10", 3 and "3" all give the
// same kind. A number that names no kind is an error.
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
    // The integer reader's own error is swallowed so that the message below speaks of a mission
    // kind.
    try {
      ReadInteger(v, number, at);
    } catch (const SaveFormatError&) {
      number = -1;
    }
  }
  // -1 stands for "no number was read"; it names no kind and so leads to the error.
  if (!rk::EnumName(static_cast<ACHIEVEMENT_KIND>(number)).empty()) {
    out = static_cast<ACHIEVEMENT_KIND>(number);
    return;
  }
  Fail(at, "a mission kind", v);
}

/// Member readers of one record type, by member name.
template <typename T>
using Members = std::unordered_map<std::string_view, std::function<void(const Json&, T&, const Path&)>>;

// Goes through the members the document has, not those the table knows. What the document lacks
// therefore keeps its value in `out`, and names without a reader are passed over.
template <typename T>
void ReadObject(const Json& v, T& out, const Members<T>& members, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_object()) Fail(at, "an object", v);
  for (const auto& [name, value] : v.items()) {
    const auto it = members.find(name);
    // The path takes its name from the table's key, which lives as long as the program.
    if (it != members.end()) it->second(value, out, Path(&at, it->first));
  }
}

template <typename T>
void ReadList(const Json& v, RecordList<T>& out, const Members<T>& members, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_array()) Fail(at, "a list", v);
  // A list in the document replaces the current one, while null leaves it alone.
  out.clear();
  int index = 0;
  for (const Json& item : v) {
    // Each entry starts from its type's defaults, so members missing from an older save get those.
    // A null entry becomes a default record.
    T record{};
    ReadObject(item, record, members, Path(&at, {}, index++));
    // Appended only after the entry has been read in full.
    Append(out, std::move(record));
  }
}

// Member tables: the name of each member and how to read it into its record.
#define RK_FIELD(Type, name, reader)                                             \
  {                                                                              \
#name, [](const Json& v, Type& r, const Path& at) { reader(v, r.name, at); } \
  }
// For values behind a getter and setter of the same name. The local starts from the current value,
// so a null in the document sets back what was there.
#define RK_PROPERTY(Type, name, ValueType, reader)          \
  {                                                         \
#name, [](const Json& v, Type& r, const Path& at) {       \
      ValueType value = r.name();                             \
      reader(v, value, at);                                   \
      r.name(value);                                          \
    } \
  }

// Like the other tables, built on the first call and shared by all later reads. The keys are views
// of string literals made from the member names, so renaming a C++ member also changes the name
// expected in the document.
const Members<SkillData>& SkillDataMembers() {
  static const Members<SkillData> m = {
      RK_FIELD(SkillData, level, ReadInteger), RK_FIELD(SkillData, levelCost, ReadInteger),
      RK_FIELD(SkillData, power, ReadInteger), RK_FIELD(SkillData, time, ReadReal),
      RK_FIELD(SkillData, coolTime, ReadReal), RK_FIELD(SkillData, levelLock, ReadInteger),
  };
  return m;
}

// The nested object is read straight into the skill's own data, and errors inside it show a path
// such as "skillList[0].data.power".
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

// The outer cooltime and data.coolTime end up in the same field, as do the other two accessor
// values. Members are read in document order, so the later one wins; for text from Write that is
// the one inside `data`.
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

// The Id is stored as found, even in an old platform form; SaveData::CopyAchievement translates it
// afterwards.
const Members<Achievement>& AchievementMembers() {
  static const Members<Achievement> m = {
      RK_FIELD(Achievement, Id, ReadString),
      RK_FIELD(Achievement, isComplete, ReadBool),
      RK_FIELD(Achievement, isReward, ReadBool),
      RK_FIELD(Achievement, kind, ReadKind),
  };
  return m;
}

// Checks the digits while the place in the document is still known. `out` is replaced only once
// the text parses. The total may be a string or a JSON whole number.
void ReadTotalCoin(const Json& v, std::string& out, const Path& at) {
  std::string text = out;
  ReadString(v, text, at);
  if (!BigInteger::Parse(text)) Fail(at, "a whole number", v);
  out = text;
}

// The integer limits follow each member's own type, so CoinPerSec takes the wide range and the
// quoted form that Writer::Int64 produces.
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

// The reader gets the table itself, not the function, so `members` is named without parentheses in
// the entries below.
#define RK_LIST(name, members)                                                                    \
  {                                                                                               \
#name, [](const Json& v, SaveData& r, const Path& at) { ReadList(v, r.name, members(), at); } \
  }

// The top level of the document. Each list entry names the table for its element type, and skills
// and buffs share one because both hold Skill records.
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

// The members go out in a fixed order, so equal data gives equal text.
std::string SaveDocument::Write(const SaveData& d) {
  std::string out;
  // Reserves room up front to spare repeated growth; a longer document still fits.
  out.reserve(12 * 1024);
  Writer w(out);
  w.Begin('{');
  w.Key("homeName").String(d.homeName);
  w.Key("ruby").Int(d.ruby);
  w.Key("coin").Int64(d.coin);
  w.Key("contract").Int(d.contract);
  w.Key("rebirth").Int(d.rebirth);
  w.Key("rebirthPoint").Int(d.rebirthPoint);
  w.Key("clientVersion").Float(d.clientVersion);
  w.Key("serverTime").Double(d.serverTime);
  w.Key("isFBLike").Bool(d.isFBLike);
  w.Key("isReview").Bool(d.isReview);
  w.Key("isNoAds").Bool(d.isNoAds);
  w.Key("isNoAds1").Bool(d.isNoAds1);
  w.Key("isNotification").Bool(d.isNotification);
  w.Key("isIntro").Bool(d.isIntro);
  w.Key("cps").Int64(d.cps);
  w.Key("combo").Int(d.combo);
  w.Key("playTime").Double(d.playTime);
  w.Key("lastUpdate").String(d.lastUpdate);
  w.Key("isBGM").Int(d.isBGM);
  w.Key("isSFX").Int(d.isSFX);
  WriteList(w, "buffList", d.buffList, WriteSkill);
  WriteList(w, "allyList", d.allyList, WriteAlly);
  WriteList(w, "skillList", d.skillList, WriteSkill);
  WriteList(w, "costumeList", d.costumeList, WriteCostume);
  WriteList(w, "fieldList", d.fieldList, WriteField);
  WriteList(w, "buildList", d.buildList, WriteBuild);
  WriteList(w, "albumList", d.albumList, WriteAlbum);
  WriteList(w, "achievement", d.achievement, WriteAchievement);
  // The key leaves the writer waiting for a value, which the object opened by WriteStatistics
  // supplies.
  w.Key("statistics");
  WriteStatistics(w, d.statistics);
  w.End('}');
  return out;
}

// Fills a fresh SaveData and returns it only when everything was read. An error leaves by
// exception, so the caller never gets a half-read save.
SaveData SaveDocument::Read(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    // Removes the library's bracketed prefix, up to and including "] ", so the message begins with
    // the explanation. Text without that prefix is kept whole.
    if (const std::size_t close = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what.erase(0, close + 2);
    throw SaveFormatError("not JSON: " + what);
  }
  // Needed for null above all: ReadObject would accept it without complaint and return a save made
  // of defaults.
  if (!j.is_object()) throw SaveFormatError("the save document is not a JSON object");
  SaveData data;
  // An empty root name makes paths start at the first member, without a leading dot.
  const Path root(nullptr, {});
  ReadObject(j, data, SaveDataMembers(), root);
  return data;
}

}  // namespace rusket
