/*
 * Supplies the sprites, emitters and timed actions that pouring, shaking and spooning steps are
 * put together from. The add functions and `fill` change the scene at once, while the other
 * functions that return an action change nothing until a node runs it. Such an action moves the
 * node that runs it, and its callbacks reach other sprites through references, so those sprites
 * must outlive the action.
 */
#include "dishes/shared/pouring.h"

namespace game {

Sprite& addStream(Node& parent, const Stream& stream, Pose pose) {
    pose.visible = false;
    Sprite& sprite = addSprite(parent, stream.first, pose);
    // The animation runs even while the sprite is hidden, so `pourOut` only has to switch
    // `visible`.
    sprite.run(forever(animate({stream.first, stream.second}, 0.1s)));
    return sprite;
}

Particles& addSpray(Node& tool, const Spray& spray, std::string_view piece) {
    return tool.add<Particles>({.at = spray.at, .scale = spray.scale, .angle = spray.angle},
                               spray.definition, piece);
}

void cutOff(Particles& spray) {
    spray.stop();
    // Stopping ends the flow of new pieces; the zero scale is what hides those already falling.
    spray.scale = 0;
}

Sprite& fill(Sprite& container, std::string_view contents, std::string_view rim) {
    // The contents go in first so that the rim covers their edge. The caller gets the contents,
    // since they are what fades or changes later.
    Sprite& inside = addCentred(container, contents);
    if (!rim.empty()) addCentred(container, rim);
    return inside;
}

Action straightenUp() {
    return sequence(wait(0.3s), turnTo(0.1s, 0));
}

Action pourOut(Vec2 spot, float tilt, Sprite& contents, Sprite& stream, Sprite& layer) {
    // Only the sprites may be used in here: `spot` and `tilt` are copies that are gone by the time
    // the callback runs.
    const auto start = [&] {
        stream.visible = true;
        DelaySound(SoundKind::pour);
        layer.run(fadeIn(1.5s));
        contents.run(fadeOut(1.5s));
    };
    // The leap ends at 1 s and the fades at 2.5 s, so the stream vanishes 0.1 s after the bowl is
    // empty.
    return sequence(together(jumpTo(1s, spot, 200), turnBy(1s, tilt)), call(start), wait(1.6s),
                    call([&] { stream.visible = false; }));
}

Action Shaker::shakeAt(Vec2 spot, Vec2 swing) const {
    // The callbacks copy the whole struct, so the `Shaker` itself may be a temporary; only its
    // tool and spray must live on.
    const auto start = [*this] {
        DelaySound(SoundKind::powder);
        tool.setPicture(shakingPicture);
        spray.restart();
    };
    const auto stop = [*this] {
        // With `spraysBetweenShakes` set, not even the last swing stops the emitter, so the caller
        // must do it.
        if (!spraysBetweenShakes) spray.stop();
        DelaySound(SoundKind::stopAll);
    };
    return sequence(
        together(turnTo(0.5s, -130), moveTo(0.5s, spot)),
        repeat(2, sequence(call(start), moveTo(0.2s, swing), call(stop), moveTo(0.3s, spot))));
}

Action sprinkled() {
    // Run alongside `shakeAt`, this starts to show at 0.5 s, when the shaker is in place, and is
    // opaque at 1.5 s, when the shaking ends.
    return sequence(wait(0.5s), fadeIn(1s));
}

Action spoonIn(Sprite& spoon, Sprite& heap, Sprite& layer, Vec2 spot, const DesignFrame& frame) {
    const auto land = [&spoon, &layer] {
        layer.visible = true;
        CommonExitWithEffect(spoon, Side::top);
    };
    // The frame is captured by value because the reference may be gone when this runs. It starts
    // at 1 s, the heap lands at 1.5 s, and the spoon is leaving during the last 0.8 s of the
    // action.
    const auto tip = [&spoon, &heap, frame, land] {
        spoon.run(moveBy(0.5s, frame.stretched(0, 15)));
        playVocla("whoo_came.mp3");
        heap.run(sequence(moveBy(0.5s, frame.stretched(0, -50)), hide(), call(land)));
    };
    return sequence(together(moveTo(0.5s, spot), turnTo(0.5s, 0)), wait(0.5s), call(tip),
                    wait(1.3s));
}

}  // namespace game
