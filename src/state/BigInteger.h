#pragma once
// An arbitrary-precision signed integer (the coin total), over GMP.

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rusket {

class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(std::int64_t value);  // NOLINT(google-explicit-constructor): a number is a number

  /// Decimal digits with an optional leading '-' (or '+'); nothing else, not even spaces.
  static std::optional<BigInteger> Parse(std::string_view text);

  /// Plain decimal text: "-1234567".
  std::string ToString() const;
  /// Decimal text with a comma between groups of three digits: "-1,234,567".
  std::string ToGroupedString() const;
  /// The value when it fits in 64 bits.
  std::optional<std::int64_t> ToInt64() const;
  double ToDouble() const { return value_.get_d(); }
  int Sign() const { return sgn(value_); }

  BigInteger& operator+=(const BigInteger& o) {
    value_ += o.value_;
    return *this;
  }
  BigInteger& operator-=(const BigInteger& o) {
    value_ -= o.value_;
    return *this;
  }
  /// Adds a machine integer in place, without a temporary big number (coins land every frame).
  BigInteger& operator+=(std::int64_t v);
  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return cmp(a.value_, b.value_) <=> 0;
  }

 private:
  explicit BigInteger(mpz_class value) : value_(std::move(value)) {}
  mpz_class value_;
};

}  // namespace rusket
