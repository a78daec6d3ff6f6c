/*
 * Converts table text to numbers, falling back to 0 instead of reporting an error. All three
 * conversions share one strict parse that trims the text, drops a plus sign and demands that every
 * remaining character belongs to the number.
 */
#include "data/CellConvert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

namespace rusket {

namespace {

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The number text without a leading '+', or nothing when the text cannot be a number.
std::optional<std::string_view> NumberText(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Without this check "+-5" would lose its plus and read as -5.
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  return s;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  const std::optional<std::string_view> s = NumberText(text);
  if (!s) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
  // Trailing characters fail the parse: "2.7" read as an integer stops at the point and is
  // rejected.
  if (ec != std::errc{} || end != s->data() + s->size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

int ObjectToInt(std::string_view text) {
  if (const std::optional<int> i = Parse<int>(text); i && *i != 0) return *i;
  if (const std::optional<double> d = Parse<double>(text)) {
    // "2.7" arrives here and gives 2. The range test must precede the cast, which is undefined for
    // values an int cannot hold; "3000000000" fails it and gives 0.
    const double t = std::trunc(*d);
    if (t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max())
      return static_cast<int>(t);
  }
  return 0;
}

std::int64_t ObjectToLong(std::string_view text) { return Parse<std::int64_t>(text).value_or(0); }

float ObjectToFloat(std::string_view text) { return Parse<float>(text).value_or(0.0f); }

}  // namespace rusket
