#pragma once

#include <array>

#include "app/vocabulary.h"

namespace game {

/// Where the three raw pieces lie on their plate: at the back, on the left and on the right.
inline constexpr std::array<Vec2, 3> kPiecesOnPlate = {{{232, 161}, {124, 100}, {336, 97}}};

/// A table-top place from which something falls on a piece.
struct Visit {
    Vec2 spot;
    std::size_t piece;
};

}  // namespace game
