/*
 * Draws a texture stretched over the node's size, whole or in part, and builds the action that
 * swaps pictures in turn.
 */
#include "engine/scene/sprite.h"

#include "engine/render/renderer.h"

namespace engine {

// The size is read first, because the move empties picture.
void Sprite::setPicture(TextureRef picture) {
    size = picture->size();
    texture_ = std::move(picture);
}

void Sprite::draw(const Transform& world) const {
    drawPart(world, 1);
}

void Sprite::drawPart(const Transform& world, float share) const {
    const Vec2 pixels = texture_->size();
    // An empty texture would divide by 0 below.
    if (pixels == Vec2{}) return;
    renderer().draw({.texture = *texture_,
                     .place = world * Transform::of({}, 0, {size.x / pixels.x, size.y / pixels.y}),
                     .tint = {255, 255, 255, static_cast<std::uint8_t>(opacity)},
                     .part = Rect{{}, {pixels.x * share, pixels.y}}});
}

// Textures are fetched while the action is built, and the steps hold on to them. Run on a node
// that is no Sprite, the cast throws.
Action animate(std::initializer_list<std::string_view> pictures, Seconds each) {
    std::vector<Action> steps;
    for (const std::string_view name : pictures) {
        steps.push_back(change([picture = textures().get(name)](Node& node) {
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        steps.push_back(wait(each));
    }
    return sequence(std::move(steps));
}

}  // namespace engine
