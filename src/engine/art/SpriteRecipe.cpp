/*
 * Turns the rows of the sprite table into checked recipes and paints a recipe into an RGBA image.
 * Painting goes pixel by pixel: ShapeSdf supplies a signed distance in pixels, negative inside the
 * shape, FillAt the inside colour, and Coverage turns the distance into a soft edge. Emoji are
 * composited afterwards, so they lie over the shape. Coordinates are pixels with y running down,
 * and a recipe's height includes its shadow, so the shape itself gets the height minus the shadow.
 */
#include "engine/art/SpriteRecipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/Excerpt.h"
#include "engine/Resources.h"
#include "engine/text/Csv.h"
#include "engine/ui/UISystem.h"

namespace rk {

namespace {

using Sdf = std::function<float(glm::vec2)>;

float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float r) {
  // A radius beyond the shorter half side is cut to it, so an oversized radius gives a capsule and
  // the inner box never gets a negative size.
  r = std::min({r, half.x, half.y});
  const glm::vec2 q = glm::abs(p - center) - (half - glm::vec2(r));
  return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// Scales the normalised distance by the shorter half axis: exact for a circle, too small along the
// longer axis of an ellipse. With half (20, 10), a point 10 px beyond the right end gives (1.5 -
// 1) * 10 = 5. The sign and the zero line are right either way.
float Ellipse(glm::vec2 p, glm::vec2 center, glm::vec2 half) {
  const glm::vec2 n = (p - center) / glm::max(half, glm::vec2(1e-3f));
  return (glm::length(n) - 1.f) * std::min(half.x, half.y);
}

// Keeps the smallest squared distance to an edge and flips the sign for each edge crossed, so an
// odd count means inside. `v` must not be empty and neighbouring points must differ, or the
// division by dot(e, e) fails.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<glm::vec2> StarPoints(glm::vec2 c, glm::vec2 half) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is the top as y runs down; even points are tips, odd ones
    // notches at 0.45. The stretch by 1.05 and the shift by 0.08 centre the star in its box: the
    // top tip lands 0.97 half heights above the middle, the lower tips about 0.93 below.
    const float a =
        std::numbers::pi_v<float> * (static_cast<float>(i) / 5.f) - std::numbers::pi_v<float> / 2.f;
    const float r = (i % 2 == 0) ? 1.f : 0.45f;
    v.push_back(c + glm::vec2(std::cos(a), std::sin(a) * 1.05f) * half * r + glm::vec2(0.f, half.y * 0.08f));
  }
  return v;
}

// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float Coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

// Inside colour at a point: the fill, its gradient, and the pattern of shapes that have one.
// `horizon` is the landscape's ground line per column.
glm::vec4 FillAt(const SpriteRecipe& r, glm::vec2 p, float shapeHeight, const std::vector<float>& horizon) {
  // Without a fill the colour is worked out over white. PaintShape later clears its alpha, except
  // for rings and buttons, which stay white.
  const glm::vec4 fill = r.fill.value_or(glm::vec4(1.f));
  glm::vec4 c = r.fill2 ? Mix(fill, *r.fill2, p.y / std::max(shapeHeight, 1.f)) : fill;
  const glm::vec4 accent = r.accent.value_or(glm::vec4(0.f, 0.f, 0.f, 0.25f));
  switch (r.shape) {
    case SpriteShape::Tread: {
      const float period = std::max(shapeHeight * 0.5f, 4.f);
      // Slanted stripes: adding the height left below the point shifts each row and keeps the fmod
      // argument from going negative inside the shape. A stripe takes 40% of the period, so a
      // height of 40 gives a period of 20 with stripes 8 wide.
      const float u = std::fmod(p.x + (shapeHeight - p.y) * 0.6f, period);
      const float band = std::clamp(std::min(u, period * 0.4f - u) + 0.5f, 0.f, 1.f);
      c = Mix(c, glm::vec4(glm::vec3(accent), c.a), band * accent.a);
      break;
    }
    case SpriteShape::Landscape: {
      // `horizon` must not be empty here, since size() - 1 would wrap; PaintShape fills one entry
      // per column for this shape.
      const float h = horizon[std::min(static_cast<std::size_t>(p.x), horizon.size() - 1)];
      if (p.y > h) {
        const float t = (p.y - h) / std::max(shapeHeight - h, 1.f);
        c = Mix(accent, accent * glm::vec4(0.8f, 0.8f, 0.8f, 1.f), t);
        c = Mix(c, glm::vec4(1.f), 0.25f * Coverage(p.y - h - 3.f));  // lit rim of the hill
      }
      break;
    }
    case SpriteShape::Coin: {
      // A struck rim: a ring in the accent colour inside the edge, and a light upper left.
      const glm::vec2 half(r.width / 2.f, shapeHeight / 2.f);
      // The ring follows an ellipse at 74% of the coin and reaches `thick` to both sides of it: a
      // 100 px coin has it at radius 37, 7 px wide.
      const float d = Ellipse(p, half, half * 0.74f);
      const float thick = std::max(1.5f, std::min(half.x, half.y) * 0.07f);
      c = Mix(c, glm::vec4(glm::vec3(accent), 1.f), accent.a * Coverage(std::abs(d) - thick));
      // The highlight is centred up and left of the middle and fades to nothing at 1 / 1.6 = 0.625
      // of the half size.
      const float light = glm::length((p - half * glm::vec2(0.7f, 0.6f)) / half);
      c = Mix(c, glm::vec4(1.f), 0.35f * std::clamp(1.f - light * 1.6f, 0.f, 1.f));
      break;
    }
    case SpriteShape::Glow: {
      const glm::vec2 half(r.width / 2.f, shapeHeight / 2.f);
      // The shape's own outline is a box; this fade makes it round. The distance is 1 on the
      // inscribed ellipse, so the corners get alpha 0, and halfway out about a third of the alpha
      // is left.
      const float d = glm::length((p - half) / half);
      c.a *= std::pow(std::clamp(1.f - d, 0.f, 1.f), 1.6f);
      break;
    }
    default:
      break;
  }
  return c;
}

