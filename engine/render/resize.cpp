/*
 * Resizes a picture in two passes of one routine. Each pass gives the rows a new length and turns
 * them into columns, so the second pass handles the other side and sets the picture upright again.
 * Every new pixel is a weighted mean along one row, rounded to whole bytes between the passes.
 */
#include "engine/render/resize.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

/// The mean of a row around `centre`, nearer and more opaque pixels counting for more.
Pixel meanAround(const Image& image, int row, float centre, float reach) {
    const int first = std::max(static_cast<int>(std::ceil(centre - reach)), 0);
    const int last = std::min(static_cast<int>(centre + reach), image.width - 1);
    glm::vec4 sum{};
    float weights = 0;
    for (int column = first; column <= last; ++column) {
        const Pixel& pixel = image.at(column, row);
        // Halving a row of four puts the first centre at 0.5 with a reach of 2, so columns 0, 1
        // and 2 weigh 1.5, 1.5 and 0.5.
        const float weight = reach - std::abs(static_cast<float>(column) - centre);
        sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * (weight * pixel.a);
        weights += weight;
    }
    // With nothing visible in reach, the colour would be divided by 0.
    if (sum.a <= 0) return {};
    const auto whole = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
    };
    return {whole(sum.r / sum.a), whole(sum.g / sum.a), whole(sum.b / sum.a),
            whole(sum.a / weights)};
}

/// Gives the rows a new length and makes columns of them. Doing it twice resizes both ways.
Image rowsToColumns(const Image& image, int length) {
    const float step = static_cast<float>(image.width) / static_cast<float>(length);
    Image turned{image.height, length};
    turned.pixels.reserve(static_cast<std::size_t>(image.height) *
                          static_cast<std::size_t>(length));
    for (int column = 0; column < length; ++column) {
        const float centre = (static_cast<float>(column) + 0.5f) * step - 0.5f;
        for (int row = 0; row < image.height; ++row) {
            // Enlarging makes the step smaller than 1; a reach that small could fall between two
            // pixels and leave a transparent gap.
            turned.pixels.push_back(meanAround(image, row, centre, std::max(step, 1.f)));
        }
    }
    return turned;
}

}  // namespace

Image resized(Image image, Vec2 size) {
    // The clamp comes before the cut to whole pixels, so 0.4 becomes 1 and not 0.
    const glm::ivec2 sides = glm::clamp(size, Vec2(1), Vec2(Image::kLargestSide));
    if (sides == glm::ivec2(image.width, image.height)) return image;
    return rowsToColumns(rowsToColumns(image, sides.x), sides.y);
}

}  // namespace engine
