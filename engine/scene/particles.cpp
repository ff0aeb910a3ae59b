/*
 * Throws pieces and draws them from formulas of their age, so no position is stepped from frame to
 * frame. update() ages the pieces, drops the expired ones and emits what is owed; draw() works out
 * place, angle, width and tint afresh. Nothing is thrown until restart() or playOnce() sets
 * isEmitting_.
 */
#include "engine/scene/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

Particles::Particles(std::string_view definition, std::string_view picture)
    : recipe_(ParticleRecipe::load(definition)) {
    if (picture.empty()) picture = recipe_.picture;
    if (!picture.empty()) texture_ = textures().get(picture);
    // Makes room for the burst and for what the stream throws within the longest life, plus a
    // tenth of a second: burst 10, rate 20 and life 1 with spread 0.5 reserve about 43.
    const float longestLife = recipe_.life.middle + recipe_.life.spread;
    pieces_.reserve(static_cast<std::size_t>(recipe_.burst + recipe_.rate * (longestLife + 0.1f)) +
                    1);
}

void Particles::restart() {
    pieces_.clear();
    elapsed_ = 0;
    owed_ = recipe_.burst;
    isEmitting_ = true;
}

void Particles::playOnce() {
    restart();
    leavesWhenDone_ = true;
}

void Particles::update(Seconds time) {
    const auto seconds = static_cast<float>(time.count());
    for (Piece& piece : pieces_) piece.age += seconds;
    std::erase_if(pieces_, [](const Piece& piece) { return piece.age >= piece.life; });

    // owed_ carries its fraction over to the next frame: a rate of 50 over 0.03 seconds owes 1.5,
    // throws one piece and keeps 0.5.
    if (isEmitting_) {
        const Vec2 source = worldPosition();
        // Ages spread over the frame keep a fast stream from falling in beads.
        for (owed_ += recipe_.rate * seconds; owed_ >= 1; --owed_) {
            emit(source, randomAround(seconds / 2, seconds / 2));
        }
        elapsed_ += seconds;
        // At rate 0 the emitter ends after the frame that threw the burst. Otherwise it runs for
        // the duration, which is endless by default.
        isEmitting_ = recipe_.rate > 0 && elapsed_ < recipe_.duration;
    } else if (leavesWhenDone_ && pieces_.empty()) {
        remove();
    }
}

// The direction turns the vector (0, speed), so direction 0 throws along positive y, against
// positive gravity.
void Particles::emit(Vec2 source, float age) {
    const auto& colours = recipe_.colours;
    pieces_.push_back({
        .source = source,
        .start = {recipe_.x.pick(), recipe_.y.pick()},
        .velocity = Transform::of({}, recipe_.direction.pick(), 1).way({0, recipe_.speed.pick()}),
        .age = age,
        .life = recipe_.life.pick(),
        .width = recipe_.size.pick(),
        .angle = recipe_.turn.pick(),
        .spin = recipe_.spin.pick(),
        .colour =
            colours.empty() ? Pixel{255, 255, 255, 255} : colours[randomNumber() % colours.size()],
    });
}

void Particles::draw(const Transform& world) const {
    if (!texture_ || texture_->size() == Vec2{}) return;
    const Transform centred{.origin = -texture_->size() / 2.f};

    for (const Piece& piece : pieces_) {
        // update() erases before it emits, so a new piece may already be past its life. The test
        // also keeps a life of 0 out of the division below.
        if (piece.age >= piece.life) continue;
        const float spent = piece.age / piece.life;
        // Drag makes the speed decay, and coasted is the time that would cover the same way at
        // full speed: drag 2 at age 1 gives 0.43 instead of 1. Gravity is added apart and is not
        // slowed by drag.
        const Vec2 fall{0, -recipe_.gravity * piece.age * piece.age / 2};
        const float coasted =
            recipe_.drag > 0 ? -std::expm1(-recipe_.drag * piece.age) / recipe_.drag : piece.age;
        const Transform flight = Transform::of(
            piece.start + piece.velocity * coasted + fall, piece.angle + piece.spin * piece.age,
            piece.width * std::lerp(1.f, recipe_.growth, spent) / texture_->size().x);

        Pixel tint = piece.colour;
        // fade is the last share of a life: with fade 0.25 and 0.9 spent, alpha is 255 * 0.1 /
        // 0.25 = 102. At fade 0 the branch is not entered, so nothing divides by 0.
        if (1 - spent < recipe_.fade) {
            tint.a = static_cast<std::uint8_t>(255 * (1 - spent) / recipe_.fade);
        }
        // Keeps the axes of the node's transform but takes the origin from the piece, so pieces in
        // the air do not follow an emitter that moves.
        renderer().draw(
            {*texture_, Transform{world.x, world.y, piece.source} * flight * centred, tint});
    }
}

}  // namespace engine
