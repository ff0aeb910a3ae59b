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
    /// first, its colours multiplied by alpha. All boxes are in pixels of the whole picture.
    struct Stored {
        GlObject object{};
        Transform toTexel{};
        Rect box{};     ///< All that there is to see.
        Rect solid{};   ///< A large part that hides what lies behind it.
        Rect hollow{};  ///< A large part with nothing in it, as in a picture frame.
        bool isOpaque = false;
        bool isBlack = false;  ///< Opaque black all over.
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
    bool isStored() const { return stored_.has_value(); }

    /// How many exist, to tell a leak by.
    static int count();

private:
    std::string name_;
    Vec2 size_{};
    mutable std::optional<Stored> stored_;
};

using TextureRef = std::shared_ptr<const Texture>;

/// The assets' textures by name. Dropping one never takes it from a node that shows it.
class TextureCache {
public:
    TextureRef get(std::string_view name);
    /// Decodes the largest picture that is in use and has not been seen yet, if there is one.
    void prepareOne();
    /// Forgets the pictures that nothing else holds, and gives their memory back to the system.
    void dropUnused();
    void dropAll() { textures_.clear(); }

private:
    std::map<std::string, TextureRef, std::less<>> textures_;
};

TextureCache& textures();

}  // namespace engine
