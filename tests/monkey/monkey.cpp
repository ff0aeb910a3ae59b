/*
 * Turns random numbers into touches, released keys and trips to the background. mash draws a mood
 * once, then alternates an act with a pause in which the game runs on. The choices come from one
 * seeded generator, so adding, dropping or reordering a roll changes what a seed replays.
 */
#include "monkey/monkey.h"

#include <glm/common.hpp>

#include "harness/cook.h"

namespace game::test {
namespace {

constexpr std::array<Seconds, 4> kGaps = {0.01s, 0.03s, 0.1s, 0.4s};
// Two of the four are zero, so half of the moods release no key.
constexpr std::array<std::size_t, 4> kKeyChances = {0, 0, 2, 8};
constexpr std::array<std::size_t, 3> kLiftChances = {8, 30, 80};
constexpr Seconds kLongestLock = 8s;
constexpr std::array<std::string_view, 3> kWaysOut = {"BT_Home.png", "BT_No_now.png", "BT_YES.png"};

}  // namespace

void Monkey::mash(int events) {
    mood = {.longestGap = oneOf(kGaps),
            .fingers = 1 + roll(fingers.size()),
            .keyChance = oneOf(kKeyChances),
            .liftChance = oneOf(kLiftChances),
            .pounces = chance(70),
            .mayLeave = chance(15)};
    // The first finger counts as down though no press is sent, so it starts with a move or a lift
    // and can take over a drag under way.
    fingers = {Finger{.isDown = true, .at = aim(), .goal = aim()}};
    for (int i = 0; i < events; ++i) {
        act();
        pause();
        if (director().hasEnded()) player.restart();
    }
}

void Monkey::act() {
    if (chance(mood.keyChance)) {
        input().releaseKey();
    } else if (roll(300) == 0) {
        Engine::current().enterBackground();
        Engine::current().enterForeground();
        // Forgotten without a lift, so the next touch of each is a new press.
        fingers = {};
    } else {
        touch(roll(mood.fingers));
    }
}

void Monkey::touch(std::size_t index) {
    Finger& finger = fingers[index];
    const auto number = static_cast<Input::Finger>(index);
    if (!finger.isDown) {
        // Only presses are screened. A finger that is already down may be dragged over a shunned
        // button.
        do {
            finger = {.isDown = true, .at = aim(), .goal = aim()};
        } while (shuns(finger.at));
        input().press(number, finger.at);
    } else if (chance(mood.liftChance)) {
        finger.isDown = false;
        input().lift(number);
    } else {
        if (chance(25)) finger.goal = aim();
        const Vec2 tremble = somewhereIn({{-5, -5}, {10, 10}});
        // Either jumps to the goal or covers 0.3 of what is left: from 100 towards 200 it reaches
        // 130, then 151, give or take the tremble of up to 5.
        finger.at = glm::mix(finger.at, finger.goal, chance(40) ? 1 : 0.3f) + tremble;
        input().move(number, finger.at);
    }
}

void Monkey::pause() {
    // Now and then it looks up for long enough that a lock runs out.
    player.wait(upTo(chance(3) ? 2s : mood.longestGap));
    // Steps frame by frame and returns in the frame where input comes on, so that the next act
    // falls into it. It gives up after kLongestLock.
    if (mood.pounces && !seesPopup(player)) {
        const Seconds givesUp = player.now() + kLongestLock;
        while (!player.hasInput() && player.now() < givesUp) player.step();
    }
    if (roll(1000) == 0) director().draw();
}

/// Mostly at something: where a hand points, at what is in front, or at any picture.
Vec2 Monkey::aim() {
    const Rect screen{{}, player.screenSize};
    if (const auto hinted = chance(35) ? hintedPlace(player) : std::nullopt) return *hinted;
    const auto sprites = player.inSight();
    if (sprites.empty() || chance(10)) return somewhereIn(screen);

    // The sprites run back to front, so the index counts from the end. With ten of them, a depth
    // of 4 picks from 9 down to 6.
    const std::size_t depth =
        chance(30) ? std::min<std::size_t>(4, sprites.size()) : sprites.size();
    const Sprite& sprite = *sprites[sprites.size() - 1 - roll(depth)];
    return somewhereIn(sprite.toWorld().bounds({{}, sprite.size}).overlap(screen));
}

// Looks at every sprite under the place, not just the foremost, so a covered button is shunned
// too.
bool Monkey::shuns(Vec2 place) {
    for (const Sprite* sprite : player.inSight()) {
        if (!sprite->holds(place)) continue;
        const std::string& picture = sprite->texture()->name();
        if (!mood.mayLeave && std::ranges::count(kWaysOut, picture) > 0) return true;
        if (picture == "BT_Share.png" && chance(90)) return true;  // Each press takes a photo.
    }
    return false;
}

}  // namespace game::test
