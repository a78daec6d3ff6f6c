/*
 * Turns text runs into white textures and keeps them for reuse. Get looks the run up by key, moves
 * or adds it at the front of entries_ and lets Evict drop old ones from the back, so the list
 * stays in order of use. index_ and bytes_ must change together with entries_.
 */
#include "engine/backend/sdl/TextRenderer.h"

#include <cmath>

namespace rk::sdl {

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t budgetBytes, Clock clock)
    : renderer_(renderer), fonts_(fonts), budget_(budgetBytes), clock_(std::move(clock)) {}

TextRenderer::Run TextRenderer::Get(const ScriptRun& run, int pixels) {
  if (run.utf8.empty()) return {};
  // The colons keep size and text apart: size 1 with text 24 gives 1:24, size 12 with text 4 gives
  // 12:4.
  std::string key = std::to_string(static_cast<int>(run.family)) + ':' + std::to_string(pixels) + ':';
  // The CJK face follows the language, so a run's look depends on it.
  if (run.family == FontFamily::Cjk)
    key += fonts_.File(run.family).path + std::to_string(fonts_.File(run.family).index);
  key += run.utf8;
  const std::uint64_t now = clock_();
  if (auto it = index_.find(key); it != index_.end()) {
    // splice moves the node without invalidating the iterator held in index_.
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->used = now;
    Evict(now);
    return it->second->run;
  }
  TTF_Font* font = fonts_.Get(run.family, pixels);
  if (!font) return {};
  Surface surface(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return {};
  Texture texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  Run out{texture.get(), surface->w, surface->h, TTF_FontAscent(font), surface->w, surface->h, ++made_};
  if (run.family == FontFamily::Emoji) {
    // The glyph is rendered at the face's own size, so only the drawn measures are scaled;
    // textureWidth and textureHeight keep the real ones.
    const double s = static_cast<double>(pixels) / FontLibrary::kEmojiSize;
    out.width = static_cast<int>(std::lround(out.width * s));
    out.height = static_cast<int>(std::lround(out.height * s));
    out.ascent = static_cast<int>(std::lround(out.ascent * s));
  }
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  entries_.push_front({key, std::move(texture), out, bytes, now});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += bytes;
  Evict(now);
  return out;
}

void TextRenderer::Evict(std::uint64_t now) {
  // Keep the newest run even when it alone is over the budget: it is about to be drawn.
  while (entries_.size() > 1 && (bytes_ > budget_ || now > entries_.back().used + kUnusedFor)) {
    bytes_ -= entries_.back().bytes;
    // The key lives in the entry, so the index is cleared before the entry is popped.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

}  // namespace rk::sdl
