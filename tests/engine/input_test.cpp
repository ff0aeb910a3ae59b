/*
 * Feeds presses, moves, lifts and keys into the engine and compares what the listeners note down,
 * in order. Ears and buttons write into one list that belongs to the Touches fixture, and heard()
 * plays a frame, hands the list over and empties it, so each check sees what came since the last.
 * The Scrolling fixture adds a list wider than its window and reads from the place of its content
 * how far it has moved. Positions lie in the stage's 200 x 200 scene.
 */
#include "engine/widget/button.h"
#include "engine/widget/scroll_view.h"
#include "stage.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

constexpr Vec2 kMiddle{100, 100};

/// Notes all that reaches it under its name.
class Ear final : public Layer {
public:
    Ear(std::string name, Heard& heard) : name_(std::move(name)), heard_(heard) {}

    std::function<void()> onBegan = [] {};

private:
    void touchBegan(const Touch&) override {
        heard_.push_back(name_ + " began");
        // Called after the note is made, so whatever it adds to the list comes later.
        onBegan();
    }
    void touchMoved(const Touch& touch) override {
        // Writes where the finger was and where it is now, which shows whether moves were merged
        // or lost.
        heard_.push_back(name_ + " moved " + std::to_string(static_cast<int>(touch.previous.x)) +
                         "-" + std::to_string(static_cast<int>(touch.point.x)));
    }
    void touchEnded(const Touch&) override { heard_.push_back(name_ + " ended"); }
    void onKeyReleased() override { heard_.push_back(name_ + " key"); }

    std::string name_;
    Heard& heard_;
};

class Touches : public Stage {
protected:
    Ear& addEar(Node& parent, const char* name, int z = 0) {
        return parent.add<Ear>({.z = z}, name, heard_);
    }
    Button& addButton(Node& parent, Vec2 at) {
        return parent.add<Button>({.at = at}, "red.png", [this] { heard_.emplace_back("click"); });
    }
    /// Plays a frame, and returns what has been heard since it was last asked.
    Heard heard() {
        step();
        // Leaves an empty list behind, while the ears go on writing to the same object through
        // their references.
        return std::exchange(heard_, {});
    }

private:
    Heard heard_;
};

TEST_F(Touches, LayersAllSeeATouchFromFrontToBack) {
    Ear& parent = addEar(*scene, "parent");
    addEar(parent, "behind", -1);
    addEar(parent, "top", 1);
    addEar(parent, "child");
    addEar(*scene, "hidden").visible = false;
    addEar(*scene, "off").takesTouches = false;
    input().press(0, kMiddle);
    // The order is the reverse of the drawing order: children with a z of 0 or more lie before
    // their parent, and those below 0 behind it.
    EXPECT_THAT(heard(), ElementsAre("top began", "child began", "parent began", "behind began"));
}

TEST_F(Touches, AListenerAddedOrRemovedByAnEventDoesNotSeeIt) {
    Ear& removed = addEar(*scene, "removed");
    // The opener was added last, so it hears the press first and can still take the other ear
    // away. The new ear lies behind it and misses the press, but hears the lift, which is an event
    // of its own.
    addEar(*scene, "opener").onBegan = [&] {
        addEar(*scene, "new", -1);
        removed.remove();
    };
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("opener began", "opener ended", "new ended"));
}

TEST_F(Touches, EachFingerMovesAtMostOnceAFrameAndOnlyWhileItIsDown) {
    addEar(*scene, "it");
    input().move(0, {1, 0});
    input().press(0, {10, 0});
    input().press(1, {50, 0});
    for (const float way : {1.f, 2.f, 3.f}) {
        input().move(0, {10 + way, 0});
        input().move(1, {50 + way, 0});
    }
    // The move before the press is dropped, and the three moves of each finger become one, from 10
    // straight to 13.
    EXPECT_THAT(heard(), ElementsAre("it began", "it began", "it moved 10-13", "it moved 50-53"));
    // The finger is at 13 already, so there is nothing to report.
    input().move(0, {13, 0});
    EXPECT_THAT(heard(), IsEmpty());
    Engine::current().enterBackground();  // No finger's lifting would be heard of there.
    EXPECT_THAT(heard(), ElementsAre("it ended", "it ended"));
}

TEST_F(Touches, InAFadeTheSceneThatShowsGetsTheInput) {
    addEar(*scene, "old");
    addEar(fadeToNewScene(1s), "new");
    // The fade changes scenes at frame 30. The first key comes at 25 and goes to the old scene,
    // the second at 35 and goes to the new one.
    step(25);
    input().releaseKey();
    step(10);
    input().releaseKey();
    EXPECT_THAT(heard(), ElementsAre("old key", "new key"));
}

