#pragma once

#include <SDL.h>

#include "engine/core/handle.h"
#include "engine/render/image.h"

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Copies what one of SDL's libraries has made, whatever its pixel format; nothing for null.
std::optional<Image> imageOf(const Surface& surface);

}  // namespace engine
