#pragma once

// What the tests of the menus, the dialogs and the photo have in common.

#include "app/settings.h"
#include "dishes/gazpacho/gazpacho_part1.h"
#include "harness/cooking.h"
#include "screens/eating_screen.h"
#include "screens/level_select.h"
#include "screens/main_screen.h"

namespace game::test {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(Vec2 screenSize = kTablet) : player(screenSize) {}

    Seconds waitForInput() {
        return player.waitUntil([this] { return player.hasInput(); }, "the input");
    }
    Seconds waitForFade() {
        return player.waitUntil([] { return director().isFading(); }, "a fade");
    }

    void goToTitle() {
        player.waitForScreen<MainScreen>();
        waitForInput();
    }
    void goToStep() {
        player.jumpTo(GazpachoPart1::createScene, kGazpacho);
        player.waitForScreen<GazpachoPart1>();
        waitForInput();
    }
    void goToPlate(Dish dish) {
        player.jumpTo(EatingScreen::createScene, dish);
        player.waitForScreen<EatingScreen>();
        waitForInput();
    }

    /// Taps a picture, and returns when that was.
    Seconds tap(std::string_view picture) {
        const Seconds tapped = player.now();
        player.tap(picture);
        return tapped;
    }
    /// Expects exactly these sounds since a time.
    void expectSounds(Seconds since, const std::vector<Note>& sounds) {
        EXPECT_TRUE(sameTimeline(player.soundsSince(since), sounds));
    }
    bool hearsMusic() const {
        return player.record.musicStarts > 0 && !player.record.isMusicPaused;
    }

    Player player;
};

/// The same, on the three shapes of screen.
class AnyScreenTest : public testing::WithParamInterface<Vec2>, public ScreenTest {
protected:
    AnyScreenTest() : ScreenTest(GetParam()) {}
};

/// The call that has the host open a page of the store.
inline std::string storeCall(std::string_view page) {
    return "showMoreApps " + std::string(page);
}

inline testing::Matcher<Vec2> near(Vec2 place) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(place.x, 1)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(place.y, 1)));
}

}  // namespace game::test
