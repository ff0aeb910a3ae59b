/*
 * Reads and writes PNG and JPEG files through SDL_image. Decoding first takes the size from the
 * head of the file, so that an oversized picture never reaches the decoder, and then copies the
 * result into plain RGBA pixels. Saving lays a surface over the pixels, encodes it into a string
 * through a stream made by hand, and writes the file in one go.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include "engine/render/surface.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Stream = Handle<SDL_RWops, SDL_FreeRW>;

// The length is given because the text contains zero bytes, the first of which would otherwise end
// it.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr int kJpegQuality = 95;  // Outlined drawings suffer sooner than photographs.

std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) {
        // The cast keeps bytes from 0x80 up from turning negative. The bytes 01 02 give 1 * 256 +
        // 2 = 258.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

Vec2 pngSize(std::string_view bytes) {
    // Width and height take four bytes each from offset 16, so they end at 24.
    if (bytes.size() < 24) return {};
    return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the frame header. It gives up on anything irregular, as a decoder
/// that skipped it might come upon another header than the one we measured.
Vec2 jpegSize(std::string_view bytes) {
    std::size_t at = kJpegStart.size();
    // Nine bytes reach from a marker to the end of the width in a frame header.
    while (at + 9 <= bytes.size()) {
        const std::size_t marker = bigEndian(bytes, at, 2);
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (marker == 0xFFFF) {
            // A marker may be preceded by extra FF bytes, so this steps over one and looks again.
            ++at;
        } else if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            // The height stands before the width.
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        } else if (length >= 2 && (marker == 0xFFC4 || marker >= 0xFFDB)) {
            // The length counts its own two bytes but not the marker's: a length of 16 means a
            // step of 18.
            at += 2 + length;
        } else {
            break;
        }
    }
    return {};
}

/// The image's own pixels, as SDL wants to be given them.
Surface surfaceOver(const Image& image) {
    // Nothing is copied, so the image must outlive the surface and its pixels must not be
    // reallocated meanwhile.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()),
                                                      image.width, image.height, 32,
                                                      image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

/// Encodes into memory first, so that the file can be replaced as a whole.
bool save(const Image& image, const std::string& path, auto encode) {
    const Surface surface = surfaceOver(image);
    const Stream stream(SDL_AllocRW());
    if (!surface || !stream) return false;

    std::string bytes;
    stream->hidden.unknown.data1 = &bytes;
    // Tells the end of the data whatever is asked and moves nothing, so an encoder has to write
    // straight through.
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // A failed encoding returns before the file is touched.
    return encode(surface.get(), stream.get()) == 0 && writeFile(path, bytes);
}

}  // namespace

std::optional<Image> imageOf(const Surface& surface) {
    if (!surface) return std::nullopt;
    Image image{surface->w, surface->h};
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    const Surface copy = surfaceOver(image);
    // With blending on, half-transparent pixels would be mixed with the empty image instead of
    // copied.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, copy.get(), nullptr) != 0) return std::nullopt;
    return image;
}

std::optional<Vec2> Image::sizeOf(std::string_view bytes) {
    Vec2 size{};
    if (bytes.starts_with(kPngStart)) size = pngSize(bytes);
    if (bytes.starts_with(kJpegStart)) size = jpegSize(bytes);
    // The box runs from 1 to 1 + 4095 = 4096. The zero size that stands for an unknown or broken
    // head falls outside it.
    if (!Rect{{1, 1}, Vec2(kLargestSide - 1)}.contains(size)) return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!sizeOf(bytes)) return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // `sizeOf` has let through nothing but these two formats, so what is not PNG is JPEG.
    const auto load = bytes.starts_with(kPngStart) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return imageOf(Surface(load(stream.get())));
}

bool Image::savePng(const std::string& path) const {
    return save(*this, path, [](SDL_Surface* from, SDL_RWops* to) {
        // SDL_FALSE leaves the stream alone, as `save` frees it.
        return IMG_SavePNG_RW(from, to, SDL_FALSE);
    });
}

bool Image::saveJpeg(const std::string& path) const {
    return save(*this, path, [](SDL_Surface* from, SDL_RWops* to) {
        return IMG_SaveJPG_RW(from, to, SDL_FALSE, kJpegQuality);
    });
}

}  // namespace engine
