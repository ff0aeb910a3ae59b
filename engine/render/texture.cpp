#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::atomic<int> liveTextures = 0;

/// A software driver compiles its shaders anew, for two frames' time, when it first meets a side
/// that is a power of two. One more pixel spares it that.
int paddedSide(int side) {
    constexpr int kSmallestLimit = 2048;  // Of a graphics card: one more would not fit.
    while (side < kSmallestLimit && std::has_single_bit(static_cast<unsigned>(side))) ++side;
    return side;
}

/// Room for `box` of a picture, left bound to be filled.
Texture::Stored allocate(const Rect& box, int width, int height) {
    GlObject texture(GlObject::Kind::texture);
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return {std::move(texture), Transform{{width, 0}, {0, height}, box.origin}.inverse(), box};
}

/// Columns and rows of an image, both ends included.
struct Span {
    int left, right, top, bottom;

    int width() const { return std::max(right - left + 1, 0); }
    int height() const { return std::max(bottom - top + 1, 0); }
    int area() const { return width() * height(); }
    Span joined(const Span& rows) const {
        return {std::max(left, rows.left), std::min(right, rows.right), std::min(top, rows.top),
                std::max(bottom, rows.bottom)};
    }
    Rect in(const Image& image) const {
        return {{left, image.height - 1 - bottom}, {width(), height()}};
    }
};

/// All that is not transparent, and one pixel more for the filter to blend the edge with.
Span visibleSpan(const Image& image) {
    Span span{image.width, -1, image.height, -1};
    for (int row = 0; row < image.height; ++row) {
        int first = 0;
        int last = image.width - 1;
        while (first <= last && image.at(first, row).a == 0) ++first;
        if (first > last) continue;
        while (image.at(last, row).a == 0) --last;
        span = {std::min(span.left, std::max(first - 1, 0)),
                std::max(span.right, std::min(last + 1, image.width - 1)),
                std::min(span.top, std::max(row - 1, 0)), std::min(row + 1, image.height - 1)};
    }
    return span;
}

/// A large box of one alpha around the middle of `within`. It grows a row at a time, up or down,
/// whichever leaves it wider.
Rect evenCore(const Image& image, const Span& within, int alpha) {
    const int middle = (within.left + within.right) / 2;
    const auto runIn = [&](int row) {
        Span run{middle + 1, middle, row, row};
        if (row < within.top || row > within.bottom || image.at(middle, row).a != alpha) return run;
        while (run.left > within.left && image.at(run.left - 1, row).a == alpha) --run.left;
        while (run.right < within.right && image.at(run.right + 1, row).a == alpha) ++run.right;
        return run;
    };

    Span grown = runIn((within.top + within.bottom) / 2);
    Span best = grown;
    for (Span above = runIn(grown.top - 1), below = runIn(grown.bottom + 1); grown.area() > 0;) {
        if (grown.area() > best.area()) best = grown;
        if (grown.joined(above).width() >= grown.joined(below).width()) {
            grown = grown.joined(std::exchange(above, runIn(above.top - 1)));
        } else {
            grown = grown.joined(std::exchange(below, runIn(below.top + 1)));
        }
    }
    // The filter mixes the outermost pixels with their neighbours.
    return Span{best.left + 1, best.right - 1, best.top + 1, best.bottom - 1}.in(image);
}

Pixel premultiplied(Pixel pixel) {
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Texture::Stored store(const Image& image) {
    const Span span = visibleSpan(image);
    if (span.area() == 0) return {};
    const bool isBlack = std::ranges::all_of(image.pixels, [](Pixel pixel) {
        return pixel == Pixel{0, 0, 0, 255};
    });

    // Any pixel of a black sheet stands for all of them.
    const int width = paddedSide(isBlack ? 1 : span.width());
    const int height = paddedSide(isBlack ? 1 : span.height());
    Texture::Stored stored = allocate(span.in(image), width, height);
    stored.isOpaque = true;

    // A band at a time: fresh memory for a second whole picture costs more than all the rest.
    constexpr int kBandRows = 32;
    const int columns = std::min(width, span.width());
    std::vector<Pixel> band;
    for (int low = 0; low < height; low += kBandRows) {
        const int rows = std::min(kBandRows, height - low);
        band.clear();
        for (int row = low; row < low + rows; ++row) {
            const Pixel* first = &image.at(span.left, std::max(span.bottom - row, span.top));
            band.insert(band.end(), first, first + columns);
            band.insert(band.end(), static_cast<std::size_t>(width - columns), first[columns - 1]);
        }
        for (Pixel& pixel : band) {
            if (pixel.a == 255) continue;
            pixel = premultiplied(pixel);
            stored.isOpaque = false;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, low, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }

    stored.solid = evenCore(image, span, 255);
    stored.hollow = evenCore(image, span, 0);
    stored.isBlack = isBlack;
    return stored;
}

}  // namespace

Texture::Texture(std::string_view assetName) : name_(assetName) {
    ++liveTextures;
    constexpr std::size_t kPngHead = 24;
    if (const auto size = Image::sizeOf(readFile(assetPath(name_), kPngHead))) {
        size_ = *size;
    } else {
        logBadAsset(name_);
        stored_ = Stored{};
    }
}

Texture::Texture(const Image& image) : size_(image.width, image.height), stored_(store(image)) {
    ++liveTextures;
}

Texture::Texture(int width, int height)
    : size_(width, height), stored_(allocate({{}, size_}, paddedSide(width), paddedSide(height))) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

const Texture::Stored& Texture::stored() const {
    if (!stored_) {
        const auto image = Image::decode(readFile(assetPath(name_)));
        if (!image) logBadAsset(name_);
        stored_ = image ? store(*image) : Stored{};
    }
    return *stored_;
}

int Texture::count() {
    return liveTextures;
}

TextureRef TextureCache::get(std::string_view name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        found = textures_.emplace(name, std::make_shared<Texture>(name)).first;
    }
    return found->second;
}

void TextureCache::prepareOne() {
    const auto work = [](const auto& entry) {
        const TextureRef& texture = entry.second;
        const bool isWanted = texture.use_count() > 1 && !texture->isStored();
        return isWanted ? texture->size().x * texture->size().y : 0;
    };
    const auto largest = std::ranges::max_element(textures_, {}, work);
    if (largest != textures_.end() && work(*largest) > 0) largest->second->stored();
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Pictures are large and of many sizes. The holes that they leave in the heap are kept for
    // later, and the process would grow with every dish (from 165 to 248 MB in 40 rounds of all
    // five) unless their pages are handed back, which takes some milliseconds.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
