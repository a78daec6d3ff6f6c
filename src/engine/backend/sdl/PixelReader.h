#pragma once
// Reads a screen rectangle of a renderer's target into an RGBA picture, for screen captures.

#include <optional>

#include <SDL.h>

#include "engine/art/Image.h"
#include "engine/backend/sdl/SdlBackends.h"

namespace rk::sdl {

/// The area (origin bottom-left) cut to a width x height target, in SDL's top-down rows; nothing
/// when no pixel of it is on the target.
std::optional<SDL_Rect> TopDownArea(const PixelRect& area, int width, int height);

/// The pixels of the area from what `renderer` has drawn so far; nothing when the area is off
/// the target or the renderer cannot read back.
std::optional<Image> ReadPixels(SDL_Renderer* renderer, const PixelRect& area);

}  // namespace rk::sdl
