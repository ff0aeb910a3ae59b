/*
 * Steps a scene frame by frame and checks when the actions of its nodes start, move and end. The
 * expected numbers count sixty frames to a second, so 30 steps are half a second, and `count`
 * makes actions that tally how often they ran. The last test instead hands control to the engine's
 * own loop and measures it by the real clock.
 */
#include <thread>

#include "stage.h"

namespace game::test {
namespace {

class Time : public Stage {
protected:
    Action count() {
        return call([this] { ++calls; });
    }

    Node& node = scene->add<Node>({});
    int calls = 0;
};

TEST_F(Time, AnActionIsBusyAtOnceButWaitsForItsSceneToRun) {
    auto waiting = std::make_unique<Scene>();
    Node& early = waiting->add<Node>({});
    early.run(moveBy(0.5s, {30, 0}));
    step(60);
    EXPECT_TRUE(early.isBusy());
    EXPECT_THAT(early.position, IsAt(0, 0));

    director().replaceScene(std::move(waiting), 2s);
    // Half a second is 30 frames, and one more passes before the move gets going, so it ends with
    // step 31, long before the fade of 120 frames.
    step(1 + 29);
    EXPECT_TRUE(early.isBusy());
    step();
    EXPECT_FALSE(early.isBusy());
    EXPECT_THAT(early.position, IsAt(30, 0));
}

TEST_F(Time, EachStepReadsItsStartingValuesWhenItStarts) {
    node.run(sequence(call([&] { node.angle = 40; }), turnTo(1s, 100),
                      repeat(2, sequence(turnBy(0.5s, 10), moveBy(0.5s, {0, 5})))));
    step(30);
    // Halfway from 40 to 100. The turn has to read the 40 that the call before it has just set.
    EXPECT_FLOAT_EQ(node.angle, 70);
    step(150);
    // After 180 frames, 1 s of `turnTo` and two rounds of 1 s are over: 100 + 2 * 10 degrees, and
    // 2 * 5 upward.
    EXPECT_FLOAT_EQ(node.angle, 120);
    EXPECT_THAT(node.position, IsAt(0, 10));
}

TEST_F(Time, NoTimeIsLostBetweenSteps) {
    // A round lasts as long as its longer wait, 7 ms, so 7 s hold 1000 rounds. A frame of 16.7 ms
    // spans more than two, and what is left over must count towards the next.
    node.run(repeat(4294967295, sequence(together(wait(0.007s), wait(0.003s)), count())));
    step(7 * 60);
    EXPECT_EQ(calls, 1000);
    EXPECT_TRUE(node.isBusy());
}

TEST_F(Time, AnEndlessRepeatOfNoTimeLetsTheFrameEnd) {
    node.run(forever(count()));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, AnActionStartedInAnUpdateFirstMovesInTheNext) {
    Node& later = scene->add<Node>({});
    node.run(call([&] {
        for (Node* each : {&node, &later}) each->run(moveBy(1s, {60, 0}));
    }));
    for (const int x : {0, 1}) {
        step();
        EXPECT_THAT(node.position, IsAt(x, 0));
        EXPECT_THAT(later.position, IsAt(x, 0));
    }
}

TEST_F(Time, MovesAndJumpsAddUp) {
    // Both change one position, so each may add only its own share. Halfway, the height is 50 from
    // the jump and 10 from the move.
    node.run(jumpTo(1s, {100, 0}, 50));
    node.run(moveBy(1s, {0, 20}));
    step(30);
    EXPECT_THAT(node.position, IsAt(50, 60));
    step(30);
    EXPECT_THAT(node.position, IsAt(100, 20));
}

TEST_F(Time, ACallbackMayRemoveItsNodeOrStopItsActions) {
    const int nodes = Node::count();
    Node& parent = scene->add<Node>({});
    Node& child = parent.add<Node>({});
    // Removing the parent takes the child along while the child's action is still running. Neither
    // the rest of that sequence nor the counters on the two nodes may run afterwards.
    child.run(sequence(call([&] { parent.remove(); }), count()));
    child.run(count());
    parent.run(count());
    node.run(together(call([&] {
                          node.stopActions();
                          node.run(moveBy(0.1s, {6, 0}));
                      }),
                      count()));
    step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(node.position, IsAt(6, 0));
    EXPECT_EQ(Node::count(), nodes);
}

TEST_F(Time, BothScenesRunInAFadeAndTheLastReplacementWins) {
    for (const int framesBetween : {0, 10, 40}) {
        Scene& old = *director().runningScene();
        old.run(forever(count()));
        fadeToNewScene(1s).run(forever(count()));
        step(framesBetween);
        const Scene& last = fadeToNewScene(1s);
        step(61);
        EXPECT_EQ(director().runningScene(), &last);
        EXPECT_FALSE(director().isFading());
        // The one node left is the last scene itself, so the replaced scenes are gone with their
        // children.
        EXPECT_EQ(Node::count(), 1);
        // One scene runs until the last fade is over, and a second until that fade begins.
        EXPECT_EQ(std::exchange(calls, 0), 2 * framesBetween + 61);
    }
}

TEST_F(Time, TheLoopKeepsToSixtyFramesASecondAndDoesNotLeapAfterAStall) {
    // The sleep stalls one frame for 0.5 s. If the loop made up for it by leaping ahead, the wait
    // would be over at once and the total would stay near 0.5 s.
    node.run(sequence(call([] { std::this_thread::sleep_for(0.5s); }), wait(0.5s),
                      call([] { director().end(); })));
    const auto start = std::chrono::steady_clock::now();
    Engine::current().run();
    EXPECT_GT(std::chrono::steady_clock::now() - start, 0.95s);
}

}  // namespace
}  // namespace game::test
