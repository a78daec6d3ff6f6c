#include "state/SaveDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Excerpt.h"
#include "engine/Saturate.h"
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

  Writer& Begin(char bracket) {
    Separate();
    out_ += bracket;
    comma_ = false;
    return *this;
  }
  Writer& End(char bracket) {
    out_ += bracket;
    comma_ = true;
    return *this;
  }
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
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, v).ptr);
    return Done();
  }
  /// A 64-bit integer a double cannot hold exactly goes as a string of digits.
  Writer& Int64(std::int64_t v) {
    if (v >= -kExactInDouble && v <= kExactInDouble) return Int(v);
    return String(std::to_string(v));
  }
  Writer& Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
    return Done();
  }
  /// A non-finite value (the reader refuses them) goes as 0 for NaN and as the nearest finite
  /// end for an infinity, never as null.
  Writer& Double(double v) {
    Separate();
    v = rk::Finite(v);
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, v).ptr;
    AppendReal(text, end);
    return Done();
  }
  /// The shortest decimal that reads back as the same float (0.1f as 0.1, not as the double
  /// it widens to); readers parse it as a double first, so that path is checked too.
  Writer& Float(float f) {
    // Most saved floats are whole seconds or zero; below 10^5 their shortest form is the digits.
    if (std::fabs(f) < 1e5f && std::trunc(f) == f && !std::signbit(f)) return WholeReal(static_cast<int>(f));
    if (!std::isfinite(f)) f = rk::Finite(f);
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, f).ptr;
    double back = 0;
    if (std::from_chars(text, end, back).ec != std::errc{} || rk::ClampToFloat(back) != f)
      return Double(static_cast<double>(f));
    Separate();
    AppendReal(text, end);
    return Done();
  }
  Writer& String(std::string_view s) {
    Separate();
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
  void Separate() {
    if (comma_) out_ += ',';
  }
  Writer& Done() {
    comma_ = true;
    return *this;
  }
  Writer& WholeReal(int v) {
    Separate();
    char text[16];
    out_.append(text, std::to_chars(text, text + sizeof text, v).ptr);
    out_ += ".0";
    return Done();
  }
  void AppendReal(const char* begin, const char* end) {
    out_.append(begin, end);
    if (std::find_if(begin, end, [](char c) { return c == '.' || c == 'e'; }) == end) out_ += ".0";
  }

  std::string& out_;
  // True when a value was just finished at the current level. One flag is enough for any depth,
  // because End sets it for the enclosing level.
  bool comma_ = false;
};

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
  const std::string shown = rk::Excerpt(found.dump(-1, ' ', false, Json::error_handler_t::replace), 40);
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

