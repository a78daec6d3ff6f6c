#pragma once
// Sprites without authored pictures: every sprite name maps to a recipe (a shape with fill,
// gradient, outline and shadow, emoji glyphs placed on it, or both) that is painted at start.
//
// resources/sprites.csv, one row per sprite:
//   name,width,height,shape,fill,fill2,accent,outline,outline_width,radius,shadow,slice,emoji
// Shapes: rect (rounded by radius), circle, capsule, button (raised face over an accent lip),
// tread (belt slats in accent), ring (radius = band width), star, diamond, plus and cross
// (radius = bar width), coin (accent rim), glow (soft dot), landscape (sky gradient over accent
// ground), or empty for emoji alone.
// Colours are #rrggbb or #rrggbbaa (empty: none). `fill2` makes a top-to-bottom gradient.
// `slice` > 0 marks a nine-slice sprite: drawn larger, its corners keep their size.
// `emoji` is one glyph centred at 80% of the smaller side, or `glyph@x,y,s` items separated
// by ';' with the centre (x, y) and size s as fractions of the sprite's width, height, height.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/art/Image.h"

namespace rk {

class SpriteSizes;

enum class SpriteShape {
  None,
  Rect,
  Circle,
  Capsule,
  Button,
  Tread,
  Ring,
  Star,
  Diamond,
  Landscape,
  Glow,
  Coin,
  Plus,
  Cross
};

struct EmojiPlacement {
  std::string glyph;
  glm::vec2 center{0.5f};  // fractions of width and height, from the top-left
  float size = 0.8f;       // fraction of the height
};

struct SpriteRecipe {
  std::string name;
  int width = 0;
  int height = 0;
  SpriteShape shape = SpriteShape::None;
  std::optional<glm::vec4> fill, fill2, accent, outline;
  float outlineWidth = 0.f;
  float radius = 0.f;
  float shadow = 0.f;  // drop shadow offset in pixels (the shape leaves room for it)
  int slice = 0;
  std::vector<EmojiPlacement> emoji;
};

/// Where emoji pictures come from (the backend renders them from the colour emoji font).
class EmojiSource {
 public:
  virtual ~EmojiSource() = default;
  /// The glyph as a square-ish picture about `pixels` high; empty when the font lacks it.
  virtual Image Render(std::string_view glyph, int pixels) = 0;
};

class SpriteCatalogue {
 public:
  /// Parses the catalogue. Rows that cannot be read are skipped and described in `errors`.
  static SpriteCatalogue Parse(std::string_view csv, std::vector<std::string>* errors = nullptr);
  /// resources/sprites.csv.
  static SpriteCatalogue Load(std::vector<std::string>* errors = nullptr);

  const SpriteRecipe* Find(std::string_view name) const;
  const std::vector<SpriteRecipe>& Recipes() const { return recipes_; }
  /// Gives the toolkit every recipe's natural size.
  void ApplySizes(SpriteSizes& sizes) const;

 private:
  std::vector<SpriteRecipe> recipes_;
  std::unordered_map<std::string, std::size_t> index_;
};

/// Paints a recipe: the shape first, then its emoji (skipped without a source).
Image PaintSprite(const SpriteRecipe& recipe, EmojiSource* emoji);
/// The two steps apart: the shape alone (pure, safe to run on several threads at once) and
/// the emoji drawn over it.
Image PaintShape(const SpriteRecipe& recipe);
void PaintEmoji(Image& image, const SpriteRecipe& recipe, EmojiSource& emoji);
/// The visible stand-in for a name without a recipe: a magenta and black checker.
Image PlaceholderImage(int width, int height);
/// "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<glm::vec4> ParseColor(std::string_view text);

}  // namespace rk
