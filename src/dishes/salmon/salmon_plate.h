#pragma once

#include <array>

#include "app/vocabulary.h"

namespace game {

/// Where the three raw pieces lie on their plate: at the back, on the left and on the right.
inline constexpr std::array<Vec2, 3> kPiecesOnPlate = {{{232, 161}, {124, 100}, {336, 97}}};

}  // namespace game
