#include "engine/ui/TextMarkup.h"

#include "engine/ui/Widget.h"

namespace rk {

void ParseMarkup(std::string_view marked, std::vector<TextRun>& out) {
  out.clear();
  std::vector<glm::vec4> colors;
  bool strike = false;
  auto current = [&]() -> TextRun& {
    const bool colored = !colors.empty();
    const glm::vec4 color = colored ? colors.back() : glm::vec4(1.f);
    if (out.empty() || out.back().colored != colored || out.back().color != color ||
        out.back().strike != strike) {
      if (!out.empty() && out.back().text.empty()) out.pop_back();
      out.push_back({{}, colored, color, strike});
    }
    return out.back();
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
        if (isTag) {
          i = close + 1;
          continue;
        }
      }
    }
    current().text.push_back(marked[i]);
    ++i;
  }
  if (!out.empty() && out.back().text.empty()) out.pop_back();
}

std::string StripMarkup(std::string_view marked) {
  std::vector<TextRun> runs;
  ParseMarkup(marked, runs);
  std::string plain;
  for (const TextRun& r : runs) plain += r.text;
  return plain;
}

}  // namespace rk
