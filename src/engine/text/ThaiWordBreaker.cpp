/*
 * Finds line breaks in Thai text with libthai's dictionary, or by letter clusters when th_brk_new
 * gives no breaker; the first call decides for the whole run.
 */
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <memory>

#include "engine/text/WordBreak.h"

namespace rk {

namespace {

struct BrkDeleter {
  void operator()(ThBrk* brk) const { th_brk_delete(brk); }
};

// libthai's dictionary breaker (maximal matching over its Thai word list).
class LibThaiBreaker final : public WordBreaker {
 public:
  explicit LibThaiBreaker(ThBrk* brk) : brk_(brk) {}

  void Breaks(std::u32string_view text, std::vector<std::size_t>& out) override {
    if (!HasThai(text)) return;
    wide_.assign(text.begin(), text.end());
    // libthai is given no length and reads up to a zero, which a string_view does not promise.
    wide_.push_back(0);
    positions_.resize(text.size() + 1);
    const int count = th_brk_wc_find_breaks(brk_.get(), wide_.data(), positions_.data(), positions_.size());
    for (int k = 0; k < count; ++k) {
      const auto at = static_cast<std::size_t>(positions_[static_cast<std::size_t>(k)]);
      // Keeps inner, increasing indexes only: for six characters, 0 and 6 are dropped, and 3 is
      // kept unless `out` already ends at 3 or later.
      if (at > 0 && at < text.size() && (out.empty() || out.back() < at)) out.push_back(at);
    }
  }

 private:
  std::unique_ptr<ThBrk, BrkDeleter> brk_;
  std::vector<thwchar_t> wide_;  // scratch, kept between calls
  std::vector<int> positions_;
};

std::unique_ptr<WordBreaker> MakeBreaker() {
  static_assert(sizeof(thwchar_t) >= sizeof(char32_t), "libthai's wide characters hold a code point");
  if (ThBrk* brk = th_brk_new(nullptr)) return std::make_unique<LibThaiBreaker>(brk);
  return std::make_unique<ClusterBreaker>();  // no dictionary installed
}

}  // namespace

WordBreaker& ThaiWordBreaker() {
  // Callers share this object, scratch buffers included, so calls to Breaks must not overlap.
  static const std::unique_ptr<WordBreaker> breaker = MakeBreaker();
  return *breaker;
}

}  // namespace rk