/// A finite number that `T` holds: infinities, NaN ("inf" and "nan" as text) and a float
/// member's value beyond a float's range are refused.
template <typename T>
void ReadReal(const Json& v, T& out, const Path& at) {
  if (v.is_null()) return;
  double d = 0;
  bool read = false;
  if (v.is_number()) {
    d = v.get<double>();
    read = true;
  } else if (v.is_string()) {
    read = FromText(v.get_ref<const std::string&>(), d);
  }
  if constexpr (std::is_same_v<T, float>) {
    // The shortest text of the largest float reads as a double just above it; half a float step
    // past it is where rounding would reach infinity.
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    if (read && std::isfinite(d) && std::fabs(d) < kRoundsToInfinity) {
      out = rk::ClampToFloat(d);
      return;
    }
  } else if (read && std::isfinite(d)) {
    out = d;
    return;
  }
  if (!read) Fail(at, "a number", v);
  Fail(at, std::is_same_v<T, float> ? "a finite number within a float's range" : "a finite number", v);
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

// Checks the digits while the place in the document is still known. `out` is replaced only once
// the text parses. The total may be a string or a JSON whole number.
void ReadTotalCoin(const Json& v, std::string& out, const Path& at) {
  std::string text = out;
  ReadString(v, text, at);
  if (!BigInteger::Parse(text)) Fail(at, "a whole number", v);
  out = text;
}

// ---------------------------------------------------------------- member tables

/// One member of a record type: its name in the document, and how it is written and read.
template <typename T>
struct Member {
  std::string_view name;
  void (*write)(Writer&, const T&);
  void (*read)(const Json&, T&, const Path&);
};

/// The members of a record type in document order; specialised below for every type saved.
template <typename T>
struct Schema;

template <typename T>
struct IsRecordList : std::false_type {};
template <typename T>
struct IsRecordList<RecordList<T>> : std::true_type {};

template <typename T>
void WriteObject(Writer& w, const T& record);
template <typename T>
void ReadObject(const Json& v, T& out, const Path& at);
template <typename T>
void ReadList(const Json& v, RecordList<T>& out, const Path& at);

/// A value by its type: the type decides the JSON form, so a member line names no writer or reader.
template <typename V>
void WriteValue(Writer& w, const V& v) {
  if constexpr (std::is_same_v<V, bool>) {
    w.Bool(v);
  } else if constexpr (std::is_same_v<V, int>) {
    w.Int(v);
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    w.Int64(v);
  } else if constexpr (std::is_same_v<V, float>) {
    w.Float(v);
  } else if constexpr (std::is_same_v<V, double>) {
    w.Double(v);
  } else if constexpr (std::is_same_v<V, std::string>) {
    w.String(v);
  } else if constexpr (std::is_same_v<V, ACHIEVEMENT_KIND>) {
    w.String(rk::EnumText(v));
  } else if constexpr (IsRecordList<V>::value) {
    w.Begin('[');
    for (const auto& r : v) WriteObject(w, *r);
    w.End(']');
  } else {
    WriteObject(w, v);
  }
}

template <typename V>
void ReadValue(const Json& j, V& v, const Path& at) {
  if constexpr (std::is_same_v<V, bool>) {
    ReadBool(j, v, at);
  } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>) {
    ReadInteger(j, v, at);
  } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
    ReadReal(j, v, at);
  } else if constexpr (std::is_same_v<V, std::string>) {
    ReadString(j, v, at);
  } else if constexpr (std::is_same_v<V, ACHIEVEMENT_KIND>) {
    ReadKind(j, v, at);
  } else if constexpr (IsRecordList<V>::value) {
    ReadList(j, v, at);
  } else {
    ReadObject(j, v, at);
  }
}

/// A data member `P` of `T` (or of a base of `T`).
template <typename T, auto P>
constexpr Member<T> DataMember(std::string_view name) {
  return {name, [](Writer& w, const T& r) { WriteValue(w, r.*P); },
          [](const Json& v, T& r, const Path& at) { ReadValue(v, r.*P, at); }};
}

/// A value of `T` reached through a getter and a setter of the same name.
template <typename T, typename V, V (T::*Get)() const, void (T::*Set)(V)>
constexpr Member<T> PropertyMember(std::string_view name) {
  return {name, [](Writer& w, const T& r) { WriteValue(w, (r.*Get)()); },
          [](const Json& v, T& r, const Path& at) {
            V value = (r.*Get)();
            ReadValue(v, value, at);
            (r.*Set)(value);
          }};
}

#define RK_FIELD(Type, name) DataMember<Type, &Type::name>(#name)
#define RK_PROPERTY(Type, name, V) PropertyMember<Type, V, &Type::name, &Type::name>(#name)

// One member a line, whatever the formatter would pack.
// clang-format off
template <>
struct Schema<SkillData> {
  static constexpr Member<SkillData> members[] = {
      RK_FIELD(SkillData, level),
      RK_FIELD(SkillData, levelCost),
      RK_FIELD(SkillData, power),
      RK_FIELD(SkillData, time),
      RK_FIELD(SkillData, coolTime),
      RK_FIELD(SkillData, levelLock),
  };
};

template <>
struct Schema<Skill> {
  // The getters repeat `data` ahead of it, as older documents have them.
  static constexpr Member<Skill> members[] = {
      RK_PROPERTY(Skill, cooltime, float),
      RK_PROPERTY(Skill, levelLock, int),
      RK_PROPERTY(Skill, levelUpCost, int),
      RK_PROPERTY(Skill, power, int),
      RK_PROPERTY(Skill, skilltime, float),
      RK_FIELD(Skill, ID),
      RK_FIELD(Skill, level),
      RK_FIELD(Skill, remainTime),
      RK_FIELD(Skill, data),
  };
};

