#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture in a scene, placed by its centre.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture) { setPicture(picture); }
    explicit Sprite(TextureRef picture) { setPicture(std::move(picture)); }

    /// Shows another picture and takes its size.
    void setPicture(std::string_view name) { setPicture(textures().get(name)); }
    void setPicture(TextureRef picture);
    /// Shows another picture stretched over the size it has.
    void setTexture(TextureRef texture) { texture_ = std::move(texture); }

    const TextureRef& texture() const { return texture_; }

protected:
    void draw(const Transform& world) const override;
    /// Draws the left `share` of the picture.
    void drawPart(const Transform& world, float share) const;

private:
    TextureRef texture_;
};

inline Sprite& addSprite(Node& parent, std::string_view picture, const Pose& pose) {
    return parent.add<Sprite>(pose, picture);
}

/// Adds a sprite at its parent's centre: pictures of one sheet line up that way.
inline Sprite& addCentred(Node& parent, std::string_view picture, Pose pose = {}) {
    pose.at = parent.centre();
    return addSprite(parent, picture, pose);
}

/// For a sprite: shows each picture in turn for the same time, and stays on the last.
Action animate(std::initializer_list<std::string_view> pictures, Seconds each);

}  // namespace engine
