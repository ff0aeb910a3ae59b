/*
 * Builds the crusher with everything as children of its base, drops in the cubes and then the top,
 * and waits for the button. The first tap starts a crushing of 4 s with the input off, during
 * which the ice fades in; the second tap stops the machine and completes the step. The `crusher`
 * state tells the two taps apart and ignores later ones.
 */
#include "dishes/icecream/ice_cream_part3.h"

#include "dishes/shared/pouring.h"

namespace game {
namespace {

struct Cube {
    Vec2 startsAt;
    Seconds dropsAfter;
};

// The last cube starts after 1.1 s and falls for 1 s, landing at 2.1 s. The crusher's top lands at
// 2.16 s, so keep the two timings together or it closes before the cubes are in.
constexpr std::array kMilkCubes = {
    Cube{{130, 1007}, 0.5s},
    Cube{{224, 1014}, 0.8s},
    Cube{{178, 1007}, 1.1s},
};

constexpr Vec2 kCubeDrop{0, 500};
constexpr Vec2 kTopDrop{0, 900};

}  // namespace

ShaVediceCreamPart3::ShaVediceCreamPart3() : IceCreamStep(Ads::interstitial, 125) {
    addSprites();
}

void ShaVediceCreamPart3::addSprites() {
    Sprite& crusherBase = addProp("ice2_machine_base.png", frame.tableTop(395, 428));
    addCentred(crusherBase, "ice2_machine_bowl_back.png");
    // Called between the back and the front of the machine's bowl, so that the cubes are seen
    // inside it.
    addMilkCubes(crusherBase);
    Sprite& crusherTop =
        addSprite(crusherBase, "ice2_machine_top.png", {.at = crusherBase.centre() + kTopDrop});

    Sprite& iceBowl = addSprite(crusherBase, "ice2_bowl_back.png", {.at = {172, 178}});
    iceLayer = &fill(iceBowl, "ice2_bowl_ice.png", "ice2_bowl_front.png");
    iceLayer->opacity = 0;
    crushParticles = &addSpray(crusherBase, {"ice2.plist", {206, 448}});
    addCentred(crusherBase, "ice2_machine_bowl_front.png");
    crushButton = &addProp("freeze_on_btn.png", frame.tableTop(394, 511));
    tapHand = &addTapHand(frame.tableTop(441, 487), false);

    crusherTop.run(sequence(wait(1.16s), call([] { playVocla("add milk cube in crusher.mp3"); }),
                            moveBy(1s, -kTopDrop), call([this] { tapHand->visible = true; })));
}

void ShaVediceCreamPart3::addMilkCubes(Sprite& crusherBase) {
    // A tall screen shows more of the wall, where the cubes would hang in the air as they wait.
    const Vec2 extraWall{0, (size.y - frame.tableTop(kDesignSize).y) / frame.scaleMin};
    for (const Cube& cube : kMilkCubes) {
        addSprite(crusherBase, "ice1_tray_milk1.png", {.at = cube.startsAt + extraWall})
            .run(sequence(wait(cube.dropsAfter), moveBy(1s, -kCubeDrop - extraWall)));
    }
}

void ShaVediceCreamPart3::onTouchesBegan() {
    if (crusher == Crusher::done || !crushButton->holds(touchPoint)) return;
    tapHand->visible = false;
    crusher == Crusher::ready ? startCrusher() : stopCrusher();
}

void ShaVediceCreamPart3::startCrusher() {
    crusher = Crusher::running;
    crushButton->setPicture("freeze_off_btn.png");
    TapSound();
    TouchStatus(false);
    crushParticles->restart();
    playLoop("automatic_ice_crusher.mp3");
    iceLayer->run(sequence(fadeIn(4s), call([this] {
                               TouchStatus(true);
                               tapHand->visible = true;
                           })));
}

void ShaVediceCreamPart3::stopCrusher() {
    crusher = Crusher::done;
    // startCrusher() does not keep the id of its sound loop, so the loop is ended by stopping all
    // sounds.
    DelaySound(SoundKind::stopAll);
    TapSound();
    cutOff(*crushParticles);
    setting.ViewDone();
    praise(frame.stretched(398, 314));
}

}  // namespace game