template <>
struct Schema<UnitData> {
  static constexpr Member<UnitData> members[] = {
      RK_FIELD(UnitData, level),
      RK_FIELD(UnitData, levelCost),
      RK_FIELD(UnitData, coinPower),
      RK_FIELD(UnitData, coolTime),
  };
};

template <>
struct Schema<Ally> {
  static constexpr Member<Ally> members[] = {
      RK_PROPERTY(Ally, cooltime, float),
      RK_PROPERTY(Ally, coinPower, int),
      RK_PROPERTY(Ally, levelUpCost, int),
      RK_FIELD(Ally, ID),
      RK_FIELD(Ally, level),
      RK_FIELD(Ally, isLive),
      RK_FIELD(Ally, isLock),
      RK_FIELD(Ally, isPoison),
      RK_FIELD(Ally, isSpace),
      RK_FIELD(Ally, isSleep),
      RK_FIELD(Ally, remainTime),
      RK_FIELD(Ally, poisonTime),
      RK_FIELD(Ally, data),
  };
};

template <>
struct Schema<Costume> {
  static constexpr Member<Costume> members[] = {
      RK_FIELD(Costume, ID),
      RK_FIELD(Costume, isEquip),
      RK_FIELD(Costume, isBuy),
  };
};

template <>
struct Schema<Field> {
  static constexpr Member<Field> members[] = {
      RK_FIELD(Field, ID),
      RK_FIELD(Field, isClear),
      RK_FIELD(Field, isHere),
      RK_FIELD(Field, isLock),
  };
};

template <>
struct Schema<Build> {
  static constexpr Member<Build> members[] = {
      RK_FIELD(Build, ID),
      RK_FIELD(Build, level),
      RK_FIELD(Build, remainTime),
  };
};

template <>
struct Schema<Album> {
  static constexpr Member<Album> members[] = {
      RK_FIELD(Album, ID),
      RK_FIELD(Album, isComplete),
      RK_FIELD(Album, isReward),
  };
};

template <>
struct Schema<Achievement> {
  static constexpr Member<Achievement> members[] = {
      RK_FIELD(Achievement, Id),
      RK_FIELD(Achievement, isComplete),
      RK_FIELD(Achievement, isReward),
      RK_FIELD(Achievement, kind),
  };
};

template <>
struct Schema<Statistics> {
  static constexpr Member<Statistics> members[] = {
      // The coin total is arbitrary-precision text; one that is not a whole number is refused.
      {"TotalCoin", [](Writer& w, const Statistics& r) { w.String(r.TotalCoin); },
       [](const Json& v, Statistics& r, const Path& at) { ReadTotalCoin(v, r.TotalCoin, at); }},
      RK_FIELD(Statistics, TotalGetRuby),
      RK_FIELD(Statistics, TotalContract),
      RK_FIELD(Statistics, TotalRebirth),
      RK_FIELD(Statistics, TotalNewsPaper),
      RK_FIELD(Statistics, TotalGiftBox),
      RK_FIELD(Statistics, TotalRich),
      RK_FIELD(Statistics, TotalLuckyBus),
      RK_FIELD(Statistics, TotalThief),
      RK_FIELD(Statistics, TotalLotto),
      RK_FIELD(Statistics, TotalCat),
      RK_FIELD(Statistics, TotalBoost),
      RK_FIELD(Statistics, TotalFever),
      RK_FIELD(Statistics, TotalPoison),
      RK_FIELD(Statistics, TotalBomb),
      RK_FIELD(Statistics, TopCombo),
      RK_FIELD(Statistics, TopLevel),
      RK_FIELD(Statistics, CoinPerSec),
      RK_FIELD(Statistics, StartTime),
      RK_FIELD(Statistics, TotalPlayTime),
      RK_FIELD(Statistics, LastSave),
      RK_FIELD(Statistics, LoginCount),
  };
};

