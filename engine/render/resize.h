#pragma once

#include "engine/render/image.h"

namespace engine {

/// The picture at another size, each side cut to whole pixels. Slow: not for the frame thread.
Image resized(Image image, Vec2 size);

}  // namespace engine
