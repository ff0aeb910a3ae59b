/*
 * Plays the salmon dish by dragging tools and fish about as a finger would, and checks the
 * pictures, the sounds with their times and the return of the input. Methods such as meltButter
 * and addFish play one step, check it and leave the game ready for the next, so their order is
 * that of the cooking. Times are counted from the moment a tool is dropped, which drop gives back.
 * The long test runs from the chooser to the photo on each screen of allScreens(). The shorter
 * ones jump into one part on a single screen and try moves that must have no effect.
 */
#include <glm/geometric.hpp>

#include "dishes/salmon/salmon_part1.h"
#include "dishes/salmon/salmon_part2.h"
#include "harness/cooking.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kPlate = "salmon1_plate.png";
constexpr std::string_view kRaw = "salmon1_fish1.png";
constexpr std::string_view kFried = "salmon1_fish_baked.png";
constexpr std::string_view kServed = "salmon2_plate_fish.png";
constexpr std::string_view kPicker = "salmon2_picker_base.png";
constexpr std::string_view kClosedArm = "salmon2_picker_up1.png";

/// The three pieces as they lie side by side, on the plate and in the pan.
enum Piece { kLeft, kBack, kRight };

class Salmon : public DishTest {
protected:
    // Gives back how long the wait took, so that callers can check a delay, as serve does with its
    // 0.9s.
    Seconds waitForInput() {
        return player.waitUntil([this] { return player.hasInput(); }, "the input");
    }

    // The common target in the pan for the butter, the fish, the juice and the zest, and the point
    // towards which the picker is pulled.
    Vec2 panHint() const { return frame.tableTop(262, 688); }

    /// Waits until a layer begins to show on one more piece, and says on which.
    Piece nextToGet(std::string_view layer, std::string_view piecePicture) {
        // The new sprite is found by elimination: what was there before is erased, and as the
        // count has grown, at least one is left for front(). Its parent is the piece it lies on,
        // and the number of pieces further left gives that piece's place. With one piece to the
        // left the result is 1, which is kBack, so the values of Piece must keep their order from
        // left to right.
        const auto before = player.findAll(layer);
        player.waitUntil([&] { return player.findAll(layer).size() > before.size(); }, layer);
        auto shown = player.findAll(layer);
        std::erase_if(shown, [&](Sprite* each) { return std::ranges::count(before, each); });
        const auto isFurtherLeft = [&](const Sprite* piece) {
            return piece->position.x < shown.front()->parent()->position.x;
        };
        return Piece(std::ranges::count_if(player.findAll(piecePicture), isFurtherLeft));
    }

    /// The tool works from right to left, and each piece changes while it is under the tool.
    void season(std::string_view tool, const std::string& name, const std::vector<Note>& then) {
        player.screenshot("salmon1_" + name + "_waiting");
        const Seconds dropped = drop(tool, frame.tableTop(372, 460));
        const std::string layer = "salmon1_fish_" + name + ".png";
        const auto isOpaque = [](const Sprite* each) { return each->opacity == kOpaque; };
        std::vector<Note> expected;
        // The tool reaches the right piece at 0.5s, the back at 2s and the left at 3.5s. Each
        // arrival brings two notes half a second apart, and the layer is whole a second after it,
        // at 1.5s, 3s and 4.5s.
        Seconds arrival = 0.5s;
        for (const Piece piece : {kRight, kBack, kLeft}) {
            EXPECT_EQ(nextToGet(layer, "salmon1_fish.png"), piece);
            // Ends shortly before the layer is whole, so the screenshot catches it while it is
            // still coming up.
            player.wait(0.93s);
            player.screenshot("salmon1_" + name + std::to_string(piece));
            player.waitUntil([&] { return std::ranges::all_of(player.findAll(layer), isOpaque); },
                             "the whole layer");
            EXPECT_THAT(player.now() - dropped, about(arrival + 1s));
            expected.push_back({"add_powder.mp3", arrival});
            expected.push_back({"add_powder.mp3", arrival + 0.5s});
            arrival += 1.5s;
        }
        expected.insert(expected.end(), {{"particle.mp3", 4.7s}, {"praise", 4.7s}});
        expected.insert(expected.end(), then.begin(), then.end());
        waitForInput();
        // The last note expected must fall when the input comes back, since its time is the one
        // compared. For the salt that is the 7.1s of the call for pepper; with an empty list it
        // would be the praise at 4.7s.
        EXPECT_THAT(player.now() - dropped, about(expected.back().when));
        expectHeard(dropped, expected);
        EXPECT_THAT(player.loops(), IsEmpty());
    }

    void lightTheStove() {
        player.screenshot("salmon2_stove");
        const Seconds lit = player.now();
        player.tap("brus2_gas_button.png");
        expectHeard(lit, {{"add butter in pan.mp3", 1.2s}});
        waitForInput();
    }

