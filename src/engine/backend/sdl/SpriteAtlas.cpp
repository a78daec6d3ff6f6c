/*
 * Paints sprite recipes into images on the CPU and uploads them as SDL textures for one renderer.
 * The constructor splits the catalogue by area, packs the small sprites onto shared pages and
 * reserves an empty page slot for each large one. A caller looks a sprite up by name with Find and
 * passes its page number to Page, which returns the texture and makes it first if its slot is
 * empty. Page numbers below atlasPages_ are shared pages and the rest follow lazy_ in order, so
 * the vectors must keep that order.
 */
#include "engine/backend/sdl/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <thread>

namespace rk::sdl {

namespace {

// Pixels left free on each side of a packed sprite: two neighbours are 4 apart, so linear
// filtering does not blend one into the other.
constexpr int kPad = 2;

Texture Upload(SDL_Renderer* renderer, const Image& img) {
  // The surface borrows the pixels of img without copying; SDL_CreateTextureFromSurface copies
  // them, so img may be freed once this returns.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.width,
                                                     img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  Texture texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

// Paints every recipe of `recipes` on all cores (up to eight), largest first so that no core is
// left with a big one at the end. Glyph rendering itself takes turns on the font.
std::vector<Image> PaintAll(const std::vector<const SpriteRecipe*>& recipes, EmojiSource* emoji) {
  std::vector<std::size_t> work(recipes.size());
  std::iota(work.begin(), work.end(), 0);
  std::stable_sort(work.begin(), work.end(), [&](std::size_t a, std::size_t b) {
    return recipes[a]->width * recipes[a]->height > recipes[b]->width * recipes[b]->height;
  });
  std::vector<Image> painted(recipes.size());
  // Each index is handed out once, so no two threads write the same element of painted and the
  // results need no lock, whatever order they finish in.
  std::atomic<std::size_t> next{0};
  const auto paint = [&] {
    for (std::size_t k = next++; k < work.size(); k = next++)
      painted[work[k]] = PaintSprite(*recipes[work[k]], emoji);
  };
#ifdef __EMSCRIPTEN__
  paint();  // the page has one thread
#else
  // hardware_concurrency may be 0 when unknown; the clamp turns that into one worker.
  std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (auto& w : workers) w = std::jthread(paint);
  // The workers refer to locals of this function, so they must end before painted is returned.
  workers.clear();  // joined
#endif
  return painted;
}

Image WhiteImage() {
  Image white(4, 4);
  std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
  return white;
}

}  // namespace

Image ToImage(SDL_Surface* surface) {
  Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {};
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  // Row by row, because SDL may pad a row: pitch can be more than width * 4 bytes, while the Image
  // rows are tight.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                rgba->w * 4, img.At(0, y));
  SDL_UnlockSurface(rgba.get());
  return img;
}

Image TtfEmoji::Render(std::string_view glyph, int pixels) {
  const Image* found = nullptr;
  {
    // One font, one thread at a time; the scaling below runs in parallel.
    const std::lock_guard lock(mutex_);
    auto it = full_.find(std::string(glyph));
    if (it == full_.end()) {
      // On failure the empty image is stored too, so a glyph that cannot be drawn is tried only
      // once.
      Image img;
      if (TTF_Font* font = fonts_.Get(FontFamily::Emoji, FontLibrary::kEmojiSize)) {
        Surface s(TTF_RenderUTF8_Blended(font, std::string(glyph).c_str(), SDL_Color{255, 255, 255, 255}));
        if (s) img = ToImage(s.get());
      }
      it = full_.emplace(std::string(glyph), std::move(img)).first;
    }
    found = &it->second;  // elements of an unordered_map stay put when it grows
  }
  // Read without the lock: an entry is neither changed nor erased once it is stored.
  const Image& full = *found;
  if (full.Empty() || pixels <= 0) return {};
  // Keeps the glyph's proportions: a 136 x 128 glyph asked for at 32 pixels becomes lround(136 *
  // 32 / 128) = 34 wide.
  const int w =
      std::max(1, static_cast<int>(std::lround(full.width * static_cast<double>(pixels) / full.height)));
  return Resize(full, w, pixels);
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, EmojiSource* emoji)
    : renderer_(renderer), emoji_(emoji) {
  // Large pictures (backgrounds, album pages, big panels) get a texture of their own, painted
  // the first time they are drawn: start-up and memory pay only for what is shown.
  for (const SpriteRecipe& r : catalogue.Recipes()) {
    // 300 x 300 is exactly the limit and still goes on a shared page; 301 x 300 gets its own.
    if (r.width * r.height > kLargeArea)
      lazy_.push_back(r);
    else
      recipes_.push_back(r);
  }
  std::vector<const SpriteRecipe*> toPaint;
  // recipes_ must not grow from here on, or these pointers would dangle.
  for (const SpriteRecipe& r : recipes_) toPaint.push_back(&r);
  struct Item {
    int recipe;
    Image image;
  };
  std::vector<Item> items;
  items.reserve(recipes_.size() + 2);
  items.push_back({kWhiteRecipe, WhiteImage()});
  items.push_back({kPlaceholderRecipe, PlaceholderImage(32, 32)});
  std::vector<Image> painted = PaintAll(toPaint, emoji);
  for (std::size_t i = 0; i < painted.size(); ++i)
    items.push_back({static_cast<int>(i), std::move(painted[i])});

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int pageSize = 2048;
  if (info.max_texture_width > 0) pageSize = std::min(pageSize, info.max_texture_width);
  if (info.max_texture_height > 0) pageSize = std::min(pageSize, info.max_texture_height);

  // Shelf packing, tallest first: simple and close enough to tight for a few hundred sprites.
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return items[a].image.height > items[b].image.height;
  });
  std::vector<Image> pages;
  int x = 0, y = 0, shelf = 0;
  for (const std::size_t i : order) {
    Item& item = items[i];
    const int w = std::min(item.image.width, pageSize - 2 * kPad);
    const int h = std::min(item.image.height, pageSize - 2 * kPad);
    // With pages of 2048, a sprite 300 wide takes 304: six fit on a shelf (1824), and the seventh
    // (2128) starts the next one below.
    if (pages.empty() || x + w + 2 * kPad > pageSize) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    // A page and its layout are added together, so layouts_[i] describes page i.
    if (pages.empty() || y + h + 2 * kPad > pageSize) {
      pages.emplace_back(pageSize, pageSize);
      layouts_.push_back({pageSize, pageSize, {}});
      x = y = shelf = 0;
    }
    Image& page = pages.back();
    for (int j = 0; j < h; ++j) std::copy_n(item.image.At(0, j), w * 4, page.At(x + kPad, y + kPad + j));
    item.image = {};  // copied: let it go now, so painting does not hold the atlas twice
    const SDL_Rect rect{x + kPad, y + kPad, w, h};
    layouts_.back().sprites.push_back({item.recipe, rect});
    const std::string& name = item.recipe == kWhiteRecipe         ? std::string(kWhite)
                              : item.recipe == kPlaceholderRecipe ? std::string(kPlaceholder)
                                                                  : recipes_[item.recipe].name;
    const int slice = item.recipe >= 0 ? recipes_[item.recipe].slice : 0;
    sprites_[name] = {static_cast<int>(pages.size() - 1), rect, slice};
    x += w + 2 * kPad;
    shelf = std::max(shelf, h + 2 * kPad);
  }
  // Trim the last page to what it uses, so a small catalogue does not cost a full page.
  if (!pages.empty()) {
    Image& last = pages.back();
    // y + shelf is the bottom of the last shelf. Rows are stored top down, so cutting the tail
    // leaves the placed sprites intact; the layout gets the same height because the grey page is
    // painted from it.
    const int used = std::min(pageSize, y + shelf);
    if (used < last.height) {
      last.height = std::max(used, 1);
      last.rgba.resize(static_cast<std::size_t>(last.width) * static_cast<std::size_t>(last.height) * 4);
      layouts_.back().height = last.height;
    }
  }
  for (Image& img : pages) {
    pages_.push_back(Upload(renderer_, img));
    img = {};  // the texture holds it now
  }
  atlasPages_ = pages_.size();
  for (const SpriteRecipe& r : lazy_) {
    sprites_[r.name] = {static_cast<int>(pages_.size()), SDL_Rect{0, 0, r.width, r.height}, r.slice};
    pages_.emplace_back();
  }
  greyPages_.resize(pages_.size());
}

