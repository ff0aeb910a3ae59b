/*
 * Brings in two tools one after the other, the bowl of crumbs and the bottle of sauce, and has
 * each dragged to the ice. The touch handlers work on whichever sprite `tool` points to, and
 * bringIn() sets it. A drop in the right place starts a timed sequence: the crumbs' one ends by
 * bringing in the sauce, and the sauce's one completes the step.
 */
#include "dishes/icecream/ice_cream_part4.h"

#include "dishes/shared/pouring.h"

namespace game {
namespace {

// Stretched.
constexpr Rect kIceRectangle{{293, 431}, {20, 20}};
constexpr Vec2 kStarsPlace{287, 460};

}  // namespace

ShaVediceCreamPart4::ShaVediceCreamPart4() : IceCreamStep(Ads::interstitial, 125) {
    addSprites();
    bringIn(*cookieBowl, {631, 394});
    after(1.2s, [this] {
        playVocla("add crushed cookie.mp3");
        pointAbove(cookieBowl->position);
    });
}

void ShaVediceCreamPart4::addSprites() {
    Sprite& iceBowl = addProp("ice3_bowl_back.png", frame.tableTop(295, 265));
    addSprite(iceBowl, "ice3_bowl_ice.png", {.at = {205, 208}});
    cookieLayer = &addSprite(iceBowl, "ice3_bowl_cookie.png", {.at = {205, 208}, .opacity = 0});
    // A height of 0 hides the sauce until pourSauce() stretches it to full size.
    sauceLayer =
        &addSprite(iceBowl, "ice3_bowl1_chocolate.png", {.at = {210, 420}, .scale = {1, 0}});
    sauceLayer->anchor = {0.5f, 1};  // It grows from its top edge, so it runs down the ice.
    addCentred(iceBowl, "ice3_bowl_front.png");

    const Vec2 waiting = frame.tableTop(1080, 394);
    cookieBowl = &addProp("ice3_bowl1_back.png", waiting);
    cookieBowlContent = &fill(*cookieBowl, "ice3_bowl1_cookie.png", "ice3_bowl1_front.png");
    crumbParticles =
        &addSpray(*cookieBowl, {"ice2.plist", {8, 129}, 60, 0.5f}, "ice3_cookie_crust.png");
    sauceBottle = &addProp("ice3_bottle.png", waiting);
}

// Sets the tool and its home together, since a drag that misses sends the tool back to
// homePosition. The touch handlers use `tool` without a null check, so the constructor has to call
// this before any touch arrives.
void ShaVediceCreamPart4::bringIn(Sprite& next, Vec2 place) {
    tool = &next;
    homePosition = frame.tableTop(place);
    ComeBowlEffect(next, homePosition);
}

void ShaVediceCreamPart4::onTouchesBegan() {
    if (!tool->holds(touchPoint) || tool->opacity != kOpaque) return;
    isDragging = true;  // Not `pickUp`: a tool caught on its way in still has its home ahead.
    tool->position = touchPoint;
    ArrowMove(frame.stretched(294, 493));
}

void ShaVediceCreamPart4::onTouchesMoved() {
    if (!carry(*tool, frame.stretched(kIceRectangle))) return;
    TouchStatus(false);
    // Marks the tool as spent. Nothing sets it back, so onTouchesBegan() refuses this tool even
    // when the input comes on again.
    tool->opacity = kUsed;
    tool == cookieBowl ? pourCrumbs() : pourSauce();
}

void ShaVediceCreamPart4::onTouchesEnded() {
    if (!letGo()) return;
    TouchStatus(false);
    // The jump goes to the stored home, not to where the drag began, because the tool may have
    // been caught on its way in.
    tool->run(jumpBack(homePosition));
    after(0.8s, [this] {
        tool->setZ(kPutBackZ);
        TouchStatus(true);
        pointAbove(tool->position);
    });
}

void ShaVediceCreamPart4::pourCrumbs() {
    const auto start = [this] {
        crumbParticles->restart();
        DelaySound(SoundKind::powder);
        // Both fades last as long as the wait(2.5s) in the sequence below, so the bowl is empty
        // just as it turns upright. Change the three together.
        cookieLayer->run(fadeIn(2.5s));
        cookieBowlContent->run(fadeOut(2.5s));
    };
    const auto end = [this] {
        cutOff(*crumbParticles);
        DelaySound(SoundKind::stopAll);
        praise(frame.stretched(kStarsPlace));
    };
    const auto leave = [this] { CommonExitEffect(*cookieBowl, Side::left); };
    const auto bringSauce = [this] { bringIn(*sauceBottle, {601, 473}); };
    const auto askForSauce = [this] {
        TouchStatus(true);
        playVocla("add chocolate sauce.mp3");
        pointAbove(sauceBottle->position);
    };
    // The bowl turns back at 3 s and leaves at 3.5 s, the bottle sets off at 4.5 s, and touches
    // return at 5.7 s. The input stays off until then so that the bottle can arrive first.
    cookieBowl->run(sequence(together(moveTo(0.5s, frame.stretched(391, 583)), turnTo(0.5s, -60)),
                             call(start), wait(2.5s), call(end), turnTo(0.5s, 0), call(leave),
                             wait(1s), call(bringSauce), wait(1.2s), call(askForSauce)));
}

void ShaVediceCreamPart4::pourSauce() {
    const auto leave = [this] {
        praise(frame.stretched(kStarsPlace));
        CommonExitEffect(*sauceBottle, Side::left);
    };
    const auto finish = [this] {
        TouchStatus(true);
        setting.ViewDone();
    };
    sauceBottle->run(sequence(together(moveTo(0.5s, frame.tableTop(427, 638)), turnTo(0.5s, -90)),
                              call([this] { sauceLayer->run(scaleTo(0.5s, 1)); }), wait(0.8s),
                              turnTo(0.5s, 0), call(leave), wait(1s), call(finish)));
}

}  // namespace game
