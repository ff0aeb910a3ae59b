#pragma once

#include <array>
#include <random>

#include "harness/player.h"

namespace game::test {

/// A small child who mashes the screen, or something much faster. The seed decides all it does.
class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player(player), dice(seed) {}

    /// Presses, moves, lifts, keys and trips to the background, in one mood. It goes on with a drag
    /// that it finds under way, and leaves its own fingers where they are.
    void mash(int events);

    /// One of `count` numbers from 0.
    std::size_t roll(std::size_t count) { return dice() % count; }
    bool chance(std::size_t percent) { return roll(100) < percent; }
    template <class Choices>
    auto oneOf(const Choices& choices) {
        return choices[roll(choices.size())];
    }
    /// Any time up to `longest`.
    Seconds upTo(Seconds longest) { return longest * share(); }

private:
    struct Mood {
        Seconds longestGap;  ///< Between two events. Under half a frame, they share one.
        std::size_t fingers;
        std::size_t keyChance;  ///< All chances are in percent.
        std::size_t liftChance;
        bool pounces;   ///< It waits for a lock to end, and strikes in that very frame.
        bool mayLeave;  ///< Seldom, for leaving a dish would hide that it is stuck.
    };

    struct Finger {
        bool isDown = false;
        Vec2 at{};
        Vec2 goal{};
    };

    void act();
    void touch(std::size_t index);
    void pause();
    Vec2 aim();
    bool shuns(Vec2 place);
    float share() { return static_cast<float>(roll(1001)) / 1000; }
    Vec2 somewhereIn(const Rect& box) { return box.origin + box.size * Vec2{share(), share()}; }

    Player& player;
    std::mt19937 dice;
    Mood mood{};
    std::array<Finger, 3> fingers;
};

}  // namespace game::test
