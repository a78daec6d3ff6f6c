// The sprite catalogue parser takes any text; what it accepts has sizes the painter can hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/SpriteRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const rk::SpriteCatalogue catalogue = rk::SpriteCatalogue::Parse(text, &errors);
  for (const rk::SpriteRecipe& r : catalogue.Recipes()) {
    if (r.width < 1 || r.width > 2048 || r.height < 1 || r.height > 2048) std::abort();
    for (const rk::EmojiPlacement& e : r.emoji)
      if (!(e.size > 0.f && e.size <= 2.f)) std::abort();
  }
  for (const std::string& e : errors)
    if (e.size() > 400) std::abort();
  return 0;
}
