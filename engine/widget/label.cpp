/*
 * Renders one line of text to a texture and shows it as a sprite. The font is opened in whole
 * pixels, so lettering() works at a rounded-up size and the constructor scales the sprite back to
 * the size asked for. A font that cannot be opened is logged and gives an empty image.
 */
#include "engine/widget/label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/surface.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::size_t kMostBytes = 256;  // More than any line has room for.

struct FontLibrary : Pinned {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

// Finds the longest shortening that fits by binary search, relying on the candidates growing
// wider: "abc" offers "…", "a…" and "ab…". If not even the dots fit, the line is empty.
std::string fitted(const std::string& text, TTF_Font* font, float widest) {
    const auto fits = [&](const std::string& line) {
        int width = 0;
        return TTF_SizeUTF8(font, line.c_str(), &width, nullptr) == 0 &&
               static_cast<float>(width) <= widest;
    };
    if (fits(text)) return text;

    std::vector<std::string> shortened;
    for (std::size_t end = 0; end < text.size(); ++end) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Cutting only before other bytes
        // keeps a character from being split.
        const bool startsCharacter = (text[end] & 0xC0) != 0x80;
        if (startsCharacter) shortened.push_back(text.substr(0, end) + "…");
    }
    const auto tooWide = std::ranges::partition_point(shortened, fits);
    return tooWide == shortened.begin() ? "" : *std::prev(tooWide);
}

/// Fonts come in whole pixels.
float pixelSize(const Label::Style& style) {
    // Size 15 at resolution 1.5 is 22.5, which becomes 23.
    return std::ceil(style.size * style.resolution);
}

Image lettering(std::string_view text, const Label::Style& style) {
    // Declared before the font, so that it is destroyed after it: a font must be closed before
    // TTF_Quit().
    const FontLibrary library;
    const Handle<TTF_Font, TTF_CloseFont> font(
        TTF_OpenFont(assetPath(style.font).c_str(), static_cast<int>(pixelSize(style))));
    if (!font) {
        logBadAsset(style.font);
        return {};
    }
    // The limit is turned into pixels by the rounded scale: widest 100 at size 15 and 23 pixels
    // allows 153.
    const std::string line = fitted(std::string(text.substr(0, kMostBytes)), font.get(),
                                    style.widest * pixelSize(style) / style.size);
    const auto [r, g, b, a] = style.colour;
    return imageOf(Surface(TTF_RenderUTF8_Blended(font.get(), line.c_str(), {r, g, b, a})))
        .value_or(Image{});
}

}  // namespace

Label::Label(std::string_view text, const Style& style)
    : Sprite(std::make_shared<Texture>(lettering(text, style))) {
    size *= style.size / pixelSize(style);
    anchor = {0, 0.5f};
}

}  // namespace engine