// The returned function captures by value because it outlives the locals here. An empty function
// means there is no shape to paint, and PaintShape tests for that before calling it.
Sdf ShapeSdf(const SpriteRecipe& r, float shapeHeight) {
  const glm::vec2 half(r.width / 2.f, shapeHeight / 2.f);
  const glm::vec2 c = half;
  switch (r.shape) {
    case SpriteShape::None:
      return {};
    case SpriteShape::Rect:
    case SpriteShape::Tread:
    case SpriteShape::Button:
    case SpriteShape::Landscape:
    case SpriteShape::Glow:
      return [=, rad = r.radius](glm::vec2 p) { return RoundedBox(p, c, half, rad); };
    case SpriteShape::Circle:
    case SpriteShape::Coin:
      return [=](glm::vec2 p) { return Ellipse(p, c, half); };
    case SpriteShape::Capsule:
      return [=](glm::vec2 p) { return RoundedBox(p, c, half, std::min(half.x, half.y)); };
    case SpriteShape::Ring: {
      // For a ring `radius` is the band's thickness. The centre line is inset by half of it so the
      // outer edge touches the sprite's bounds: 100 px wide with thickness 10 gives a band from
      // radius 40 to 50.
      const float thick = std::max(r.radius, 1.f);
      return
          [=](glm::vec2 p) { return std::abs(Ellipse(p, c, half - glm::vec2(thick / 2.f))) - thick / 2.f; };
    }
    case SpriteShape::Star: {
      auto pts = StarPoints(c, half);
      return [pts](glm::vec2 p) { return Polygon(p, pts); };
    }
    case SpriteShape::Plus:
    case SpriteShape::Cross: {
      // Two bars; the cross is the plus turned by 45 degrees.
      const float arm = std::max(r.radius, std::min(half.x, half.y) * 0.3f);
      const bool turned = r.shape == SpriteShape::Cross;
      return [=](glm::vec2 p) {
        glm::vec2 q = p - c;
        // The factor is 1 / sqrt(2), which makes this a pure rotation; without it distances would
        // grow and the edge softening would no longer be one pixel wide.
        if (turned) q = glm::vec2(q.x + q.y, q.y - q.x) * 0.70710678f;
        const float a = RoundedBox(q, {0.f, 0.f}, {half.x, arm / 2.f}, arm / 2.f);
        const float b = RoundedBox(q, {0.f, 0.f}, {arm / 2.f, half.y}, arm / 2.f);
        return std::min(a, b);
      };
    }
    case SpriteShape::Diamond: {
      std::vector<glm::vec2> pts = {{c.x, 0.f}, {2 * c.x, c.y}, {c.x, 2 * c.y}, {0.f, c.y}};
      return [pts](glm::vec2 p) { return Polygon(p, pts); };
    }
  }
  return {};
}

