/*
 * Runs two seasoning rounds over three pieces of fish, salt and then pepper, with the same code
 * for both. A tool is made current by bringIn, the touch handlers carry it to its target, and
 * season, endRun and handOver play out the round before the next tool comes in. They all work on
 * tool, so it must be set before a touch arrives; the constructor sees to that by calling bringIn
 * last.
 */
#include "dishes/salmon/salmon_part1.h"

#include "dishes/salmon/salmon_part2.h"
#include "dishes/salmon/salmon_plate.h"
#include "dishes/shared/pouring.h"

namespace game {

// Public in the class because the constants below stand outside it and have to name the type.
struct salmonPart1::Seasoning {
    std::string_view voice;
    std::string_view picture, shakingPicture, usedPicture;
    Spray spray;
    std::string_view grain{};
    std::string_view layer;
    Rect target;  ///< Table-top.
    // Offset from a visit's spot to the far end of the shake. The first salt spot, about (580,
    // 655), gives about (646, 701); with no swing both ends are the same spot.
    Vec2 swing{};
    std::array<Visit, 3> visits;
};

namespace {

// Indexes into kPiecesOnPlate and into a tool's layers, so they must keep the order of that array.
constexpr std::size_t kBack = 0, kLeft = 1, kRight = 2;

constexpr salmonPart1::Seasoning kSalt{
    .voice = "apply salt.mp3",
    .picture = "salt_bottle.png",
    .shakingPicture = "brus1_salt3.png",
    .usedPicture = "brus1_salt2.png",
    .spray = kSaltSpray,
    .layer = "salmon1_fish_salt.png",
    .target = {{350, 432}, {100, 100}},
    .swing = {65.89154f, 45.898193f},
    // Each piece turns salty under the shaker, as it does under the grinder.
    .visits = {{{{579.990143f, 654.83075f}, kRight},
                {{479.990143f, 744.83075f}, kBack},
                {{339.990143f, 654.83075f}, kLeft}}},
};

constexpr salmonPart1::Seasoning kPepper{
    .voice = "apply pepper.mp3",
    .picture = "brus1_pepper1.png",
    .shakingPicture = "brus1_pepper3.png",
    .usedPicture = "brus1_pepper2.png",
    .spray = kGrinderSpray,
    .grain = "plist_pepper.png",
    .layer = "salmon1_fish_pepper.png",
    .target = kPouringRectangle,
    .visits = {{{{579.990143f, 754.83075f}, kRight},
                {{479.990143f, 744.83075f}, kBack},
                {{339.990143f, 654.83075f}, kLeft}}},
};

}  // namespace

salmonPart1::salmonPart1() : StepScene({.ads = Ads::banner}, salmonPart2::createScene) {
    SoundChecking();
    addSprites();
    bringIn(saltShaker);
}

void salmonPart1::addSprites() {
    saltShaker.row = &kSalt;
    pepperGrinder.row = &kPepper;
    plate = &addProp("salmon1_plate.png", frame.tableTop(364, 408));
    std::vector<Sprite*> fishPieces;
    for (const Vec2 place : kPiecesOnPlate) {
        fishPieces.push_back(&addSprite(*plate, "salmon1_fish.png", {.at = place}));
    }

    for (Tool* each : {&saltShaker, &pepperGrinder}) {
        const Seasoning& row = *each->row;
        for (std::size_t i = 0; i < each->layers.size(); ++i) {
            each->layers[i] = &addCentred(*fishPieces[i], row.layer, {.opacity = 0});
        }
        each->sprite = &addProp(row.picture, frame.stretched(kWaitingX, 600), {.z = 1});
        each->spray = &addSpray(*each->sprite, row.spray, row.grain);
    }
}

void salmonPart1::bringIn(Tool& next) {
    tool = &next;
    ComeBowlEffect(*next.sprite, frame.stretched(594, 539));
    // Here next refers to a member of the scene, so the captured reference stays good after this
    // call returns.
    after(1.2s, [this, &next] {
        if (&next == &pepperGrinder) TouchStatus(true);  // For the salt it is on from the start.
        playVocla(next.row->voice);
        pointAbove(next.sprite->position);
    });
}

void salmonPart1::onTouchesBegan() {
    if (!tool->sprite->holds(touchPoint) || tool->sprite->opacity == kUsed) return;
    pickUp(*tool->sprite);
    tool->sprite->setZ(kCarriedZ);
    TapSound();
    ArrowMove(frame.tableTop(372, 460));
}

void salmonPart1::onTouchesMoved() {
    if (carry(*tool->sprite, frame.tableTop(tool->row->target))) season();
}

void salmonPart1::onTouchesEnded() {
    if (!letGo()) return;
    TouchOff(0.9s);
    tool->sprite->run(jumpBack(homePosition));
    // At 0.8 s, just before the input returns at 0.9 s, the tool gets its resting depth and the
    // hand points at it again.
    after(0.8s, [this] {
        tool->sprite->setZ(kPutBackZ);
        pointAbove(tool->sprite->position);
    });
}

void salmonPart1::season() {
    TouchStatus(false);
    tool->sprite->opacity = kUsed;  // The input is back before the grinder has left.

    const Seasoning& row = *tool->row;
    const Shaker shaker{*tool->sprite, *tool->spray, row.shakingPicture};
    std::vector<Action> round;
    for (const auto& [spot, piece] : row.visits) {
        // The layer runs its own action, so it changes while the shake goes on and does not delay
        // it. Its pointer is copied now and does not depend on what tool points at later.
        round.push_back(call([layer = tool->layers[piece]] { layer->run(sprinkled()); }));
        round.push_back(shaker.shakeAt(frame.tableTop(spot), frame.tableTop(spot + row.swing)));
    }
    tool->sprite->run(sequence(sequence(std::move(round)), wait(0.2s), call([this] { endRun(); })));
}

void salmonPart1::endRun() {
    cutOff(*tool->spray);
    praise(plate->position);
    tool->sprite->run(sequence(turnTo(0.1s, 0), jumpBack(homePosition)));
    tool->sprite->setPicture(tool->row->usedPicture);
    after(1.2s, [this] { handOver(); });
}

void salmonPart1::handOver() {
    CommonExitWithEffect(*tool->sprite, Side::top);
    // The salt round ends with the input still off; bringIn turns it on for the pepper 1.2 s
    // later.
    if (tool == &saltShaker) return bringIn(pepperGrinder);
    TouchStatus(true);
    offerNext();
}

}  // namespace game