    void meltButter() {
        player.screenshot("salmon2_butter_waiting");
        const Seconds dropped = drop("salmon2_plate_butter.png", panHint());
        player.waitFor("salmon2_butter3.png");
        player.screenshot("salmon2_butter_melting");
        expectHeard(
            dropped,
            {{"particle.mp3", 1.5s}, {"praise", 1.5s}, {"add salmon in pan and fry it.mp3", 2.8s}});
        EXPECT_TRUE(player.sees("salmon2_butter5.png"));
    }

    // Takes the time of the drop from outside, because one test drags the plate again before it
    // checks and still counts from the first drop.
    void expectFishInPan(Seconds dropped) {
        expectHeard(dropped, {{"whoo_came.mp3", 1s},
                              {"particle.mp3", 4.16s},
                              {"praise", 4.16s},
                              {"add lemon juice.mp3", 5.46s}});
        EXPECT_THAT(player.findAll(kRaw), SizeIs(3));
        EXPECT_FALSE(player.sees(kPlate));
    }

    void addFish() {
        player.screenshot("salmon2_fish_waiting");
        const Seconds dropped = drop(kPlate, panHint());
        player.wait(2s);
        player.screenshot("salmon2_fish_sliding");
        expectFishInPan(dropped);
    }

    void dripJuice() {
        player.screenshot("salmon2_juice_waiting");
        const Seconds dropped = drop("cobbler1_spoon.png", panHint());
        for (const Piece piece : {kBack, kLeft, kRight}) {
            // The pause has to end before the next drop begins to show. nextToGet compares with
            // what it finds when it is called, so a drop already there would not count as new.
            player.wait(0.8s);
            player.screenshot("salmon2_juice" + std::to_string(piece));
            EXPECT_EQ(nextToGet("salmon2_lemon_juice.png", kRaw), piece);
        }
        player.wait(0.4s);
        player.screenshot("salmon2_juice_flip");
        expectHeard(dropped, {{"particle.mp3", 3s}, {"praise", 3s}, {"add lemon zest.mp3", 4.95s}});
        // The flip swaps kRaw for kFried on all three pieces, so the zest and the picker look for
        // the pieces under kFried.
        EXPECT_THAT(player.findAll(kFried), SizeIs(3));
        EXPECT_FALSE(player.sees("salmon2_lemon_juice.png"));
    }

    void addZest() {
        player.screenshot("salmon2_zest_waiting");
        const Seconds dropped = drop("salmon2_plate.png", panHint());
        player.wait(0.1s);
        // The first piece has its zest almost at once, so it is counted rather than waited for. A
        // failure here leaves this method alone, and the caller goes on.
        ASSERT_THAT(player.findAll("salmon2_fish_zest.png"), SizeIs(1));
        for (const Piece piece : {kBack, kLeft}) {
            EXPECT_EQ(nextToGet("salmon2_fish_zest.png", kFried), piece);
            player.screenshot("salmon2_zest_before" + std::to_string(piece));
        }
        player.wait(0.6s);
        player.screenshot("salmon2_zest_last");
        waitForInput();
        EXPECT_THAT(player.now() - dropped, about(4.8s));
        expectHeard(dropped, {{"particle.mp3", 2.1s}, {"praise", 2.1s}});
    }

    // The steps build on each other and cannot be swapped. The plate is missed with first, and as
    // addFish then drops the same plate, a miss must leave it fit for another try.
    void fry() {
        lightTheStove();
        meltButter();
        missWith(kPlate);
        addFish();
        dripJuice();
        addZest();
    }

    /// Follows the hand to the pan until the picker closes. The finger stays down.
    void gripAPiece() {
        // Read once before the press, because the picker moves with the finger afterwards.
        const Vec2 from = player.placeOf(kPicker);
        player.press(from);
        // Going a fiftieth of the way at a time lets the arm close on a piece as it comes within
        // reach. The arm must be open on entry, or the loop ends before the finger has moved.
        for (float share = 0; !player.sees(kClosedArm); share += 0.02f) {
            if (share > 1) throw Stuck("the picker reached no piece");
            player.move(from + (panHint() - from) * share);
        }
    }

    // The pieces are numbered from 1 to 3 and must be served in that order. For the second, one
    // fried piece is left in the pan once the arm has closed, 3 - 2, and two lie on the plate at
    // the end.
    void serve(std::size_t count) {
        SCOPED_TRACE(count);
        player.screenshot("salmon2_serve_waiting" + std::to_string(count));
        const Seconds picked = player.now();
        gripAPiece();
        player.screenshot("salmon2_serve_gripped" + std::to_string(count));
        EXPECT_THAT(player.soundsSince(picked),
                    testing::Contains(testing::Field(&Note::what, "tool_pick_up.mp3")).Times(1));
        EXPECT_THAT(player.findAll(kFried), SizeIs(3 - count));

        // Let go on the way, the picker goes home and keeps its piece.
        player.lift();
        EXPECT_THAT(waitForInput(), about(0.9s));
        EXPECT_LT(glm::distance(player.placeOf(kPicker), frame.tableTop(607, 375)), 0.1f);
        EXPECT_TRUE(player.sees(kClosedArm));

        const Seconds dropped = drop(kPicker, player.placeOf(kPlate) + frame.stretched(0, 100));
        player.wait(0.4s);
        player.screenshot("salmon2_serve_arriving" + std::to_string(count));
        waitForInput();
        EXPECT_THAT(player.now() - dropped, about(3.5s));
        std::vector<Note> expected = {{"particle.mp3", 0.5s}, {"praise", 0.5s}};
        // The last piece alone brings a second round of praise, and kNext with it.
        if (count == 3) expected.insert(expected.end(), {{"particle.mp3", 1.5s}, {"praise", 1.5s}});
        expectHeard(dropped, expected);
        EXPECT_THAT(player.findAll(kServed), SizeIs(count));
        EXPECT_EQ(player.sees(kNext), count == 3);
    }

