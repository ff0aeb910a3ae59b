// How a dish ends: the bites, the camera and the framed photo.

#include "dishes/gazpacho/gazpacho_part3.h"
#include "engine/storage/files.h"
#include "screen_test.h"

namespace game::test {
namespace {

constexpr std::string_view kCamera = "BT_camera.png";

/// How far a JPEG file may stray from what was drawn, and how far two things are apart.
constexpr float kAlike = 4;
constexpr float kUnlike = 15;

/// The mean difference of two pictures' colours, 0 to 255, around a place on the screen.
float difference(const Image& a, const Image& b, Vec2 place, int reach = 20) {
    const int column = static_cast<int>(place.x);
    const int row = a.height - static_cast<int>(place.y);
    int sum = 0;
    for (int y = row - reach; y < row + reach; ++y) {
        for (int x = column - reach; x < column + reach; ++x) {
            const Pixel p = a.at(x, y);
            const Pixel q = b.at(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return static_cast<float>(sum) / static_cast<float>(3 * 4 * reach * reach);
}

using Eating = AnyScreenTest;
INSTANTIATE_TEST_SUITE_P(, Eating, allScreens(), screenName);

TEST_P(Eating, BitesEraseTheFoodAndTheTenthBringsTheCamera) {
    const DesignFrame frame(400);
    for (const auto& [dish, food] : {std::pair{kBruschetta, "plate_bruschetta.png"},
                                     {kIceCream, "ice3_bowl_iceEat.png"},
                                     {kCobbler, "plate_cobbler.png"},
                                     {kSalmon, "plate_salmon.png"}}) {
        SCOPED_TRACE(food);
        const std::string name = "eating_" + std::to_string(dish);
        player.jumpTo(EatingScreen::createScene, dish);
        const Seconds created = player.now();
        player.wait(0.9s);
        const Vec2 bite = frame.tableTop(380, dish == kIceCream ? 560 : 480);
        EXPECT_THAT(player.placeOf(food),
                    near(dish == kIceCream ? frame.tableTop(379, 515) : frame.tableTop(380, 465)));
        player.wait(1s);
        player.tap(bite);
        waitForInput();
        EXPECT_THAT(player.now() - created, about(2s));
        expectSounds(created, {{"tap to eat.mp3", 1.02s}});
        player.screenshot(name);

        player.wait(2s);
        EXPECT_FALSE(player.sees("tap_to_eat.png"));
        const Image whole = player.screen();
        player.tap(bite);
        const Image bitten = player.screen();
        EXPECT_GT(difference(whole, bitten, bite), kUnlike);
        EXPECT_EQ(difference(whole, bitten, bite + Vec2{80, 0}), 0);

        for (int bites = 1; bites < 10; ++bites) {
            player.tap(frame.stretched(180, 465));  // Beside the plate: it does not count.
            EXPECT_FALSE(player.sees(kCamera));
            player.tap(frame.stretched(190 + 20.f * static_cast<float>(bites), 500));
        }
        EXPECT_TRUE(player.sees(kCamera));
        EXPECT_EQ(std::ssize(player.soundsSince(created + 2s)), 10);
        player.screenshot(name + "_bitten");
        player.tap(kCamera);
        player.wait(2s);
        player.screenshot(name + "_photo");
    }
    EXPECT_EQ(player.timesHeard("eat_sound_effect.mp3"), 40);
    EXPECT_EQ(player.timesLogged("ViewComplet"), 4);
}

class Photo : public ScreenTest {
protected:
    static constexpr Vec2 kPlate{380, 465};

    void eat(Dish dish) {
        goToPlate(dish);
        for (int bite = 0; bite < 10; ++bite) player.tap(kPlate);
    }
    void drink() {
        player.jumpTo(GazpachoPart3::createScene, kGazpacho);
        player.waitForScreen<GazpachoPart3>();
        player.press(kPlate);
        player.waitFor(kCamera);
        player.lift();
    }
    void bringFrame() {
        player.tap(kCamera);
        waitForInput();
        player.wait(1s);  // The banner has left.
    }
    /// Returns the time of the press.
    Seconds share() {
        const Seconds pressed = tap("BT_Share.png");
        waitForInput();
        return pressed;
    }

    std::string path() const { return player.writableFolder() / "RenderedImage.jpg"; }
    Image stored() const { return Image::decode(readFile(path())).value(); }
};

TEST_F(Photo, TheCameraBringsTheFrameAndLeavesOnlyMoreAndTheKeyWorking) {
    eat(kSalmon);
    const Seconds tapped = tap(kCamera);
    EXPECT_THAT(player.javaCallsSince(tapped), ElementsAre("hideAd"));
    player.waitFor("BT_Share.png");
    EXPECT_THAT(player.now() - tapped, about(1.2s));
    EXPECT_THAT(player.placeOf("whiteFrame.png"), near({382, 527}));
    EXPECT_TRUE(
        sameTimeline({player.record.javaCalls.back()}, {{"loadChartboost", tapped + 0.8s}}));
    player.tap("BT_Share.png");
    player.releaseKey();
    waitForInput();
    EXPECT_THAT(player.now() - tapped, about(3s));

    player.tap(kPlate);
    for (const std::string_view dead : {kCamera, {"BT_Menu.png"}}) player.tap(dead);
    expectSounds(tapped, {{"camera.mp3", 0s}});
    player.tap({710, 950});
    EXPECT_EQ(player.timesHeard("button.mp3"), 1);
    player.releaseKey();
    EXPECT_TRUE(player.sees("Alert_Exit.png"));
}

TEST_F(Photo, EachButtonActsAfterHalfASecondAndLocksTheOthers) {
    constexpr Vec2 kMore{204, 60}, kHome{324, 60}, kShare{444, 60}, kRate{564, 60};
    for (const auto& [dish, lock] : {std::pair{kCobbler, 1.0s}, {kGazpacho, 1.2s}}) {
        SCOPED_TRACE(dish);
        dish == kGazpacho ? drink() : eat(dish);
        bringFrame();
        for (const auto& [button, deed] : {std::pair{kRate, storeCall(settings::kStorePage)},
                                           {kShare, "ShareImageJNI"},
                                           {kMore, settings::kStoreSearchPage}}) {
            const Seconds pressed = player.now();
            const auto deeds = [&] {
                return player.record.openedUrls.empty() ? player.javaCallsSince(pressed)
                                                        : player.record.openedUrls;
            };
            player.tap(button);
            player.tap(kHome);
            player.waitUntil([&] { return !deeds().empty(); }, deed);
            EXPECT_THAT(player.now() - pressed, about(0.5s));
            waitForInput();
            EXPECT_THAT(player.now() - pressed, about(lock));
            EXPECT_THAT(deeds(), ElementsAre(deed));
            player.record.openedUrls.clear();
        }
        player.tap(kHome);
        EXPECT_THAT(waitForFade(), about(0.5s));
        EXPECT_FALSE(player.hasInput());
        player.waitForScreen<LevelSelect>();
    }
}

TEST_F(Photo, ShowsTheWholeDishUnderTheTitleWithoutMenuOrBanner) {
    goToPlate(kCobbler);
    const Image withBanner = player.screen();
    player.wait(2s);
    const Image served = player.screen();
    for (int bite = 0; bite < 10; ++bite) player.tap(kPlate);
    bringFrame();

    const Image photo = stored();
    EXPECT_LT(difference(photo, served, kPlate, 100), kAlike);
    EXPECT_GT(difference(photo, served, {384, 770}, 100), kUnlike) << "the title";
    EXPECT_GT(difference(photo, served, {68, 950}), kUnlike) << "the menu";
    EXPECT_GT(difference(photo, withBanner, {407, 248}), kUnlike) << "the banner";
}

TEST_F(Photo, SharesTheFrameUprightWithoutMenuOrButtons) {
    eat(kBruschetta);
    bringFrame();
    share();
    const Image shared = stored();
    const Image screen = player.screen();
    ASSERT_EQ(Vec2(shared.width, shared.height), kTablet);
    EXPECT_LT(difference(shared, screen, {384, 512}, 380), kAlike);
    EXPECT_GT(shared.at(384, 835).b, 235) << "the frame's broad white edge is at the bottom";
    for (const Vec2 button :
         {Vec2{204, 60}, {324, 60}, {444, 60}, {564, 60}, {44, 975}, {734, 975}}) {
        EXPECT_GT(difference(shared, screen, button, 10), kUnlike) << button.x;
    }
}

TEST_F(Photo, AFailedSaveShowsThisDishAndSharesNothing) {
    eat(kSalmon);
    bringFrame();
    const Image salmon = player.screen();

    eat(kCobbler);
    bringFrame();
    const Image cobbler = player.screen();
    const std::string earlierPhoto = readFile(path());

    std::filesystem::create_directory(path() + ".draft");  // Every save now fails.
    eat(kSalmon);
    bringFrame();
    EXPECT_GT(difference(player.screen(), cobbler, kPlate, 100), kUnlike);
    EXPECT_EQ(difference(player.screen(), salmon, kPlate, 100), 0);
    EXPECT_THAT(player.javaCallsSince(share()), IsEmpty());
    EXPECT_TRUE(readFile(path()) == earlierPhoto);
}

}  // namespace
}  // namespace game::test
