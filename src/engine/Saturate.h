#pragma once
// Arithmetic that stops at the ends of its type instead of wrapping, and conversions from
// floating point that clamp instead of overflowing: balances, counters and stored times go
// through these, so an absurd value stays absurd but never turns negative or into garbage.

#include <cmath>
#include <concepts>
#include <limits>

namespace rk {

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// `a + b` held within [0, max]: a balance that may neither go negative nor wrap.
template <std::integral T>
constexpr T AddNonNegative(T a, T b) {
  const T sum = SaturatingAdd(a, b);
  return sum < 0 ? T{0} : sum;
}

/// Adds `amount` to `balance`, which stays within [0, max]; returns what was added in fact.
template <std::integral T>
constexpr T Book(T& balance, T amount) {
  const T before = balance < 0 ? T{0} : balance;
  balance = AddNonNegative(before, amount);
  return balance - before;
}

/// One more of a counter, stopping at the type's end.
template <std::integral T>
constexpr void Count(T& counter) {
  counter = SaturatingAdd(counter, T{1});
}

/// `v` as `To`: NaN as 0, anything beyond the type's range as its nearest end.
template <std::integral To, std::floating_point From>
constexpr To ClampToInt(From v) {
  if (std::isnan(v)) return To{0};
  // The limits as From can round up past the type (2^63 - 1 as a double is 2^63), so compare
  // with a bound that is exact in From.
  constexpr From top = static_cast<From>(std::numeric_limits<To>::max() / 2 + 1) * From{2};
  constexpr From bottom = static_cast<From>(std::numeric_limits<To>::min());
  if (v >= top) return std::numeric_limits<To>::max();
  if (v <= bottom) return std::numeric_limits<To>::min();
  return static_cast<To>(v);
}

/// `v` as a float: NaN as 0, beyond a float's range as its largest finite value of that sign.
template <std::floating_point From>
constexpr float ClampToFloat(From v) {
  if (std::isnan(v)) return 0.f;
  constexpr float top = std::numeric_limits<float>::max();
  if (v >= static_cast<From>(top)) return top;
  if (v <= -static_cast<From>(top)) return -top;
  return static_cast<float>(v);
}

/// A finite `v`, else `fallback` for NaN and the nearest finite end for an infinity.
template <std::floating_point T>
constexpr T Finite(T v, T fallback = T{0}) {
  if (std::isnan(v)) return fallback;
  if (std::isinf(v)) return v > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  return v;
}

}  // namespace rk
