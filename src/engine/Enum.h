#pragma once
// Enumerations that know their member names.
//
//   struct TargetController { RK_ENUM(EVENT, TOUCH, BELT_SHOW, BELT_MOVE); };
//   rk::EnumName(TargetController::EVENT::TOUCH)      -> "TOUCH"
//   rk::EnumParse<TargetController::EVENT>("TOUCH")   -> EVENT::TOUCH
//
// RK_ENUM works inside a class (found by argument-dependent lookup through a friend);
// RK_ENUM_NS does the same at namespace scope. Explicit values must be decimal literals
// ("Tier1 = 1, Coin = 10"), which is all the game's enumerations use.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace rk {

struct EnumMember {
  int value = 0;
  std::string_view name;
};

namespace detail {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

constexpr std::size_t CountMembers(std::string_view src) {
  std::size_t n = Trim(src).empty() ? 0 : 1;
  for (char c : src) n += c == ',' ? 1 : 0;
  return n;
}

constexpr int ParseInt(std::string_view s) {
  s = Trim(s);
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return negative ? -v : v;
}

template <std::size_t N>
constexpr std::array<EnumMember, N> ParseMembers(std::string_view src) {
  std::array<EnumMember, N> out{};
  int next = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t comma = src.find(',');
    std::string_view item = src.substr(0, comma);
    src = comma == std::string_view::npos ? std::string_view{} : src.substr(comma + 1);
    const std::size_t eq = item.find('=');
    if (eq != std::string_view::npos) {
      next = ParseInt(item.substr(eq + 1));
      item = item.substr(0, eq);
    }
    out[i] = EnumMember{next, Trim(item)};
    ++next;
  }
  return out;
}

}  // namespace detail

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { rkEnumSource(e); };

/// All members of a named enumeration, in declaration order.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
  static constexpr std::string_view src = rkEnumSource(E{});
  static constexpr auto members = detail::ParseMembers<detail::CountMembers(src)>(src);
  return members;
}

/// The member's name; an empty view for a value that names no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const EnumMember& m : EnumMembers<E>())
    if (m.value == static_cast<int>(value)) return m.name;
  return {};
}

/// The member's name, or its number as text when it names no member.
template <NamedEnum E>
std::string EnumText(E value) {
  const std::string_view name = EnumName(value);
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// The member with exactly this name (case-sensitive).
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
  for (const EnumMember& m : EnumMembers<E>())
    if (m.name == name) return static_cast<E>(m.value);
  return std::nullopt;
}

/// The enumeration's own (unqualified) name, e.g. "EVENT".
template <NamedEnum E>
std::string_view EnumTypeName() {
  return rkEnumTypeName(E{});
}

template <NamedEnum E>
std::size_t EnumCount() {
  return EnumMembers<E>().size();
}

}  // namespace rk

#define RK_ENUM(Name, ...)                                                                       \
  enum class Name : int { __VA_ARGS__ };                                                         \
  [[maybe_unused]] friend constexpr std::string_view rkEnumSource(Name) { return #__VA_ARGS__; } \
  [[maybe_unused]] friend constexpr std::string_view rkEnumTypeName(Name) { return #Name; }

#define RK_ENUM_NS(Name, ...)                                                             \
  enum class Name : int { __VA_ARGS__ };                                                  \
  [[maybe_unused]] constexpr std::string_view rkEnumSource(Name) { return #__VA_ARGS__; } \
  [[maybe_unused]] constexpr std::string_view rkEnumTypeName(Name) { return #Name; }