void PaintShape(Image& img, const SpriteRecipe& r) {
  // Room for the shadow is taken off the bottom, so the shape moved down by `shadow` still ends
  // within the image.
  const float shapeHeight = static_cast<float>(r.height) - r.shadow;
  const Sdf sdf = ShapeSdf(r, shapeHeight);
  if (!sdf) return;
  std::vector<float> horizon;
  // One and a half sine waves around 64% of the height: a shape 200 px high has its ground line at
  // 128, give or take 5.
  if (r.shape == SpriteShape::Landscape)
    for (int x = 0; x < r.width; ++x)
      horizon.push_back(shapeHeight * 0.64f +
                        std::sin((x + 0.5f) / r.width * std::numbers::pi_v<float> * 3.f) * shapeHeight *
                            0.025f);
  const bool button = r.shape == SpriteShape::Button;
  // The lip takes a tenth of the height, at least 3 px, and the face the rest: 60 px splits into a
  // 6 px lip and a 54 px face.
  const float lip = button ? std::max(3.f, shapeHeight * 0.1f) : 0.f;
  const float faceHeight = shapeHeight - lip;
  const glm::vec2 half(r.width / 2.f, faceHeight / 2.f);
  const glm::vec4 lipColor = r.accent.value_or(glm::vec4(0.f, 0.f, 0.f, 0.35f));
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      // Drawn before the shape and before the early exit below, since the shadow shows mostly on
      // pixels outside the shape. The edge softens with the offset: a shadow of 5 divides by 4,
      // fading from full at -2 px to nothing at 2 px.
      if (r.shadow > 0.f) {
        const float ds = sdf(p - glm::vec2(0.f, r.shadow));
        img.Blend(x, y, {0.f, 0.f, 0.f, 0.3f}, std::clamp(0.5f - ds / (1.f + r.shadow * 0.6f), 0.f, 1.f));
      }
      if (button) {
        // A raised face over a darker lip, as casual-game buttons look.
        img.Blend(x, y, lipColor, Coverage(sdf(p)));
        const float face = RoundedBox(p, half, half, r.radius);
        const float ow = r.outline ? r.outlineWidth : 0.f;
        glm::vec4 col = FillAt(r, p, faceHeight, horizon);
        // The gloss covers the top 45% of the face and ends about 2 px inside the outline, so it
        // does not lighten the border.
        if (p.y < faceHeight * 0.45f) col = Mix(col, glm::vec4(1.f), 0.18f * Coverage(face + ow + 2.f));
        if (r.outline) col = Mix(*r.outline, col, Coverage(face + ow));
        img.Blend(x, y, col, Coverage(face));
        continue;
      }
      const float d = sdf(p);
      // Coverage is already 0 from half a pixel outside, so this skips work without changing the
      // picture.
      if (d > 1.f) continue;
      glm::vec4 col = FillAt(r, p, shapeHeight, horizon);
      // Must come before the outline is mixed in: the inside turns transparent while the outline
      // keeps its own alpha.
      if (!r.fill && r.shape != SpriteShape::Ring) col.a = 0.f;
      // Deeper than the outline width the fill shows, nearer the edge the outline. With width 4, a
      // distance of -6 gives the fill and -2 the outline.
      if (r.outline && r.outlineWidth > 0.f) col = Mix(*r.outline, col, Coverage(d + r.outlineWidth));
      img.Blend(x, y, col, Coverage(d));
    }
}

// The whole text must be a finite number: "12px", "inf" and an empty cell all fail. `out` may have
// been written even when this returns false, so callers must go by the result.
bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<SpriteShape> ParseShape(std::string_view s) {
  // Matching is exact and case-sensitive. The array's size has to be raised along with any added
  // entry, or it will not compile.
  static const std::array<std::pair<std::string_view, SpriteShape>, 14> shapes = {{
      {"plus", SpriteShape::Plus},
      {"cross", SpriteShape::Cross},
      {"coin", SpriteShape::Coin},
      {"", SpriteShape::None},
      {"rect", SpriteShape::Rect},
      {"circle", SpriteShape::Circle},
      {"capsule", SpriteShape::Capsule},
      {"button", SpriteShape::Button},
      {"tread", SpriteShape::Tread},
      {"ring", SpriteShape::Ring},
      {"star", SpriteShape::Star},
      {"diamond", SpriteShape::Diamond},
      {"landscape", SpriteShape::Landscape},
      {"glow", SpriteShape::Glow},
  }};
  for (const auto& [name, shape] : shapes)
    if (name == s) return shape;
  return std::nullopt;
}

