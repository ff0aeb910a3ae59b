#include "harness/cook.h"

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <ranges>

#include "harness/cooking.h"
#include "screens/level_select.h"
#include "screens/photo_scene.h"

namespace game::test {
namespace {

/// Several times what the longest dish takes.
constexpr Seconds kPatience = 10min;
/// How long it waits for a hand before it tries things on its own.
constexpr Seconds kWaitForHint = 3s;
/// How often it looks at the screen while it has nothing to do.
constexpr Seconds kGlance = 0.1s;
/// In design units a frame.
constexpr float kFingerSpeed = 20;

constexpr std::array<std::string_view, 3> kClosers = {"web_close.png", "BT_No.png", "BT_Close.png"};
constexpr std::array<std::string_view, 3> kOnward = {"MS_play.png", kNext, "BT_camera.png"};
constexpr std::array<std::string_view, 2> kTapHands = {kTapHand, "Indication_Hand_Anim_2.png"};
constexpr std::array<std::string_view, 2> kSpatulas = {"brus1_spatula.png", "brus1_spatula1.png"};
constexpr std::array<std::string_view, 2> kVessels = {"brus1_bowl_back.png", "brus2_pan_back.png"};
constexpr std::string_view kShare = "BT_Share.png";
constexpr std::string_view kBrush = "brus2_oil_brush.png";
constexpr std::string_view kKnobPanel = "button_base.png";
constexpr std::string_view kKnob = "button1.png";

/// The foremost sprite in sight that has one of the pictures.
const Sprite* seenOf(const Player& player, std::span<const std::string_view> pictures) {
    const auto sprites = player.inSight();
    for (const Sprite* sprite : sprites | std::views::reverse) {
        if (std::ranges::count(pictures, sprite->texture()->name()) > 0) return sprite;
    }
    return nullptr;
}

/// Thrown to stop in the middle of a gesture.
struct Enough {};

class Cook : Pinned {
public:
    Cook(Player& player, Dish dish, const std::function<bool()>& isEnough)
        : player(player), dish(dish), onFrame(player.onFrame) {
        player.onFrame = [this, &isEnough] { afterFrame(isEnough); };
    }
    ~Cook() { player.onFrame = onFrame; }

    void playToPhoto() {
        input().liftAll();
        do {
            player.wait(kGlance);
            if (director().hasEnded()) player.restart();
            if (!director().isFading()) act();
        } while (director().isFading() || !player.sees(kShare) || seesPopup(player));
    }

private:
    void afterFrame(const std::function<bool()>& isEnough) {
        if (onFrame) onFrame();
        if (isEnough()) throw Enough{};
        spent += director().frameInterval();
        if (spent < kPatience) return;
        player.screenshot("stuck");
        std::string seen;
        for (const Sprite* sprite : player.inSight()) seen += ' ' + sprite->texture()->name();
        throw Stuck("the cook cannot go on with the input " +
                    std::string(player.hasInput() ? "on" : "off") + ", and sees" + seen);
    }

    /// Makes the one gesture that the screen asks for, if it asks for any.
    void act() {
        if (const Sprite* button = dueButton()) {
            player.tap(button->worldPosition());
            return player.wait(0.2s);
        }
        if (!player.hasInput()) {
            lastBusy = spent;
        } else if (player.isIn<LevelSelect>()) {
            chooseDish();
        } else if (player.isIn<PhotoScene>()) {
            taste();
        } else if (player.sees(kKnobPanel)) {
            turnKnobs();
        } else if (const Sprite* spatula = seenOf(player, kSpatulas);
                   spatula && !spatula->isBusy()) {
            player.press(gripOf(*spatula));
            scrub();
            player.lift();
        } else if (const auto place = hintedPlace(player)) {
            tryAround(*place);
        } else if (spent - lastBusy > kWaitForHint && player.isIn<TableScene>()) {
            tryAround(player.screenSize / 2.f);
            lastBusy = spent;
        }
    }

    // Looking

    const Sprite* dueButton() const {
        if (const Sprite* closer = seenOf(player, kClosers)) return closer;
        return player.hasInput() && !player.sees(kShare) ? seenOf(player, kOnward) : nullptr;
    }

    const Sprite* spriteAt(Vec2 finger) const {
        for (const Sprite* sprite : player.inSight()) {
            if (sprite->position == finger) return sprite;
        }
        return nullptr;
    }

    Vec2 reachable(Vec2 place) const { return glm::clamp(place, {0, 0}, player.screenSize); }

    bool isOnMenu(Vec2 place) const {
        return std::ranges::any_of(player.inSight(), [place](const Sprite* sprite) {
            return dynamic_cast<const Button*>(sprite) && sprite->holds(place);
        });
    }

    /// Its middle or, if it was left on a button, the corner that is nearest to the table.
    Vec2 gripOf(const Sprite& sprite) const {
        const Vec2 middle = reachable(sprite.worldPosition());
        if (!isOnMenu(middle)) return middle;
        const Rect box = sprite.toWorld().bounds({sprite.size * 0.02f, sprite.size * 0.96f});
        return glm::clamp(player.screenSize / 2.f, box.origin, box.end());
    }