TEST_F(Touches, WhatHappensWhileTheInputIsOffIsLost) {
    addEar(*scene, "it");
    input().setEnabled(false);
    input().releaseKey();
    tap(kMiddle);
    // Nothing may have been kept back to be delivered once the input is on again.
    input().setEnabled(true);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touches, AButtonKeepsItsTouchAndClicksIfItEndsThere) {
    addEar(*scene, "behind");
    addButton(*scene, kMiddle);
    tap(kMiddle);
    // The button was added after the ear and lies in front. It keeps the touch to itself, so the
    // ear hears neither the press nor the lift.
    EXPECT_THAT(heard(), ElementsAre("click"));

    input().press(0, kMiddle);
    // The button reaches from 80 to 120, so this finger lifts well outside it.
    input().move(0, {10, 10});
    input().lift(0);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touches, AHiddenOrDisabledButtonTakesNothing) {
    addEar(*scene, "behind");
    auto& menu = scene->add<Menu>({});
    Button& button = addButton(menu, kMiddle);
    // Each flag is switched off alone and then on again. The ear behind hears the touch each time,
    // so a button that is off, or whose menu is, lets it through.
    for (bool* const isOn : {&button.enabled, &button.visible, &menu.enabled, &menu.visible}) {
        *isOn = false;
        tap(kMiddle);
        EXPECT_THAT(heard(), ElementsAre("behind began", "behind ended"));
        *isOn = true;
    }
}

TEST_F(Touches, AButtonSwitchedOffUnderTheFingerDoesNotClickAndWorksAgainLater) {
    Button& button = addButton(*scene, kMiddle);
    for (bool* const isOn : {&button.enabled, &button.visible}) {
        input().press(0, kMiddle);
        // The frame lets the button take the touch while it is still on.
        step();
        *isOn = false;
        input().lift(0);
        EXPECT_THAT(heard(), IsEmpty());
        *isOn = true;
        // A whole click must follow, so the touch that was broken off may leave nothing behind.
        tap(kMiddle);
        EXPECT_THAT(heard(), ElementsAre("click"));
    }
}

/// A window from x = 0 to 150 on 1000 of content, with a button at 100.
class Scrolling : public Touches {
protected:
    void addList(ScrollView::Ends ends) {
        list = &scene->add<ScrollView>({}, Vec2{150, 200}, Vec2{1000, 200},
                                       ScrollView::Direction::horizontal, ends);
        // The button belongs to the content, so it moves along when the list is scrolled.
        addButton(list->content(), kMiddle);
    }
    /// Presses on the button's first place and moves, one way a frame.
    static void pull(std::initializer_list<float> ways) {
        // The finger stays down at the end, so that a test can look at the list while it is held.
        // letGo lifts it.
        Vec2 finger = kMiddle;
        input().press(0, finger);
        for (const float way : ways) {
            input().move(0, finger += Vec2{way, 0});
            step();
        }
    }
    static void letGo() {
        input().lift(0);
        // Five seconds, enough for a glide or a spring to come to rest.
        step(300);
    }
    // Starts at 0 and falls as the content moves left. The far end is at -850, which is the
    // window's 150 less the content's 1000.
    float shift() const { return list->content().position.x; }

    ScrollView* list = nullptr;
};

TEST_F(Scrolling, AWanderingTapClicksAndADragIsTakenFromTheButton) {
    addList(ScrollView::Ends::stop);
    // Eight in all is too little for a drag, so the list stays and the click goes through.
    pull({-4, -4});
    letGo();
    EXPECT_THAT(heard(), ElementsAre("click"));
    EXPECT_EQ(shift(), 0);

    pull({-15, -15});
    step(30);  // A finger that rests before it lifts does not fling.
    letGo();
    EXPECT_THAT(heard(), IsEmpty());
    // The full 30 counts, including the way the finger went before the drag was recognised.
    EXPECT_EQ(shift(), -30);
}

TEST_F(Scrolling, AFlingGlidesOnAndStopsAtTheEnd) {
    addList(ScrollView::Ends::stop);
    pull({-20, -20, -20});
    letGo();
    // The finger went just 60, so the rest is glide, and it came to rest short of the end.
    EXPECT_THAT(shift(), testing::AllOf(testing::Lt(-200), testing::Gt(-850)));
    pull({-90, -90, -90});
    letGo();
    EXPECT_EQ(shift(), -850);
}

TEST_F(Scrolling, ItGivesBeyondAnEndSpringsBackAndThenFollowsTheFingerAgain) {
    addList(ScrollView::Ends::bounce);
    list->scrollToEnd(0.1s);
    step(6);
    pull({-30, -30, -30});
    // Past the end the content moves, but by less than the finger's 90.
    EXPECT_THAT(shift(), testing::AllOf(testing::Lt(-850), testing::Gt(-850 - 90)));
    letGo();
    EXPECT_NEAR(shift(), -850, 0.01);
    // Were some of the earlier overshoot still counted, the list would not follow by the full 50.
    pull({50});
    EXPECT_NEAR(shift(), -800, 0.01);
}

TEST_F(Scrolling, WhatIsOutsideTheWindowIsNeitherSeenNorTouched) {
    addList(ScrollView::Ends::stop);
    // Covers 130 to 170, so the window's edge at 150 cuts the button in two.
    addButton(list->content(), {150, 100});
    EXPECT_THAT(pixelAt(145, 100), IsColour(kRed));
    EXPECT_THAT(pixelAt(155, 100), IsColour(kBlack));
    tap({155, 100});
    EXPECT_THAT(heard(), IsEmpty());
}

}  // namespace
}  // namespace game::test
