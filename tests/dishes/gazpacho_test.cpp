/*
 * Plays one dish from the title screen back to the chooser and compares its sounds, loops, Java
 * calls and input pauses with fixed times. The first fixture's methods are chapters of a single
 * game: each begins on the screen the one before left, so their order in the parameterised test
 * matters. A table of additions drives the jug chapter, and the same step serves the bowl. A
 * second fixture jumps to the last part and checks which lifted finger ends the drinking.
 */
#include "dishes/gazpacho/gazpacho_part3.h"
#include "harness/cooking.h"
#include "screens/level_select.h"
#include "screens/main_screen.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSoupBowl = "gaz2_bowl_back.png";
constexpr std::string_view kSoup = "UsedTapToEat.png";
constexpr std::string_view kCamera = "BT_camera.png";

enum class Way { tipped, shaken, poured };

// The voice asks for the addition, the tool is the sprite to drag, and the layer is the sprite
// that shows once it is in.
struct Addition {
    std::string voice;
    std::string tool;
    std::string layer;
    Way way;
};

// The order counts: each row's voice is expected at the end of the row before, and the first row's
// in playAndChoose().
const std::vector<Addition> kIntoTheJug = {
    {"add tomato in mixer jug.mp3", "gaz1_bowl_back.png", "gaz1_jug_tomato.png", Way::tipped},
    {"add mix bell pepper.mp3", "gaz1_bowl_back.png", "gaz1_jug_pepper.png", Way::tipped},
    {"add cucumber.mp3", "gaz1_plate.png", "gaz1_jug_cucumber.png", Way::tipped},
    {"add onion.mp3", "gaz1_plate.png", "gaz1_jug_onion.png", Way::tipped},
    {"add garlic.mp3", "gaz1_plate.png", "gaz1_jug_garlic.png", Way::tipped},
    {"add bread pieces.mp3", "gaz1_plate.png", "gaz1_jug_bread.png", Way::tipped},
    {"add ice cube.mp3", "gaz1_bowl1_back.png", "gaz1_jug_ice_cube.png", Way::tipped},
    {"add salt.mp3", "salt_bottle.png", "gaz1_jug_salt.png", Way::shaken},
    {"add pepper.mp3", "gaz1_pepper1.png", "gaz1_jug_pepper1.png", Way::shaken},
    {"add cumin.mp3", "gaz1_cumin1.png", "gaz1_jug_cumin.png", Way::shaken},
    {"add olive oil.mp3", "brus1_oil1.png", "gaz1_jug_oil.png", Way::poured},
    {"add vinegar.mp3", "brus1_vinegar1.png", "gaz1_jug_vinegar.png", Way::poured},
    {"add water.mp3", "gaz1_water.png", "gaz1_jug_water.png", Way::poured},
};

/// What is heard from a drop until its praise.
std::vector<Note> soundsOf(Way way) {
    // Times count from the drop. Shaking is heard twice and praised at 1.7 s; the other two ways
    // have one sound at 1 s and praise at 3.3 s.
    if (way == Way::shaken) {
        return {{"add_powder.mp3", 0.5s},
                {"add_powder.mp3", 1s},
                {"particle.mp3", 1.7s},
                {"praise", 1.7s}};
    }
    return {{way == Way::tipped ? "add_powder.mp3" : "pour_milk.mp3", 1s},
            {"particle.mp3", 3.3s},
            {"praise", 3.3s}};
}

class Gazpacho : public DishTest {
protected:
    /// Carries a tool to where the hand points, and sees it through its pour until the input is
    /// back. `then` is what is heard after its praise.
    void add(const Addition& row, float tableLine, const std::vector<Note>& then) {
        SCOPED_TRACE(row.layer);
        const std::string name = row.layer.substr(0, row.layer.find('.'));
        EXPECT_TRUE(player.sees(kHand));
        EXPECT_FALSE(player.sees(row.layer) || player.sees(kNext));
        player.screenshot(name + "_waiting");

        const Seconds dropped = drop(row.tool, DesignFrame(tableLine).tableTop(201, 673));
        // Both waits end between the last pouring sound and the praise: 1.35 s lies between 1 s
        // and 1.7 s, and 2 s between 1 s and 3.3 s.
        player.wait(row.way == Way::shaken ? 1.35s : 2s);
        player.screenshot(name + "_pouring");
        player.waitUntil([this] { return player.hasInput(); }, "the input");
        EXPECT_THAT(player.now() - dropped, about(row.way == Way::shaken ? 4.1s : 6.9s));

        std::vector<Note> expected = soundsOf(row.way);
        // The times in `then` also count from the drop and come after the praise, which keeps the
        // joined list in time order.
        expected.insert(expected.end(), then.begin(), then.end());
        expectHeard(dropped, expected);
        EXPECT_THAT(player.loops(), IsEmpty());
        EXPECT_EQ(player.find(row.layer).opacity, kOpaque);
    }

