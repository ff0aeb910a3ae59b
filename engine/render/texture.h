#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/render/gl_object.h"
#include "engine/render/image.h"

namespace engine {

/// A picture that can be drawn.
///
/// An asset is measured when it is asked for and decoded when it is first seen, so building a
/// scene costs next to nothing and a tool waiting off screen costs no memory.
class Texture : Pinned {
public:
    /// What the graphics driver holds: the picture without its transparent margins, bottom row
    /// first, its colours multiplied by alpha.
    struct Stored {
        GlObject object{};
        Rect box{};  ///< Where it lies in the whole picture; empty if there is nothing to see.
        bool isOpaque = false;
    };

    explicit Texture(std::string_view assetName);
    explicit Texture(const Image& image);
    /// Room to be drawn into.
    Texture(int width, int height);
    ~Texture();

    /// Empty unless it is an asset.
    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    const Stored& stored() const;

    /// How many exist, to tell a leak by.
    static int count();

private:
    std::string name_;
    Vec2 size_{};
    mutable std::optional<Stored> stored_;
};

using TextureRef = std::shared_ptr<const Texture>;

/// The texture of a PNG or JPEG file's bytes; null if they do not decode.
TextureRef decodeTexture(std::string_view bytes);

/// The assets' textures by name. Dropping one never takes it from a node that shows it.
class TextureCache {
public:
    TextureRef get(std::string_view name);
    void dropUnused();
    void dropAll() { textures_.clear(); }

private:
    std::map<std::string, TextureRef, std::less<>> textures_;
};

TextureCache& textures();

}  // namespace engine
