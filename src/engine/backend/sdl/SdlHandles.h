#pragma once
// Owning handles for SDL objects: each frees its object with the matching SDL call.

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace rk::sdl {

struct Deleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
  void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
};

using Window = std::unique_ptr<SDL_Window, Deleter>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter>;
using Texture = std::unique_ptr<SDL_Texture, Deleter>;
using Surface = std::unique_ptr<SDL_Surface, Deleter>;
using Font = std::unique_ptr<TTF_Font, Deleter>;
using Chunk = std::unique_ptr<Mix_Chunk, Deleter>;

/// Initialises the SDL libraries that every SDL part needs (timer, fonts, PNG) for its lifetime.
/// Nested instances are fine: SDL counts its initialisations.
class Libraries {
 public:
  Libraries();
  ~Libraries();
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
};

/// One SDL subsystem (SDL_INIT_VIDEO, ...) held for the object's lifetime.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flags) : flags_(flags) {}
  ~Subsystem() { SDL_QuitSubSystem(flags_); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flags_;
};

}  // namespace rk::sdl
