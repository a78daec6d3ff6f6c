#pragma once
// The three cell conversions every table reader uses. Surrounding spaces and tabs are ignored,
// a leading '+' is allowed, and anything that is not a finite decimal number reads as 0.

#include <cstdint>
#include <string_view>

namespace rusket {

/// Decimal integer; when that fails or gives 0, a decimal real truncated toward zero; else 0.
/// A real outside the 32-bit range also reads as 0.
int ObjectToInt(std::string_view text);
/// Decimal 64-bit integer, else 0 (no reals: "2.5" is 0).
std::int64_t ObjectToLong(std::string_view text);
/// Decimal real in single precision, else 0.
float ObjectToFloat(std::string_view text);

}  // namespace rusket
