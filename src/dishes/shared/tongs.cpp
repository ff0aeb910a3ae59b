/*
 * Builds tongs from a base, a piece of food and a moving arm, and switches between their open and
 * closed looks. The tongs' own opacity serves as the loaded flag: `grip` sets it and `open` leaves
 * it alone, so the caller resets it.
 */
#include "dishes/shared/tongs.h"

namespace game {
namespace {

constexpr float kSlant = 60;
constexpr std::string_view kOpenArm = "salmon2_picker_up.png";

}  // namespace

Tongs& Tongs::addTo(TableScene& scene, float size, std::string_view food, Vec2 jaws) {
    return scene.add<Tongs>({.at = scene.frame.tableTop(kWaitingX, 361),
                             .scale = size * scene.frame.scaleMin,
                             .angle = kSlant},
                            food, jaws);
}

Tongs::Tongs(std::string_view food, Vec2 jaws)
    : Sprite("salmon2_picker_base.png"),
      load(addSprite(*this, food, {.at = jaws, .angle = -kSlant, .visible = false})),
      tongsArm(addCentred(*this, kOpenArm)) {}

void Tongs::grip(Node& piece) {
    playVocla("tool_pick_up.mp3");
    opacity = kUsed;
    piece.visible = false;
    tongsArm.setPicture("salmon2_picker_up1.png");
    load.visible = true;
}

void Tongs::open() {
    load.visible = false;
    tongsArm.setPicture(kOpenArm);
}

}  // namespace game
