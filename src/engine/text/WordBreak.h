#pragma once
// Where a line may break inside text written without spaces between its words (Thai).
//
// Thai puts spaces between phrases, not words, so a line breaker that knows only spaces either
// cuts a word in two or cannot break at all. A WordBreaker names the places between words inside
// such a stretch; the label's line breaking (engine/ui/Label.cpp) puts its line ends there.

#include <cstddef>
#include <string_view>
#include <vector>

namespace rk {

class WordBreaker {
 public:
  virtual ~WordBreaker() = default;
  /// Appends to `out`, in increasing order, each index i (0 < i < text.size()) such that a line may
  /// end before text[i]. Text of no Thai characters gives none.
  virtual void Breaks(std::u32string_view text, std::vector<std::size_t>& out) = 0;
};

/// Without a dictionary: breaks before a Thai consonant or leading vowel, never after a leading
/// vowel, so a line breaks between letter clusters and never starts with a mark, a following vowel
/// or a tone. Words may still be cut; it is what is left when libthai's dictionary does not load.
class ClusterBreaker final : public WordBreaker {
 public:
  void Breaks(std::u32string_view text, std::vector<std::size_t>& out) override;
};

/// The breaker of this program: libthai's dictionary breaker (its word list read from
/// /usr/share/libthai, or LIBTHAI_DICTDIR), else a ClusterBreaker. Made on first use; used from
/// one thread at a time.
WordBreaker& ThaiWordBreaker();

/// True when `text` holds a Thai character.
bool HasThai(std::u32string_view text);

}  // namespace rk