    // Points go through frame before use, so one set of numbers serves for each screen the suite
    // runs on.
    const DesignFrame frame{305};
};

INSTANTIATE_TEST_SUITE_P(, Salmon, allScreens(), screenName);

TEST_P(Salmon, PlaysFromTheChooserToThePhoto) {
    player.goToChooser();
    const Seconds chosen = player.choose(kSalmon);
    expectHeard(chosen, {{"salmon.mp3", 0s}, {"apply salt.mp3", 3.2s}});
    EXPECT_THAT(player.javaCallsSince(chosen), ElementsAre("showAd"));
    player.wait(0.5s);
    missWith("salt_bottle.png");
    season("salt_bottle.png", "salt", {{"apply pepper.mp3", 7.1s}});
    season("brus1_pepper1.png", "pepper", {{"particle.mp3", 5.9s}, {"praise", 5.9s}});
    player.wait(1s);
    player.screenshot("salmon1_seasoned");
    pressNext({"loadChartboost", "showAd"});

    fry();
    for (std::size_t count = 1; count <= 3; ++count) serve(count);
    player.screenshot("salmon2_served");
    // With all three pieces served, the picker must not come along to the finger. The finger is
    // lifted before the next press, so that no touch is left open.
    player.press(player.placeOf(kPicker));
    player.move(panHint());
    EXPECT_NE(player.placeOf(kPicker), panHint()) << "the picker's work is done";
    player.lift();
    pressNext({"showAd"});
    eatAndPhotograph("salmon");
}

/// Once is enough for what does not depend on the shape of the screen.
using SalmonTool = Salmon;
// GoogleTest tells suites apart by the name they are given, so the alias gets its own list of
// screens although the class is the same.
INSTANTIATE_TEST_SUITE_P(, SalmonTool, testing::Values(kTablet), screenName);

TEST_P(SalmonTool, TheGrinderCannotBeCaughtAsItLeaves) {
    player.jumpTo(salmonPart1::createScene, kSalmon);
    player.waitToHear("apply salt.mp3");
    drop("salt_bottle.png", frame.tableTop(372, 460));
    waitForInput();
    drop("brus1_pepper1.png", frame.tableTop(372, 460));
    waitForInput();

    // The last praise sounds just as the input comes back, so the count starts a moment later to
    // leave it out.
    const Seconds grabbed = player.now() + 0.01s;
    player.step();
    player.drag(player.placeOf("brus1_pepper2.png"), frame.tableTop(372, 460));
    player.wait(2s);
    EXPECT_THAT(player.soundsSince(grabbed), IsEmpty());
    EXPECT_FALSE(player.sees("brus1_pepper2.png"));
}

TEST_P(SalmonTool, TheFishPlateCannotBeDroppedTwice) {
    player.jumpTo(salmonPart2::createScene, kSalmon);
    player.waitForScreen<salmonPart2>();
    lightTheStove();
    meltButter();
    const Seconds dropped = drop(kPlate, panHint());
    EXPECT_THAT(waitForInput(), about(1.5s - 2 * director().frameInterval()));

    // The plate is dragged again while the first drop is still playing out. Sounds and pieces must
    // be the same as after one drop.
    player.drag(player.placeOf(kPlate), panHint());
    expectFishInPan(dropped);
}

TEST_P(SalmonTool, ThePickerCannotReachFromThePanToThePlate) {
    player.jumpTo(salmonPart2::createScene, kSalmon);
    player.waitForScreen<salmonPart2>();
    fry();

    // Level with the plate, from the right: the first piece within reach is the nearest to it.
    player.press(player.placeOf(kPicker));
    // Goes left one unit at a time and gives up at the edge of the screen, where the check below
    // then fails.
    for (Vec2 at{700, 620}; at.x > 0 && !player.sees(kClosedArm); --at.x) player.move(at);
    EXPECT_TRUE(player.sees(kClosedArm));
    // Serving takes the input away until 3.5s after the drop, so input that is still there shows
    // that no serving has begun.
    EXPECT_TRUE(player.hasInput()) << "it was served without being carried";
}

}  // namespace
}  // namespace game::test
