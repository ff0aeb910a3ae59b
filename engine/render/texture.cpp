#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::atomic<int> liveTextures = 0;

GlObject upload(int width, int height, const Pixel* pixels) {
    GlObject texture(GlObject::Kind::texture);
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

/// Columns and rows, both ends included.
struct Span {
    int left, right, top, bottom;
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

Pixel premultiplied(Pixel pixel) {
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Texture::Stored store(const Image& image) {
    const Span span = visibleSpan(image);
    const int width = span.right - span.left + 1;
    const int height = span.bottom - span.top + 1;
    if (width <= 0) return {};

    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = span.bottom; row >= span.top; --row) {
        const Pixel* first = &image.at(span.left, row);
        pixels.insert(pixels.end(), first, first + width);
    }
    bool isOpaque = true;
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        pixel = premultiplied(pixel);
        isOpaque = false;
    }
    return {upload(width, height, pixels.data()),
            {{span.left, image.height - 1 - span.bottom}, {width, height}},
            isOpaque};
}

}  // namespace

Texture::Texture(std::string_view assetName) : name_(assetName) {
    ++liveTextures;
    constexpr std::size_t kPngHead = 24;
    if (const auto size = Image::sizeOf(readFile(assetPath(name_), kPngHead))) {
        size_ = *size;
    } else {
        logBadAsset(name_);
        stored_.emplace();
    }
}

Texture::Texture(const Image& image) : size_(image.width, image.height), stored_(store(image)) {
    ++liveTextures;
}

Texture::Texture(int width, int height)
    : size_(width, height), stored_(Stored{upload(width, height, nullptr), {{}, size_}}) {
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

TextureRef decodeTexture(std::string_view bytes) {
    const auto image = Image::decode(bytes);
    return image ? std::make_shared<Texture>(*image) : nullptr;
}

TextureRef TextureCache::get(std::string_view name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        found = textures_.emplace(name, std::make_shared<Texture>(name)).first;
    }
    return found->second;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
