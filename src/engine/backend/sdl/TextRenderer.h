#pragma once
// Text runs rendered into textures for one SDL renderer, least recently used first out, and
// none kept that has not been drawn for kUnusedFor: a counter that ticks up makes a new run every
// second, which would otherwise fill the budget for good.
// Runs are rendered white and tinted when drawn, so one texture serves every colour.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/FontLibrary.h"

namespace rk::sdl {

class TextRenderer {
 public:
  /// Milliseconds of a steady clock.
  using Clock = std::function<std::uint64_t()>;
  static constexpr std::uint64_t kUnusedFor = 10000;

  /// `budgetBytes`: texture memory kept for runs no longer drawn (in RAM with the software renderer).
  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t budgetBytes = 16u << 20,
               Clock clock = &SDL_GetTicks64);

  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels as drawn (emoji scaled to the line)
    int height = 0;
    int ascent = 0;
    int textureWidth = 0;  // the texture's own pixels
    int textureHeight = 0;
    std::uint64_t id = 0;  // new for every texture made, so what is derived from one never outlives it
  };
  /// The run at a pixel size; a null texture for an empty run or a missing font.
  Run Get(const ScriptRun& run, int pixels);

  std::size_t CachedRuns() const { return entries_.size(); }
  std::size_t CachedBytes() const { return bytes_; }

 private:
  struct Entry {
    std::string key;
    Texture texture;
    Run run;
    std::size_t bytes = 0;
    std::uint64_t used = 0;
  };
  void Evict(std::uint64_t now);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::size_t budget_;
  Clock clock_;
  std::size_t bytes_ = 0;
  std::uint64_t made_ = 0;
  std::list<Entry> entries_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace rk::sdl