/// How far an emoji's centre may lie from its sprite's middle, in sprite sizes, and its largest
/// height in shape heights.
constexpr float kEmojiReach = 1.5f;
constexpr float kEmojiLargest = 2.f;
/// Largest outline width, corner radius and nine-slice border, in pixels.
constexpr float kLargestMeasure = 2048.f;

std::optional<std::vector<EmojiPlacement>> ParseEmoji(std::string_view s) {
  std::vector<EmojiPlacement> out;
  while (!s.empty()) {
    const std::size_t semi = s.find(';');
    std::string_view item = Trim(s.substr(0, semi));
    // The test for npos is needed: npos + 1 wraps to 0, so substr would return the whole text
    // again and the loop would not end. The same holds for the commas below.
    s = semi == std::string_view::npos ? std::string_view{} : s.substr(semi + 1);
    if (item.empty()) continue;
    EmojiPlacement e;
    const std::size_t at = item.find('@');
    e.glyph = std::string(Trim(item.substr(0, at)));
    if (at != std::string_view::npos) {
      std::array<float, 3> v{};
      std::string_view rest = item.substr(at + 1);
      for (int i = 0; i < 3; ++i) {
        const std::size_t comma = rest.find(',');
        if (!ParseFloat(Trim(rest.substr(0, comma)), v[static_cast<std::size_t>(i)])) return std::nullopt;
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
      }
      // A glyph centred far off its sprite or many times its height is a typo, and painting
      // one would take the whole memory.
      if (std::fabs(v[0] - 0.5f) > kEmojiReach || std::fabs(v[1] - 0.5f) > kEmojiReach || v[2] <= 0.f ||
          v[2] > kEmojiLargest)
        return std::nullopt;
      e.center = {v[0], v[1]};
      e.size = v[2];
    }
    if (e.glyph.empty()) return std::nullopt;
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace

// Accepts "#RRGGBB" and "#RRGGBBAA"; with six digits alpha stays 1. "#FF800080" gives about (1,
// 0.5, 0, 0.5).
std::optional<glm::vec4> ParseColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  glm::vec4 c(1.f);
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned v = 0;
    auto [p, ec] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, v, 16);
    // The end pointer is checked too, because a pair such as "1G" parses its first digit without
    // an error.
    if (ec != std::errc{} || p != text.data() + 3 + i * 2) return std::nullopt;
    c[static_cast<glm::length_t>(i)] = static_cast<float>(v) / 255.f;
  }
  return c;
}

// Skips the first row as the header. A faulty row is reported and dropped while the others still
// load; with null `errors` it is dropped silently.
SpriteCatalogue SpriteCatalogue::Parse(std::string_view csv, std::vector<std::string>* errors) {
  SpriteCatalogue cat;
  const auto rows = ParseCsv(csv);
  auto fail = [&](std::size_t line, const std::string& why) {
    if (errors) errors->push_back("sprites.csv line " + std::to_string(line) + ": " + why);
  };
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row.empty() || (row.size() == 1 && row[0].empty()) || row[0].starts_with("#")) continue;
    // A row may be shorter than the table: its absent cells read as empty, which leaves the
    // optional fields at their defaults.
    auto cell = [&](std::size_t c) { return c < row.size() ? Trim(row[c]) : std::string_view{}; };
    SpriteRecipe r;
    r.name = std::string(cell(0));
    float w = 0, h = 0;
    if (r.name.empty() || !ParseFloat(cell(1), w) || !ParseFloat(cell(2), h) || w < 1 || h < 1 || w > 2048 ||
        h > 2048) {
      fail(i + 1, "needs a name and a size from 1 to 2048");
      continue;
    }
    r.width = static_cast<int>(w);
    r.height = static_cast<int>(h);
    const auto shape = ParseShape(cell(3));
    if (!shape) {
      fail(i + 1, "unknown shape " + Excerpt(cell(3)));
      continue;
    }
    r.shape = *shape;
    bool ok = true;
    // Colours and numbers only clear `ok` when bad, so a row with several bad cells is reported
    // once, below.
    auto color = [&](std::size_t c, std::optional<glm::vec4>& out) {
      if (cell(c).empty()) return;
      out = ParseColor(cell(c));
      if (!out) ok = false;
    };
    color(4, r.fill);
    color(5, r.fill2);
    color(6, r.accent);
    color(7, r.outline);
    auto number = [&](std::size_t c, float& out) {
      if (!cell(c).empty() && (!ParseFloat(cell(c), out) || out < 0.f || out > kLargestMeasure)) ok = false;
    };
    float slice = 0;
    number(8, r.outlineWidth);
    number(9, r.radius);
    number(10, r.shadow);
    number(11, slice);
    if (ok) r.slice = static_cast<int>(slice);  // within its bounds once ok
    auto emoji = ParseEmoji(cell(12));
    // The shadow must be less than the height, or no height would be left for the shape.
    if (!ok || !emoji || r.shadow >= static_cast<float>(r.height)) {
      fail(i + 1, "bad colour, number or emoji in " + Excerpt(r.name));
      continue;
    }
    r.emoji = std::move(*emoji);
    // The first row of a name wins; later ones are reported and dropped.
    if (cat.index_.contains(r.name)) {
      fail(i + 1, "duplicate name " + Excerpt(r.name));
      continue;
    }
    // The index entry is made first: the move below may empty r.name, and the size before the push
    // is the new recipe's position.
    cat.index_.emplace(r.name, cat.recipes_.size());
    cat.recipes_.push_back(std::move(r));
  }
  return cat;
}