    // Gestures

    void chooseDish() {
        for (const Sprite* card : player.inSight()) {
            const Vec2 place = card->worldPosition();
            if (!card->texture()->name().starts_with("BT_select")) continue;
            if (card->tag == dish && place == reachable(place)) return player.tap(place);

            const bool isAhead = card->tag == dish ? place.x > 0 : card->tag < dish;
            return swipeList(isAhead ? -1 : 1);
        }
        swipeList(-1);
    }

    void swipeList(float direction) {
        const Vec2 middle = player.screenSize / 2.f;
        player.press(middle);
        player.slide(middle, middle + Vec2{direction * middle.x, 0});
        player.wait(0.3s);  // A finger that rests before it lifts does not fling.
        player.lift();
    }

    /// A long touch is a bite as well as a sip.
    void taste() {
        const float around = 150 * static_cast<float>(spent.count());
        player.press(Transform::of(frame.stretched(384, 470), around, frame.scaleMin)({0, 60}));
        player.wait(0.3s);
        player.lift();
    }

    void turnKnobs() {
        const Sprite& panel = player.find(kKnobPanel);
        for (const Sprite* knob : player.findAll(kKnob)) {
            if (knob->parent() != panel.parent() || !player.hasInput()) continue;
            const Vec2 place = knob->worldPosition();
            player.drag(place, place + frame.stretched(60, -60), 30);
        }
    }

    /// Touches the place, and then the things around it, the nearest first, until one answers.
    void tryAround(Vec2 place) {
        std::vector<Vec2> places{reachable(place)};
        for (const Sprite* sprite : player.inSight()) {
            const Vec2 grip = gripOf(*sprite);
            if (std::ranges::find(places, grip) == places.end()) places.push_back(grip);
        }
        std::ranges::stable_sort(places, {}, [&](Vec2 each) { return glm::distance(each, place); });

        const bool hadHint = hintedPlace(player).has_value();
        for (const Vec2 each : places) {
            if (director().isFading() || dueButton()) return;
            if (!isOnMenu(each) && (tryAt(each) || hintedPlace(player).has_value() != hadHint))
                return;
        }
    }

    /// A press and a small push upward taps a switch, swipes a tray and picks up a tool.
    bool tryAt(Vec2 place) {
        const Vec2 finger = place + frame.stretched(1, 7);
        player.press(place);
        if (player.hasInput()) player.move(finger);
        const Sprite* held = spriteAt(finger);
        if (held) held->texture()->name() == kBrush ? scrub() : carry(finger);
        player.lift();
        return held || !player.hasInput();
    }

    /// To where the hand points, and around there in growing circles until the game takes the tool.
    void carry(Vec2 finger) {
        const float speed = kFingerSpeed * frame.scaleMin;
        Vec2 goal = finger;
        for (float searched = 0; searched < 600 && player.hasInput();) {
            const Vec2 pointedAt = hintedPlace(player).value_or(goal);
            if (glm::distance(pointedAt, goal) > 2 * speed) {
                goal = pointedAt;
                searched = 0;
            }
            const Vec2 aside = Transform::of({}, 10 * searched, 1)({0, searched});
            const Vec2 way = goal + frame.stretched(aside) - finger;
            const bool isThere = glm::length(way) <= speed;
            finger += isThere ? way : glm::normalize(way) * speed;
            if (isThere) searched += 2;
            player.move(reachable(finger));
        }
    }

    /// To and fro over the bowl or the pan, row by row, as high as a tool's handle reaches.
    void scrub() {
        const Sprite* vessel = seenOf(player, kVessels);
        if (!vessel) return;
        const Vec2 low = reachable({vessel->boundingBox().origin.x, vessel->position.y - 50});
        const Vec2 high = reachable(vessel->boundingBox().end() + frame.stretched(0, 200));
        const float speed = kFingerSpeed * frame.scaleMin;
        Vec2 finger = low;
        for (float way = speed; finger.y < high.y && player.hasInput();) {
            finger.x += way;
            player.move(finger);
            if (finger.x > low.x && finger.x < high.x) continue;
            way = -way;
            finger += Vec2{way, speed};
        }
    }

    Player& player;
    const Dish dish;
    const std::function<void()> onFrame;
    const DesignFrame frame;
    Seconds spent{};
    Seconds lastBusy{};
};

}  // namespace

bool seesPopup(const Player& player) {
    return seenOf(player, kClosers) != nullptr;
}

std::optional<Vec2> hintedPlace(const Player& player) {
    if (const Sprite* hand = seenOf(player, kTapHands)) return fingertipOf(*hand);
    if (!player.sees(kHand)) return {};
    return player.placeOf(kHand) - DesignFrame().stretched(0, 100);
}

void cookToPhoto(Player& player, Dish ifNoneStarted) {
    cookUntil(player, ifNoneStarted, [] { return false; });
}

bool cookUntil(Player& player, Dish ifNoneStarted, const std::function<bool()>& isEnough) {
    try {
        Cook(player, ifNoneStarted, isEnough).playToPhoto();
        return false;
    } catch (const Enough&) {
        return true;
    }
}

}  // namespace game::test
