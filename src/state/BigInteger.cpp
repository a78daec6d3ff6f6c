/*
 * Wraps a GMP integer with strict parsing, plain and comma-grouped text, and checked conversion to
 * 64 bits. Where `long` is narrower than 64 bits, values pass through decimal text or a temporary
 * BigInteger instead of GMP's native calls.
 */
#include "state/BigInteger.h"

#include <algorithm>
#include <limits>

namespace rusket {

BigInteger::BigInteger(std::int64_t value) {
  // mpz_class takes long; on every platform we build for that is 64 bits, but stay exact anyway.
  if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
    value_ = static_cast<long>(value);
  } else {
    value_ = std::to_string(value);
  }
}

BigInteger& BigInteger::operator+=(std::int64_t v) {
  if constexpr (sizeof(unsigned long) >= sizeof(std::int64_t)) {
    // Negating in unsigned arithmetic also works for the lowest value: -2^63 gives 2^63, where a
    // signed negation would overflow.
    const auto magnitude =
        static_cast<unsigned long>(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
    if (v < 0)
      mpz_sub_ui(value_.get_mpz_t(), value_.get_mpz_t(), magnitude);
    else
      mpz_add_ui(value_.get_mpz_t(), value_.get_mpz_t(), magnitude);
  } else {
    *this += BigInteger(v);
  }
  return *this;
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  std::string_view digits = text;
  // Only one sign is removed, so "+-5" fails the digit check.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // GMP throws on text it cannot read; the check above ensures that only digits get here.
  mpz_class v(std::string(digits), 10);
  if (text.front() == '-') v = -v;
  return BigInteger(std::move(v));
}

std::string BigInteger::ToString() const { return value_.get_str(10); }

std::string BigInteger::ToGroupedString() const {
  const std::string plain = ToString();
  const std::size_t sign = plain.front() == '-' ? 1 : 0;
  const std::size_t digits = plain.size() - sign;
  std::string out(plain, 0, sign);
  out.reserve(plain.size() + digits / 3);
  for (std::size_t i = 0; i < digits; ++i) {
    // A comma goes in wherever a multiple of three digits remains: in 1234567 that is before i = 1
    // (6 left) and i = 4 (3 left), giving 1,234,567.
    if (i > 0 && (digits - i) % 3 == 0) out += ',';
    out += plain[sign + i];
  }
  return out;
}

std::optional<std::int64_t> BigInteger::ToInt64() const {
  static const BigInteger lo(std::numeric_limits<std::int64_t>::min());
  static const BigInteger hi(std::numeric_limits<std::int64_t>::max());
  // The range is checked first because get_si would silently cut a larger number down to its low
  // bits.
  if (*this < lo || *this > hi) return std::nullopt;
  if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
    return static_cast<std::int64_t>(value_.get_si());
  } else {
    return std::stoll(ToString());
  }
}

}  // namespace rusket
