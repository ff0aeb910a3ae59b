/*
 * Serves the chosen dish and lets taps eat it. Plate, food and rim start as sprites and are copied
 * onto a canvas as large as the screen; the food sprite then disappears, and each bite erases a
 * spot of the canvas. Bites on the plate are counted until the camera appears.
 */
#include "screens/eating_screen.h"

#include <algorithm>

#include "app/admob_helper.h"
#include "app/state.h"

namespace game {
namespace {

constexpr Vec2 kPlatePlace{380, 465};
// Reaches from 186 to 567 across and from 330 to 620 in height, around the plate's place.
constexpr Rect kPlateArea{{186, 330}, {381, 290}};
constexpr int kBitesToFinish = 10;

// The defaults suit food on the flat plate; an empty rim means that there is none.
struct Serving {
    int dish;
    std::string_view plate = "plate_tap_to_eat.png";
    std::string_view food;
    Vec2 foodAt = kPlatePlace;
    std::string_view rim{};
};

constexpr std::array kServings = {
    Serving{.dish = kBruschetta, .food = "plate_bruschetta.png"},
    Serving{.dish = kCobbler, .food = "plate_cobbler.png"},
    Serving{.dish = kSalmon, .food = "plate_salmon.png"},
    Serving{.dish = kIceCream,
            .plate = "ice3_bowl_back.png",
            .food = "ice3_bowl_iceEat.png",
            .foodAt = {379, 515},
            .rim = "ice3_bowl_front.png"},
};

}  // namespace

std::unique_ptr<Scene> EatingScreen::createScene() {
    auto scene = sceneOf<EatingScreen>();
    textures().dropAll();  // Afterwards, so that the wall and the table need not be read again.
    return scene;
}

EatingScreen::EatingScreen() : PhotoScene(Ads::none, 1s) {
    if (state.isAdActive) AdmobHelper::showAd();
    menu->setZ(40);
    SoundChecking();
    // Outlasts the wait before serve(), so the canvas is filled before the first bite.
    TouchOff(2s);
    // Put off until createScene() has dropped the old textures, so those of the dish are loaded
    // afterwards.
    after(0s, [this] { addSprites(); });
}

void EatingScreen::addSprites() {
    // A dish without an entry leaves the three sprites null, which serve() allows for.
    const auto* serving = std::ranges::find(kServings, state.LevelNumber, &Serving::dish);
    if (serving != kServings.end()) {
        plateSprite = &addProp(serving->plate, frame.tableTop(kPlatePlace));
        dishSprite = &addProp(serving->food, frame.tableTop(serving->foodAt));
        if (!serving->rim.empty()) {
            bowlFrontSprite = &addProp(serving->rim, frame.tableTop(kPlatePlace));
        }
    }
    addTapBanner(frame.scaleMin);
    biteTexture = &add<Canvas>({.at = centre(), .z = 5}, size);
    after(1s, [this] { serve(); });
    addCameraButton();
}

/// From here on the food is only a picture on the canvas, and the plate shows through the bites.
void EatingScreen::serve() {
    playVocla("tap to eat.mp3");
    // Back to front, so that the rim covers the food on the canvas too.
    for (const Sprite* sprite : {plateSprite, dishSprite, bowlFrontSprite}) {
        if (sprite) biteTexture->capture(*sprite);
    }
    // Must follow the capture, or the food would be copied while transparent.
    if (dishSprite) dishSprite->opacity = 0;
    CrateFrema();
}

bool EatingScreen::prepareForPoster() {
    TouchStatus(false);
    return true;
}

void EatingScreen::onTouchesBegan() {
    if (!isLocked() && !touchPhoto()) bite();
}

void EatingScreen::bite() {
    if (frame.stretched(kPlateArea).contains(touchPoint)) {
        playVocla("eat_sound_effect.mp3");
        // An exact match, so that the camera is called for once though later bites go on counting.
        if (++biteCount == kBitesToFinish) {
            logLine("ViewComplet");
            showCamera();
        }
    }
    // Outside the test above: a tap beside the plate erases as well, but does not count.
    biteTexture->erase(*textures().get("eating.png"), {&touchPoint, 1});
}

void EatingScreen::touchEnded(const Touch& touch) {
    touchPoint = touch.point;
    logTouchPoint();
}

}  // namespace game
