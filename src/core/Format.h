#pragma once
// Composite formatting of the game's texts: "{0}", "{0:#,##0}", "{1:D2}", "{0:F1}s",
// "{0:yyyy.MM.d}", "{0,-8}", "{{" and "}}" for literal braces.
//
// Localised texts are format strings too, and they come from translators, so nothing here
// throws: a placeholder with no argument, or one that cannot be read, stays in the text as
// written, and a stray brace is kept as a character.
//
// Numbers use the invariant conventions: "." for decimals, "," between thousands. Rounding to a
// number of decimals is half away from zero on the shortest decimal form of the value, so
// 0.125 with "F2" is "0.13" and 2.5 with "#,##0" is "3".
//
// Format strings:
//   numbers   D[n] (whole, zero-padded to n digits), F[n] (n decimals, default 2),
//             N[n] (F with thousands separators), P[n] (times 100, " %"), X[n] (hex),
//             G / R / none (the plain value), or a custom pattern of 0 # . , % with literal text,
//             'quoted' or \escaped literals and up to three sections "positive;negative;zero".
//             Literals inside the digits of a custom pattern are not supported.
//   moments   custom patterns of yyyy yy y MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f.. tt
//             (DateTime, core/Calendar.h)
//   texts     any format: the text as it is.
//
// Extending: a type gets a format argument by an overload `FormatArg ToFormatArg(const T&)`
// found by argument-dependent lookup, e.g. a big integer returning FormatArg::Decimal(digits).

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/Calendar.h"
#include "engine/Enum.h"

namespace rusket {

class FormatArg;

template <typename T>
concept FormatConvertible = requires(const T& value) {
  { ToFormatArg(value) } -> std::same_as<FormatArg>;
};

template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

/// One argument of a format: a number, a text, a moment, or the decimal digits of an integer of
/// any size.
class FormatArg {
 public:
  /// Decimal text of an integer ("-12345678901234567890"); numeric formats apply to it.
  struct Digits {
    std::string text;
  };
  using Value = std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string, Digits, DateTime>;

  template <FormatInteger T>
  FormatArg(T value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>)
      value_ = static_cast<std::int64_t>(value);
    else
      value_ = static_cast<std::uint64_t>(value);
  }
  FormatArg(double value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  FormatArg(float value) : value_(value) {}   // NOLINT(google-explicit-constructor)
  FormatArg(bool value) : value_(value) {}    // NOLINT(google-explicit-constructor)
  FormatArg(const char* text) : value_(std::string(text ? text : "")) {}  // NOLINT
  FormatArg(std::string_view text) : value_(std::string(text)) {}         // NOLINT
  FormatArg(std::string text) : value_(std::move(text)) {}                // NOLINT
  FormatArg(const DateTime& moment) : value_(moment) {}                   // NOLINT
  FormatArg(Digits digits) : value_(std::move(digits)) {}                 // NOLINT
  /// A named enumeration prints its member name.
  template <rk::NamedEnum E>
  FormatArg(E value) : value_(rk::EnumText(value)) {}  // NOLINT(google-explicit-constructor)
  template <FormatConvertible T>
  requires(!std::is_arithmetic_v<T>) FormatArg(const T& value)
      : FormatArg(ToFormatArg(value)) {}  // NOLINT(google-explicit-constructor)

  static FormatArg Decimal(std::string digits) { return FormatArg(Digits{std::move(digits)}); }

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

/// One value written with one format ("#,##0", "D2", "yyyy.MM.d"; empty: plain).
std::string FormatValue(const FormatArg& arg, std::string_view fmt = {});

/// The composite format `pattern` with its placeholders replaced.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);
/// The same, written over `out`: a text refreshed every frame or every event keeps one buffer.
void FormatArgsTo(std::string& out, std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

/// Format into a reused buffer; returns it.
template <typename... Args>
const std::string& FormatTo(std::string& out, std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  FormatArgsTo(out, pattern, list);
  return out;
}

}  // namespace rusket