template <>
struct Schema<SaveData> {
  static constexpr Member<SaveData> members[] = {
      RK_FIELD(SaveData, homeName),
      RK_FIELD(SaveData, ruby),
      RK_FIELD(SaveData, coin),
      RK_FIELD(SaveData, contract),
      RK_FIELD(SaveData, rebirth),
      RK_FIELD(SaveData, rebirthPoint),
      RK_FIELD(SaveData, clientVersion),
      RK_FIELD(SaveData, serverTime),
      RK_FIELD(SaveData, isFBLike),
      RK_FIELD(SaveData, isReview),
      RK_FIELD(SaveData, isNoAds),
      RK_FIELD(SaveData, isNoAds1),
      RK_FIELD(SaveData, isNotification),
      RK_FIELD(SaveData, isIntro),
      RK_FIELD(SaveData, cps),
      RK_FIELD(SaveData, combo),
      RK_FIELD(SaveData, playTime),
      RK_FIELD(SaveData, lastUpdate),
      RK_FIELD(SaveData, isBGM),
      RK_FIELD(SaveData, isSFX),
      RK_FIELD(SaveData, buffList),
      RK_FIELD(SaveData, allyList),
      RK_FIELD(SaveData, skillList),
      RK_FIELD(SaveData, costumeList),
      RK_FIELD(SaveData, fieldList),
      RK_FIELD(SaveData, buildList),
      RK_FIELD(SaveData, albumList),
      RK_FIELD(SaveData, achievement),
      RK_FIELD(SaveData, statistics),
  };
};

// clang-format on

#undef RK_FIELD
#undef RK_PROPERTY

// ---------------------------------------------------------------- objects and lists

template <typename T>
void WriteObject(Writer& w, const T& record) {
  w.Begin('{');
  for (const Member<T>& m : Schema<T>::members) {
    w.Key(m.name);
    m.write(w, record);
  }
  w.End('}');
}

/// The member called `name`. Documents list members in table order, so the search starts just
/// after the member found last (`next`).
template <typename T>
const Member<T>* FindMember(std::string_view name, std::size_t& next) {
  const auto& members = Schema<T>::members;
  constexpr std::size_t count = std::size(Schema<T>::members);
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = (next + n) % count;
    if (members[i].name == name) {
      next = i + 1;
      return &members[i];
    }
  }
  return nullptr;
}

/// Members by name; unknown ones are skipped, missing or null ones keep what `out` holds.
template <typename T>
void ReadObject(const Json& v, T& out, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_object()) Fail(at, "an object", v);
  std::size_t next = 0;
  for (const auto& [name, value] : v.items())
    if (const Member<T>* m = FindMember<T>(name, next)) m->read(value, out, Path(&at, m->name));
}

/// A list replaces what `out` holds; a null one leaves it.
template <typename T>
void ReadList(const Json& v, RecordList<T>& out, const Path& at) {
  if (v.is_null()) return;
  if (!v.is_array()) Fail(at, "a list", v);
  out.clear();
  int index = 0;
  for (const Json& item : v) {
    T record{};
    ReadObject(item, record, Path(&at, {}, index++));
    Append(out, std::move(record));
  }
}

}  // namespace

std::string SaveDocument::Write(const SaveData& d) {
  std::string out;
  out.reserve(12 * 1024);
  Writer w(out);
  WriteObject(w, d);
  return out;
}

namespace {

/// Refuses nesting deeper than any save document has before the parser sees it, so neither
/// parsing nor an error message recurses through a hostile document.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > SaveDocument::kMaxDepth)
        throw SaveFormatError("nested deeper than " + std::to_string(SaveDocument::kMaxDepth) + " levels");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

/// The library's message without its "[json.exception...] " tag, its quoted input shortened.
std::string LibraryMessage(const Json::exception& e) {
  std::string what = e.what();
  if (const std::size_t close = what.find("] ");
      what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
    what.erase(0, close + 2);
  if (const std::size_t quote = what.find('\'');
      quote != std::string::npos && what.size() - quote > rk::kExcerptLength)
    what = what.substr(0, quote + 1) + rk::Excerpt(std::string_view(what).substr(quote + 1)) + "'";
  return what;
}

}  // namespace

SaveData SaveDocument::Read(std::string_view text) {
  CheckDepth(text);
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw SaveFormatError("not JSON: " + LibraryMessage(e));
  } catch (const Json::exception& e) {
    // A number beyond a double, for one.
    throw SaveFormatError("not a readable JSON document: " + LibraryMessage(e));
  }
  if (!j.is_object()) throw SaveFormatError("the save document is not a JSON object");
  SaveData data;
  const Path root(nullptr, {});
  ReadObject(j, data, root);
  return data;
}

}  // namespace rusket
