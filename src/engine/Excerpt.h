#pragma once
// Offending input quoted in an error message: at most a line's worth of it, so a huge bad
// line or document does not flood the log.

#include <cstddef>
#include <string>
#include <string_view>

namespace rk {

inline constexpr std::size_t kExcerptLength = 60;

/// `text`, or its first characters followed by "..." when it is longer than `limit`. A cut
/// never splits a UTF-8 sequence.
inline std::string Excerpt(std::string_view text, std::size_t limit = kExcerptLength) {
  if (text.size() <= limit) return std::string(text);
  std::size_t cut = limit - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace rk
