#include "engine/text/WordBreak.h"

#include <algorithm>

namespace rk {

namespace {

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool IsThaiConsonant(char32_t c) { return c >= 0x0E01 && c <= 0x0E2E; }
bool IsLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

}  // namespace

bool HasThai(std::u32string_view text) { return std::any_of(text.begin(), text.end(), IsThai); }

void ClusterBreaker::Breaks(std::u32string_view text, std::vector<std::size_t>& out) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t c = text[i];
    const char32_t before = text[i - 1];
    if (!IsThai(c) && !IsThai(before)) continue;
    if (IsLeadingVowel(before)) continue;
    // A Thai letter cluster starts at a consonant or a leading vowel; a Latin letter or a digit
    // next to Thai starts or ends a cluster of its own.
    if (IsThaiConsonant(c) || IsLeadingVowel(c) || !IsThai(c)) out.push_back(i);
  }
}

}  // namespace rk
