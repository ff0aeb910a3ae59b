/*
 * Checks the shared effects, ads and sprite helpers on nodes in a layer of the running loading
 * screen. The odd screen size gives the two axes different factors, so a helper that mixes them up
 * lands in the wrong place. Most tests start an effect, move the clock and compare position or
 * scale at chosen moments.
 */
#include "app/helpers.h"

#include "../engine/stage.h"
#include "harness/player.h"
#include "screens/loading_screen.h"

namespace game::test {
namespace {

using testing::ElementsAre;

/// On a screen whose factors are 0.5 across, 0.25 up, and so 0.25 for what keeps its shape.
class Helpers : public testing::Test {
protected:
    Layer& addLayer() {
        player.waitForScreen<LoadingScreen>();
        return director().runningScene()->add<Layer>({});
    }

    // Must stay above `layer`, whose initialiser calls `addLayer` and needs a running game.
    Player player{{384, 256}};
    Layer& layer = addLayer();
};

TEST_F(Helpers, EachSideHasItsWayOutAndBackIn) {
    // The ways out are 900 design units under the two factors: 450 across and 225 up. Side 5 has
    // no way, so nothing may start.
    for (const auto& [side, way] :
         {std::pair{1, Vec2{-450, 0}}, {2, {450, 0}}, {3, {0, -225}}, {4, {0, 225}}, {5, {0, 0}}}) {
        SCOPED_TRACE(side);
        Node& leaving = layer.add<Node>({});
        Node& returning = layer.add<Node>({});
        CommonExitWithEffect(leaving, Side{side});
        CommonExitEffect(returning, Side{side});
        CommonEntryEffect(returning, Side{side});
        EXPECT_EQ(leaving.isBusy(), side != 5);
        EXPECT_EQ(returning.isBusy(), side != 5);

        player.wait(0.2s);
        EXPECT_THAT(leaving.position, IsAt(way.x / 4, way.y / 4));
        EXPECT_THAT(returning.position, IsAt(way.x, way.y));
        player.wait(0.8s);
        // The dot product with the way out is zero or negative once the node has reached or
        // crossed its home. For side 1, x = 10 gives -4500.
        EXPECT_LE(returning.position.x * way.x + returning.position.y * way.y, 0) << "overshoots";
        player.wait(0.2s);
        EXPECT_THAT(leaving.position, IsAt(way.x, way.y));
        EXPECT_THAT(returning.position, IsAt(0, 0));
    }
}

TEST_F(Helpers, PulsesAndTheJumpKeepTheirShapes) {
    Node& jelly = layer.add<Node>({});
    JallyEffet(jelly);
    for (const Vec2 factor : {Vec2{1.1, 1}, {1, 1.1}, {1.1, 1.1}, {1.1, 1}, {1, 1}}) {
        player.wait(0.2s);
        EXPECT_THAT(jelly.scale, IsAt(factor.x * 0.25f, factor.y * 0.25f));
    }

    TapEffect(jelly);
    // Runs together with the pulse: the scale is read at 0.3 s and 0.6 s, the jump at 0.5 s.
    ComeBowlEffect(jelly, {100, 0});
    player.wait(0.3s);
    EXPECT_THAT(jelly.scale, IsAt(0.275f, 0.275f));
    player.wait(0.2s);
    EXPECT_THAT(jelly.position, IsAt(50, 200));
    player.wait(0.1s);
    EXPECT_THAT(jelly.scale, IsAt(0.25f, 0.25f));
}

// The second argument asks for an interstitial, whose two loaders alternate, and the first chooses
// between `showAd` and `hideAd`. The four calls therefore make two, one, two and two Java calls.
TEST_F(Helpers, InterstitialsTakeTurnsAndTheBannerFollows) {
    ShowAd(true, true);
    ShowAd(false, false);
    ShowAd(true, true);
    ShowAd(false, true);
    EXPECT_THAT(player.javaCallsSince(player.now()),
                ElementsAre("loadChartboost", "showAd", "hideAd", "loadAdmob", "showAd",
                            "loadChartboost", "hideAd"));
}

TEST_F(Helpers, OnlyASpriteOfTheRunningLayerIsScaled) {
    Sprite& direct = CreatSprite(layer, "BT_info.png", {100, 100}, 0);
    EXPECT_THAT(direct.position, IsAt(50, 25));
    EXPECT_THAT(direct.scale, IsAt(0.5f, 0.25f));

    Layer inTheMaking;
    for (Node* parent : std::initializer_list<Node*>{&direct, &inTheMaking}) {
        const Sprite& sprite = CreatSprite(*parent, "BT_info.png", {100, 100}, 0);
        EXPECT_THAT(sprite.position, IsAt(100, 100));
        EXPECT_THAT(sprite.scale, IsAt(1, 1));
    }
}

TEST_F(Helpers, ABurstSparklesAndClearsItselfAway) {
    SetParticl(layer, "fW_Yellow.plist", {100, 100});
    EXPECT_EQ(player.timesHeard("particle.mp3"), 1);
    // The place is used as given, without the factors that `CreatSprite` applies.
    EXPECT_THAT(layer.children().front()->position, IsAt(100, 100));
    player.waitUntil([&] { return layer.children().empty(); }, "the burst's end", 5s);
}

}  // namespace
}  // namespace game::test
