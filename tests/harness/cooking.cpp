/*
 * Plays the steps that dishes share through a `Player` and checks what the game shows, sounds and
 * calls in answer. Each gesture advances the game by frames, so the times compared here are the
 * player's own and do not depend on the speed of the machine. A step that cannot go on throws
 * `Stuck`, while a wrong result is reported and the test continues.
 */
#include "harness/cooking.h"

#include <glm/geometric.hpp>

#include "screens/eating_screen.h"

namespace game::test {
namespace {

// At sixty frames a second this is 25 ms: a note that is one frame off passes, and one that is two
// frames off, 33 ms, fails.
constexpr Seconds kSlack = 1.5s / 60;

void describe(testing::AssertionResult& result, const std::vector<Note>& notes) {
    for (const auto& [what, when] : notes) result << "\n    " << when.count() << " " << what;
}

}  // namespace

testing::AssertionResult sameTimeline(const std::vector<Note>& heard,
                                      const std::vector<Note>& expected) {
    const auto alike = [](const Note& a, const Note& b) {
        return a.what == b.what && std::chrono::abs(a.when - b.when) <= kSlack;
    };
    // Lists of different lengths are never equal, so a missing or an extra sound fails too.
    if (std::ranges::equal(heard, expected, alike)) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "\n  heard:";
    describe(failure, heard);
    describe(failure << "\n  expected:", expected);
    return failure;
}

testing::Matcher<Seconds> about(Seconds time) {
    return testing::Property(&Seconds::count, testing::DoubleNear(time.count(), kSlack.count()));
}

Vec2 fingertipOf(const Sprite& tapHand) {
    // The offset is in the picture's own units and is added before `toWorld`, so it turns and
    // scales with the hand.
    return tapHand.toWorld()(tapHand.centre() + Vec2{-54, 27});
}

Seconds DishTest::drop(std::string_view tool, Vec2 towards) {
    constexpr int kMoves = 20;
    const Vec2 from = player.placeOf(tool);
    player.press(from);
    for (int i = 1; i <= kMoves; ++i) {
        // Read before the move, because the touch is handled before the clock advances. The result
        // is thus the start of the frame in which the input went off, the sign that the tool was
        // taken.
        const Seconds moved = player.now();
        player.move(from + (towards - from) * (static_cast<float>(i) / kMoves));
        if (player.hasInput()) continue;
        player.lift();
        return moved;
    }
    throw Stuck("the game did not take " + std::string(tool));
}

void DishTest::missWith(std::string_view tool) {
    const Sprite& sprite = player.find(tool);
    // Serves both as the tool's position in its parent and as a point on the screen, so the parent
    // must not shift or scale it.
    const Vec2 home = sprite.position;
    const Vec2 corner = player.screenSize * Vec2{0.98f, 0.02f};
    player.press(home);
    player.move(corner);
    EXPECT_EQ(sprite.position, corner) << tool << " was not picked";
    player.lift();
    EXPECT_FALSE(player.sees(kHand));
    player.wait(1s);
    EXPECT_LT(glm::distance(sprite.position, home), 0.1f) << tool;
    EXPECT_TRUE(player.sees(kHand) && player.hasInput()) << tool;
}

void DishTest::expectHeard(Seconds start, const std::vector<Note>& expected) {
    // `expected` must not be empty and must end with its latest note. The extra slack lets a last
    // sound that is just late enough to pass still be heard.
    player.waitUntil([&] { return player.now() - start >= expected.back().when + kSlack; },
                     "the last sound");
    auto heard = player.soundsSince(start);
    std::erase_if(heard, [](const Note& note) { return note.what == "button.mp3"; });
    EXPECT_TRUE(sameTimeline(heard, expected));
}

void DishTest::circle(Vec2 centre, int moves) {
    const float radius = 30 * DesignFrame().scaleMin;
    for (int i = 0; i < moves; ++i) {
        // Steps of 20 degrees, so 18 moves make a full circle. The finger must already be down,
        // and it stays down.
        player.move(Transform::of(centre, 20.f * static_cast<float>(i), 1)({radius, 0}));
    }
}

void DishTest::tapAtHand() {
    player.waitFor(kTapHand);
    player.waitUntil([this] { return player.hasInput(); }, "the input");
    // The hand may have gone while the input was awaited, and `find` throws if it is out of sight.
    player.waitFor(kTapHand);
    player.tap(fingertipOf(player.find(kTapHand)));
}

void DishTest::pressNext(const std::vector<std::string>& adCalls) {
    player.waitFor(kNext);
    // The picture must belong to a `Button`, or the cast throws.
    player.waitUntil([this] { return dynamic_cast<Button&>(player.find(kNext)).isUsable(); },
                     "Next");
    const Seconds pressed = player.now();
    player.tap(kNext);
    player.waitUntil([] { return director().isFading(); }, "the fade");
    EXPECT_THAT(player.now() - pressed, about(0.4s));
    EXPECT_EQ(player.javaCallsSince(pressed), adCalls);
    EXPECT_THAT(player.loops(), testing::IsEmpty());
    EXPECT_THAT(player.waitUntil([] { return !director().isFading(); }, "its end"), about(0.5s));
}

void DishTest::eatAndPhotograph(std::string_view dishName) {
    const std::string name(dishName);
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(player.isIn<EatingScreen>());
    player.waitUntil([this] { return player.hasInput(); }, "the first bite");
    player.screenshot(name + "_served");

    const DesignFrame frame(400);
    // Ten bites 36 degrees apart go once around the plate. The camera may not show before the last
    // of them.
    for (int bite = 0; bite < 10; ++bite) {
        EXPECT_FALSE(player.sees("BT_camera.png"));
        player.tap(Transform::of(frame.tableTop(380, 480), 36.f * static_cast<float>(bite),
                                 frame.scaleMin)({0, 70}));
        player.wait(0.3s);
    }
    player.screenshot(name + "_eaten");
    player.tap("BT_camera.png");
    player.wait(3s);
    EXPECT_TRUE(player.sees("whiteFrame.png") && player.sees("BT_Share.png"));
    player.screenshot(name + "_photo");
}

std::string screenName(const testing::TestParamInfo<Vec2>& screen) {
    // Whole numbers only, since a test's name may hold no dot: a screen of 1024 by 768 becomes
    // 1024x768.
    return std::to_string(static_cast<int>(screen.param.x)) + 'x' +
           std::to_string(static_cast<int>(screen.param.y));
}

}  // namespace game::test
