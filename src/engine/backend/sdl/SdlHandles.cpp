/*
 * Starts SDL's timer, SDL_ttf and SDL_image's PNG support in that order and shuts them down in
 * reverse; a start that fails throws with the library's own message.
 */
#include "engine/backend/sdl/SdlHandles.h"

#include <stdexcept>
#include <string>

#include <SDL_image.h>

namespace rk::sdl {

Libraries::Libraries() {
  if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    throw std::runtime_error(std::string("SDL_image: ") + IMG_GetError());
}

Libraries::~Libraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace rk::sdl
