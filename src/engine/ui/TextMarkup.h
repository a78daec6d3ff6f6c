#pragma once
// Inline label markup: "[rrggbb]coloured[-]" (also rrggbbaa; tags nest, [-] goes back one),
// "[s]struck[/s]". Brackets that are not a tag stay in the text.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace rk {

struct TextRun {
  std::string text;  // may hold '\n'
  bool colored = false;
  glm::vec4 color{1.f};
  bool strike = false;
};

/// Splits marked-up text into runs of one look. Reuses `out`'s storage.
void ParseMarkup(std::string_view marked, std::vector<TextRun>& out);
/// The same with the caller's stack of open colours, for text parsed again and again.
void ParseMarkup(std::string_view marked, std::vector<TextRun>& out, std::vector<glm::vec4>& colors);
/// The text without its markup.
std::string StripMarkup(std::string_view marked);

}  // namespace rk
