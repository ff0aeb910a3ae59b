#pragma once

// The engine's words that every scene is written in.

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace game {

using namespace engine;
using namespace std::chrono_literals;

}  // namespace game