SpriteCatalogue SpriteCatalogue::Load(std::vector<std::string>* errors) {
  const auto text = Resources::LoadText("sprites");
  if (!text) {
    if (errors) errors->push_back("sprites.csv not found");
    return {};
  }
  return Parse(*text, errors);
}

void SpriteCatalogue::ApplySizes(SpriteSizes& sizes) const {
  for (const SpriteRecipe& r : recipes_)
    sizes.Set(r.name, {static_cast<float>(r.width), static_cast<float>(r.height)});
}

// Null when the name is unknown. The pointer leads into the catalogue's own storage, so it must
// not be used after the catalogue is gone.
const SpriteRecipe* SpriteCatalogue::Find(std::string_view name) const {
  const auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &recipes_[it->second];
}

Image PaintShape(const SpriteRecipe& recipe) {
  Image img(recipe.width, recipe.height);
  PaintShape(img, recipe);
  return img;
}

void PaintEmoji(Image& img, const SpriteRecipe& recipe, EmojiSource& emoji) {
  const float shapeHeight = static_cast<float>(recipe.height) - recipe.shadow;
  for (const EmojiPlacement& e : recipe.emoji) {
    // A lone emoji at the middle with size 0.8 is sized by the shorter side instead of the height,
    // so it fits narrow sprites: on a 40 by 100 shape it is 32 px, not 80. Writing those same
    // values out in the table has the same effect.
    const bool single = recipe.emoji.size() == 1 && e.center == glm::vec2(0.5f) && e.size == 0.8f;
    const float px = single ? 0.8f * std::min<float>(recipe.width, shapeHeight) : e.size * shapeHeight;
    const int size = std::max(1, static_cast<int>(std::lround(px)));
    const Image glyph = emoji.Render(e.glyph, size);
    if (glyph.Empty()) continue;
    // Centres by the size of the returned picture, which need not match the size asked for.
    const int x = static_cast<int>(std::lround(e.center.x * recipe.width - glyph.width / 2.f));
    const int y = static_cast<int>(std::lround(e.center.y * shapeHeight - glyph.height / 2.f));
    Composite(img, glyph, x, y);
  }
}

// With null `emoji` only the shape is painted.
Image PaintSprite(const SpriteRecipe& recipe, EmojiSource* emoji) {
  Image img = PaintShape(recipe);
  if (emoji) PaintEmoji(img, recipe, *emoji);
  return img;
}

Image PlaceholderImage(int width, int height) {
  Image img(std::max(width, 1), std::max(height, 1));
  // The lower bound of 4 also keeps the divisions below from dividing by zero on tiny images. A 64
  // by 32 image gets magenta and black squares of 8 px.
  const int cell = std::max(4, std::min(img.width, img.height) / 4);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      std::uint8_t* p = img.At(x, y);
      const bool on = ((x / cell) + (y / cell)) % 2 == 0;
      p[0] = on ? 255 : 0;
      p[1] = 0;
      p[2] = on ? 255 : 0;
      p[3] = 255;
    }
  return img;
}

}  // namespace rk
