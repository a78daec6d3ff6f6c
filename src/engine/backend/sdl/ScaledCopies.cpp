/*
 * Scales a piece of a texture once by rendering it into a target texture, then hands that copy out
 * again for the same request. A list holds the copies in order of use and a hash index points at
 * its nodes. Hits and misses both put their entry at the front before calling Evict, which removes
 * from the back.
 */
#include "engine/backend/sdl/ScaledCopies.h"

namespace rk::sdl {

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.source * 0x9e3779b97f4a7c15ull;
  for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height})
    h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001b3ull;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

SDL_Texture* ScaledCopies::Get(std::uint64_t source, SDL_Texture* texture, const SDL_Rect& src, int width,
                               int height) {
  if (!texture || width <= 0 || height <= 0) return nullptr;
  // The texture pointer is not in the key: a known `source` returns the old copy whatever
  // `texture` holds now.
  const Key key{source, src.x, src.y, src.w, src.h, width, height};
  const std::uint64_t now = SDL_GetTicks64();
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node without invalidating iterators, so the index needs no update.
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->used = now;
    Evict(now);
    return it->second->texture.get();
  }
  Texture copy(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!copy) return nullptr;
  // The piece's own pixels, alpha and all: no blending, no tint, and the clip of whatever was
  // being drawn put back afterwards.
  SDL_Rect clip{};
  // Read before the target changes, because SDL starts a texture target with no clip.
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, copy.get());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // The null destination stretches the piece over the whole new texture, so it needs no clearing
  // first.
  SDL_RenderCopy(renderer_, texture, &src, nullptr);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);

  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  entries_.push_front({key, std::move(copy), bytes, now});
  index_.emplace(key, entries_.begin());
  bytes_ += bytes;
  Evict(now);
  return entries_.front().texture.get();
}

// Use times fall from front to back, so the loop can stop at the first entry that may stay. A copy
// last used at 5000 survives at 15000 and goes at 15001, even within the budget.
void ScaledCopies::Evict(std::uint64_t now) {
  // The newest stays even over the budget: it is about to be drawn.
  while (entries_.size() > 1 && (bytes_ > budget_ || now > entries_.back().used + kUnusedFor)) {
    bytes_ -= entries_.back().bytes;
    // The key is read from the list node, so the index entry goes before the node.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

}  // namespace rk::sdl
