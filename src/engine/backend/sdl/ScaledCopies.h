#pragma once
// Pieces of textures scaled once to the whole-pixel size they are drawn at, for the software
// renderer. Its scaled copy, cut by a clip rectangle, samples the source afresh from the cut
// edge, so a region drawn alone would not match the frame drawn whole; a copy of a piece
// already at its size is pixel for pixel whatever the clip. Least recently used first out, and
// none kept that has not been drawn for kUnusedFor (a sprite that grows and shrinks would
// otherwise leave a copy at every size it passed).

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/backend/sdl/SdlHandles.h"

namespace rk::sdl {

class ScaledCopies {
 public:
  static constexpr std::uint64_t kUnusedFor = 10000;  // milliseconds

  explicit ScaledCopies(SDL_Renderer* renderer, std::size_t budgetBytes = 16u << 20);

  /// `src` of `texture` scaled to `width` x `height`; `source` names the texture for as long as
  /// its pixels stay the same. Null when the copy cannot be made.
  SDL_Texture* Get(std::uint64_t source, SDL_Texture* texture, const SDL_Rect& src, int width, int height);

  std::size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t source;
    int x, y, w, h, width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    Texture texture;
    std::size_t bytes;
    std::uint64_t used;
  };
  void Evict(std::uint64_t now);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recent first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace rk::sdl