    void playAndChoose() {
        player.waitForScreen<MainScreen>();
        // The mark lies 0.1 s ahead, so calls made just as the title screen appears are left out.
        const Seconds title = player.now() + 0.1s;
        player.goToChooser();
        EXPECT_THAT(player.javaCallsSince(title), ElementsAre("showAd", "loadAdmob"));
        const Seconds chosen = player.choose(kGazpacho);
        expectHeard(chosen, {{"Gazpacho.mp3", 0s}, {kIntoTheJug.front().voice, 3.2s}});
        EXPECT_THAT(player.javaCallsSince(chosen), ElementsAre("showAd"));
    }

    void fillTheJug() {
        // Stops one short of the end because the body reads row[1]. The next voice is due as the
        // input returns: tomato is tipped, so the bell pepper line comes at 6.9 s, while salt is
        // shaken, so the pepper line comes at 4.1 s.
        for (auto row = kIntoTheJug.begin(); row + 1 != kIntoTheJug.end(); ++row) {
            add(*row, 305, {{row[1].voice, row->way == Way::shaken ? 4.1s : 6.9s}});
        }
        missWith("gaz1_water.png");  // It has to look untouched again, or it is not found.
        add(kIntoTheJug.back(), 305, {});
        EXPECT_FALSE(player.sees(kHand));
    }

    void blend() {
        player.wait(0.6s);
        player.screenshot("gaz1_mixer_waiting");
        tapAtHand();
        // The tap has already taken a frame when it returns, so the start is put one frame back.
        const Seconds started = player.now() - director().frameInterval();
        player.wait(2s);
        player.screenshot("gaz1_mixer_running");
        player.waitUntil([this] { return player.hasInput(); }, "the second tap");
        EXPECT_THAT(player.now() - started, about(5s));
        expectHeard(started, {{"mixer_1.mp3", 0.5s}});
        // The input is back but the loop still runs: the mixer does not stop before the second
        // tap.
        EXPECT_THAT(player.loops(), ElementsAre("mixer_1.mp3"));
        for (const Addition& row : kIntoTheJug) EXPECT_FALSE(player.sees(row.layer)) << row.layer;

        tapAtHand();
        const Seconds stopped = player.now() - director().frameInterval();
        EXPECT_THAT(player.loops(), IsEmpty());
        player.wait(1s);
        player.screenshot("gaz1_mixer_done");
        player.tap("gaz1_mixer_button.png");  // A third tap does nothing.
        player.wait(1s);
        expectHeard(
            stopped,
            {{"particle.mp3", 0s}, {"praise", 0s}, {"particle.mp3", 0.5s}, {"praise", 0.5s}});
        EXPECT_EQ(player.find("gaz1_jug_juice.png").opacity, kOpaque);
    }

    void pourAndGarnish() {
        player.waitFor(kHand);
        missWith("gaz1_jug_back.png");
        // The voice is empty because add() does not read it; what is spoken next goes in `then`.
        // The table line is 400 here, not the jug's 305, and the drop point is worked out from it.
        add({"", "gaz1_jug_back.png", "gaz2_bowl_juice.png", Way::poured}, 400,
            {{"add mix bell pepper.mp3", 6.9s}});
        // The second burst and praise at 5.7 s come before the input returns at 6.9 s, so add()
        // can check them too.
        add({"", "gaz2_plate.png", "gaz2_bowl_pepper.png", Way::tipped}, 400,
            {{"particle.mp3", 5.7s}, {"praise", 5.7s}});
        EXPECT_FALSE(player.sees(kHand));
        player.screenshot("gaz2_done");
    }

