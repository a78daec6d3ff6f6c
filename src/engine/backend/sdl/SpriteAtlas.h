#pragma once
// Every sprite of the catalogue painted once and packed into atlas textures for one renderer:
// small ones at start, large ones when first drawn. Grey pages (the desaturated look) are made
// the first time they are asked for, by painting that page's sprites again: the painted pages
// are not kept beside their textures.

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/art/SpriteRecipe.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace rk::sdl {

/// Emoji glyphs from the colour emoji face, scaled down with area averaging. Safe to call from
/// several threads at once.
class TtfEmoji final : public EmojiSource {
 public:
  explicit TtfEmoji(FontLibrary& fonts) : fonts_(fonts) {}
  Image Render(std::string_view glyph, int pixels) override;

 private:
  FontLibrary& fonts_;
  std::mutex mutex_;
  std::unordered_map<std::string, Image> full_;  // at the face's own size
};

/// An SDL surface's pixels as an Image.
Image ToImage(SDL_Surface* surface);

class SpriteAtlas {
 public:
  struct Sprite {
    int page = 0;
    SDL_Rect rect{};
    int slice = 0;
  };

  /// Sprites larger than this many pixels are painted when first drawn, into their own texture.
  static constexpr int kLargeArea = 300 * 300;

  /// `emoji` must outlive the atlas (large sprites are painted later).
  SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, EmojiSource* emoji);

  /// The sprite by name, or the placeholder (and the name is remembered as missing).
  const Sprite& Find(std::string_view name);
  const Sprite& White() const { return sprites_.at(kWhite); }
  SDL_Texture* Page(int page, bool grey);
  /// Names drawn without a recipe so far.
  const std::set<std::string, std::less<>>& Missing() const { return missing_; }

 private:
  static constexpr const char* kWhite = "\x1fwhite";
  static constexpr const char* kPlaceholder = "\x1fplaceholder";

  /// Where one sprite sits on an atlas page, and how to paint it again.
  struct Placed {
    int recipe;  // into recipes_; kWhiteRecipe and kPlaceholderRecipe for the two built-in ones
    SDL_Rect rect;
  };
  struct PageLayout {
    int width = 0, height = 0;
    std::vector<Placed> sprites;
  };
  static constexpr int kWhiteRecipe = -1;
  static constexpr int kPlaceholderRecipe = -2;
  /// The atlas page as it was painted at start.
  Image PaintPage(const PageLayout& layout) const;

  SDL_Renderer* renderer_;
  EmojiSource* emoji_;
  std::vector<SpriteRecipe> recipes_;  // the atlas sprites' recipes
  std::vector<PageLayout> layouts_;    // one per atlas page
  std::size_t atlasPages_ = 0;
  std::vector<SpriteRecipe> lazy_;  // one texture each, after the atlas pages
  std::vector<Texture> pages_;
  std::vector<Texture> greyPages_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace rk::sdl
