#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory as files hold it: top row first, colours not multiplied by alpha.
struct Image {
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels{};

    /// The size that the head of a PNG or JPEG file announces, unless it is too large.
    static std::optional<Vec2> sizeOf(std::string_view bytes);
    /// Decodes a PNG or JPEG file. One that is too large is refused before it is decoded.
    static std::optional<Image> decode(std::string_view bytes);

    bool savePng(const std::string& path) const;
    bool saveJpeg(const std::string& path) const;

    const Pixel& at(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(column)];
    }
};

}  // namespace engine
