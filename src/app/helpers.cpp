/*
 * Carries out the sounds, ad calls, moves and decorations that the scenes share. The sliding
 * moves, jelly and tap effects read the screen factors in the global state, so launch has to fill
 * those in first. Looping sounds are noted in that state until stopLoops ends them together.
 * Leaving and coming back are opposite shifts by the same distance, so a node returns to its place
 * only if both calls name the same side.
 */
#include "app/helpers.h"

#include "app/admob_helper.h"
#include "app/state.h"
#include "engine/scene/director.h"
#include "engine/scene/particles.h"

namespace game {
namespace {

// An offset, not a place: with GolbalscaleX at 0.5, left gives {-450, 0}.
Vec2 wayOut(Side side) {
    constexpr float kDistance = 900;
    switch (side) {
        case Side::left: return {-kDistance * state.GolbalscaleX, 0};
        case Side::right: return {kDistance * state.GolbalscaleX, 0};
        case Side::bottom: return {0, -kDistance * state.GolbalscaleY};
        case Side::top: return {0, kDistance * state.GolbalscaleY};
    }
    // Reached by a number that names no side; the zero offset leaves the node where it is.
    return {};
}

/// Any other number names no side, and the node stays as it is.
bool isSide(Side side) {
    return side >= Side::left && side <= Side::top;
}

}  // namespace

void playVocla(std::string_view sound) {
    audio().playEffect(sound, Play::once);
}

SoundId playLoop(std::string_view sound) {
    return state.loops.emplace_back(audio().playEffect(sound, Play::looping));
}

void stopLoops() {
    for (const SoundId id : state.loops) audio().stopEffect(id);
    state.loops.clear();
}

void TapSound() {
    playVocla("button.mp3");
}

void ShowAd(bool banner, bool interstitial) {
    if (interstitial) {
        // The turn passes on only when an interstitial is asked for. ShowAddWork starts as true,
        // so Chartboost comes first, then AdMob, then Chartboost again.
        const bool isChartboostsTurn = state.ShowAddWork;
        state.ShowAddWork = !isChartboostsTurn;
        isChartboostsTurn ? AdmobHelper::loadChartBoost() : AdmobHelper::loadAdmob();
    }
    banner ? AdmobHelper::showAd() : AdmobHelper::hideAd();
}

void ComeBowlEffect(Node& node, Vec2 place) {
    node.run(jumpTo(1s, place, 200));
}

void CommonExitEffect(Node& node, Side side) {
    node.position += wayOut(side);
}

void CommonExitWithEffect(Node& node, Side side) {
    if (!isSide(side)) return;
    node.run(moveBy(0.8s, wayOut(side)));
}

void CommonEntryEffect(Node& node, Side side) {
    if (!isSide(side)) return;
    // Expects a node that was already shifted out, since it moves by an offset and not to a place.
    // The whole takes 0.2 + 1 + 0.2 = 1.4 s.
    node.run(sequence(wait(0.2s), moveBy(1s, -wayOut(side), Ease::backInOut), wait(0.2s)));
}

// Factors such as 1.1 are taken in double precision; the scale that results is stored as a float.

Action pulse(float scale, double factor, Seconds time) {
    return sequence(scaleTo(time, static_cast<float>(factor * scale)), scaleTo(time, scale));
}

Action wobble(Scale scale, double factor) {
    const auto to = [&](double x, double y) {
        return scaleTo(0.2s, {static_cast<float>(x * scale.x), static_cast<float>(y * scale.y)});
    };
    // With scale 1 and factor 1.1 the steps are 1.1 x 1, 1 x 1.1, 1.1 x 1.1, 1.1 x 1 and 1 x 1,
    // each 0.2 s long.
    return sequence(to(factor, 1), to(1, factor), to(factor, factor), to(factor, 1), to(1, 1));
}

Action rocking() {
    return forever(sequence(turnTo(0.3s, 8), turnTo(0.3s, 0), turnTo(0.3s, -8), turnTo(0.3s, 0)));
}

void JallyEffet(Node& node) {
    node.run(wobble(state.GolbalScal, 1.1));
}

void TapEffect(Node& node) {
    // The node ends at GolbalScal whatever scale it had before, so this suits nodes that rest at
    // that scale.
    node.run(pulse(state.GolbalScal, 1.1, 0.3s));
}

Node& burst(Node& parent, std::string_view definition, const Pose& pose) {
    playVocla("particle.mp3");
    auto& particles = parent.add<Particles>(pose, definition);
    particles.playOnce();
    return particles;
}

void SetParticl(Node& parent, std::string_view definition, Vec2 place) {
    burst(parent, definition, {.at = place, .z = 50});
}

Sprite& CreatSprite(Node& parent, std::string_view picture, Vec2 place, int z) {
    // Tested at the moment of the call: a layer that is not yet in the running scene gets factors
    // of 1. With factors 2 and 1.5, {100, 200} becomes {200, 300}.
    const Vec2 factors = parent.parent() == director().runningScene()
                             ? Vec2{state.GolbalscaleX, state.GolbalscaleY}
                             : Vec2{1, 1};
    return addSprite(parent, picture,
                     {.at = place * factors, .scale = {factors.x, factors.y}, .z = z});
}

void addRays(Node& title, std::string_view picture) {
    CreatSprite(title, picture, title.centre(), -1).run(forever(turnBy(5s, 360)));
}

}  // namespace game
