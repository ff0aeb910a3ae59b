#pragma once

// What the tests of all five dishes do and expect.

#include <gmock/gmock.h>

#include "harness/player.h"

namespace game::test {

inline constexpr std::string_view kHand = "Indication_Hand.png";
inline constexpr std::string_view kTapHand = "Indication_Hand_Anim_1.png";
inline constexpr std::string_view kNext = "BT_Level_Next.png";

/// The same sounds in the same order, each within a frame and a half of its time.
testing::AssertionResult sameTimeline(const std::vector<Note>& heard,
                                      const std::vector<Note>& expected);

/// Matches a time to within a frame and a half.
testing::Matcher<Seconds> about(Seconds time);

/// Where the tapping hand touches the screen.
Vec2 fingertipOf(const Sprite& tapHand);

/// A dish's test, to be run on the three shapes of screen.
class DishTest : public testing::TestWithParam<Vec2> {
protected:
    /// Picks a tool up and carries it towards a place until the game takes it, which pauses the
    /// input. Returns the time of the drop.
    Seconds drop(std::string_view tool, Vec2 towards);
    /// Lets a tool go where it does not belong, and expects it back with the hand over it.
    void missWith(std::string_view tool);
    /// Waits until the last of these sounds is due, and expects them since `start`, clicks aside.
    void expectHeard(Seconds start, const std::vector<Note>& expected);
    /// Circles the pressed finger around a place.
    void circle(Vec2 centre, int moves);
    /// Taps where the tapping hand's finger touches.
    void tapAtHand();
    /// Presses Next, and expects the fade 0.4 s later with these ad calls.
    void pressNext(const std::vector<std::string>& adCalls);
    /// On the eating screen: ten bites, the camera, and the framed photo.
    void eatAndPhotograph(std::string_view dishName);

    Player player{GetParam()};
};

inline auto allScreens() {
    return testing::Values(kTablet, kPhone, kWide);
}

std::string screenName(const testing::TestParamInfo<Vec2>& screen);

}  // namespace game::test
