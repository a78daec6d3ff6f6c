/*
 * Splits marked-up text into runs with one scan from left to right. Tags change only a colour
 * stack and a strike flag; a run is opened when the next plain character needs a look the last run
 * lacks.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/ui/Widget.h"

namespace rk {

void ParseMarkup(std::string_view marked, std::vector<TextRun>& out) {
  std::vector<glm::vec4> colors;
  ParseMarkup(marked, out, colors);
}

void ParseMarkup(std::string_view marked, std::vector<TextRun>& out, std::vector<glm::vec4>& colors) {
  // Runs are rewritten in place (`used` of them so far), so their strings keep their storage.
  colors.clear();
  std::size_t used = 0;
  bool strike = false;
  auto current = [&]() -> TextRun& {
    const bool colored = !colors.empty();
    const glm::vec4 color = colored ? colors.back() : glm::vec4(1.f);
    // Tags that cancel out do not split a run: "a[s][/s]b" gives the single run "ab".
    if (used == 0 || out[used - 1].colored != colored || out[used - 1].color != color ||
        out[used - 1].strike != strike) {
      if (used > 0 && out[used - 1].text.empty()) --used;
      if (used == out.size()) out.emplace_back();
      TextRun& run = out[used++];
      run.text.clear();
      run.colored = colored;
      run.color = color;
      run.strike = strike;
    }
    return out[used - 1];
  };
  std::size_t i = 0;
  while (i < marked.size()) {
    if (marked[i] == '[') {
      const std::size_t close = marked.find(']', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = marked.substr(i + 1, close - i - 1);
        glm::vec4 c;
        bool isTag = true;
        if (tag == "-") {
          // A surplus [-] is still swallowed as a tag.
          if (!colors.empty()) colors.pop_back();
        } else if (tag == "s") {
          strike = true;
        } else if (tag == "/s") {
          strike = false;
        } else if (ParseHexColor(tag, c)) {
          colors.push_back(c);
        } else {
          isTag = false;
        }
        // Otherwise only the '[' is kept as text and the scan goes on right behind it, so "[x[s]"
        // yields "[x" and still turns strike on.
        if (isTag) {
          i = close + 1;
          continue;
        }
      }
    }
    current().text.push_back(marked[i]);
    ++i;
  }
  if (used > 0 && out[used - 1].text.empty()) --used;
  // Drops runs left over from a longer earlier parse.
  out.resize(used);
}

std::string StripMarkup(std::string_view marked) {
  std::vector<TextRun> runs;
  ParseMarkup(marked, runs);
  std::string plain;
  for (const TextRun& r : runs) plain += r.text;
  return plain;
}

}  // namespace rk