    void drink() {
        EXPECT_THAT(player.waitToHear("tap_to_drink.mp3"), about(0.5s));  // After the fade's 0.5 s.
        player.wait(1s);
        player.screenshot("gaz3_waiting");

        const Seconds pressed = player.now();
        player.press(player.placeOf(kSoupBowl));
        player.wait(0.7s);
        player.screenshot("gaz3_drinking");
        player.waitFor(kCamera);
        // One hundred frames at 60 a second, about 1.67 s, with the finger held down throughout.
        EXPECT_THAT(player.now() - pressed, about(100s / 60.0));
        EXPECT_THAT(player.soundsSince(pressed), IsEmpty());  // The first sip is silent.
        player.lift();
        player.screenshot("gaz3_drunk");
    }

    void photographShareAndLeave() {
        const Seconds clicked = player.now();
        player.tap(kCamera);
        player.waitUntil([this] { return player.hasInput(); }, "the frame's buttons");
        EXPECT_THAT(player.now() - clicked, about(3s));
        expectHeard(clicked, {{"camera.mp3", 0s}});
        player.screenshot("gaz3_photo");

        player.tap("BT_Share.png");
        player.waitUntil([this] { return player.hasInput(); }, "the end of the sharing");
        player.tap("BT_Home.png");
        player.waitForScreen<LevelSelect>();

        auto calls = player.record.javaCalls;
        // `calls` is a copy, so the player's record stays whole. Calls before the camera tap are
        // dropped, and the rest are then counted from it.
        std::erase_if(calls, [clicked](const Note& call) { return call.when < clicked; });
        for (Note& call : calls) call.when -= clicked;
        EXPECT_TRUE(sameTimeline(calls, {{"hideAd", 0s},
                                         {"loadChartboost", 0.8s},
                                         {"ShareImageJNI", 3.5s},
                                         {"showAd", 4.7s},
                                         {"loadAdmob", 4.7s}}));
    }
};

INSTANTIATE_TEST_SUITE_P(, Gazpacho, allScreens(), screenName);

TEST_P(Gazpacho, PlaysFromTheTitleToTheSharedPhotoAndHome) {
    playAndChoose();
    fillTheJug();
    blend();
    pressNext({"loadChartboost", "showAd"});
    pourAndGarnish();
    pressNext({"loadAdmob", "showAd"});
    drink();
    photographShareAndLeave();
}

/// The bowl after its first, silent sip, with a finger on it again.
class Drinking : public testing::Test {
protected:
    // Holding until the camera shows completes the silent sip. The press after it starts the drink
    // loop, so both tests begin with the loop running.
    Drinking() {
        player.jumpTo(GazpachoPart3::createScene, kGazpacho);
        player.waitToHear("tap_to_drink.mp3");
        player.press(player.placeOf(kSoupBowl));
        player.waitFor(kCamera);
        player.lift();
        player.press(player.placeOf(kSoupBowl));
    }

    /// How far the soup sinks in ten frames.
    float sinking() {
        // A reference, so the last line reads the sprite's new height, while `before` keeps the
        // old one. Sinking gives a positive result.
        const Sprite& soup = player.find(kSoup);
        const float before = soup.position.y;
        player.wait(10s / 60.0);
        return before - soup.position.y;
    }

    Player player;
};

TEST_F(Drinking, ASecondFingerAddsNoSecondLoopAndItsLiftEndsTheDrinking) {
    player.press(player.placeOf(kSoupBowl), 1);
    EXPECT_THAT(player.loops(), ElementsAre("drink.mp3"));
    // Ten units in ten frames is one per frame; two fingers drinking at that rate would make it
    // 20.
    EXPECT_EQ(sinking(), 10);

    // The first finger is still down, yet this lift must stop both the loop and the sinking.
    player.lift(1);
    EXPECT_THAT(player.loops(), IsEmpty());
    EXPECT_EQ(sinking(), 0);
}

TEST_F(Drinking, EndsWhenTheFingerLiftsWhileTheInputIsOff) {
    // The key turns the input off. The two ASSERTs make sure the loop outlives that, or silence
    // after the lift would prove nothing.
    player.releaseKey();
    ASSERT_FALSE(player.hasInput());
    ASSERT_THAT(player.loops(), ElementsAre("drink.mp3"));

    player.lift();
    EXPECT_THAT(player.loops(), IsEmpty());
    EXPECT_EQ(sinking(), 0);
}

}  // namespace
}  // namespace game::test