Image SpriteAtlas::PaintPage(const PageLayout& layout) const {
  std::vector<const SpriteRecipe*> toPaint;
  for (const Placed& p : layout.sprites)
    if (p.recipe >= 0) toPaint.push_back(&recipes_[p.recipe]);
  std::vector<Image> painted = PaintAll(toPaint, emoji_);
  Image page(layout.width, layout.height);
  // Moves on only for catalogue sprites, in the order toPaint was filled, so each entry meets its
  // own image.
  std::size_t next = 0;
  for (const Placed& p : layout.sprites) {
    const Image image = p.recipe == kWhiteRecipe         ? WhiteImage()
                        : p.recipe == kPlaceholderRecipe ? PlaceholderImage(32, 32)
                                                         : std::move(painted[next++]);
    const int w = std::min(image.width, p.rect.w), h = std::min(image.height, p.rect.h);
    for (int j = 0; j < h; ++j) std::copy_n(image.At(0, j), w * 4, page.At(p.rect.x, p.rect.y + j));
  }
  return page;
}

const SpriteAtlas::Sprite& SpriteAtlas::Find(std::string_view name) {
  const auto it = sprites_.find(std::string(name));
  if (it != sprites_.end()) return it->second;
  if (missing_.insert(std::string(name)).second)
    std::fprintf(stderr, "rusket: sprite \"%.*s\" has no recipe in sprites.csv\n",
                 static_cast<int>(name.size()), name.data());
  // The constructor registers the placeholder, so at() finds it.
  return sprites_.at(kPlaceholder);
}

SDL_Texture* SpriteAtlas::Page(int page, bool grey) {
  // A negative page wraps to a huge index and gets null below.
  const auto i = static_cast<std::size_t>(page);
  if (i >= pages_.size()) return nullptr;
  Texture& texture = grey ? greyPages_[i] : pages_[i];
  if (texture) return texture.get();
  if (i < atlasPages_) {
    texture = Upload(renderer_, Greyscale(PaintPage(layouts_[i])));
  } else {
    // With 3 atlas pages, page 5 is lazy_[2].
    const Image painted = PaintSprite(lazy_[i - atlasPages_], emoji_);
    texture = Upload(renderer_, grey ? Greyscale(painted) : painted);
  }
  return texture.get();
}

}  // namespace rk::sdl
