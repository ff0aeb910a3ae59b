/*
 * Draws small scenes and compares single pixels, to pin down how the engine places, orders, clips,
 * captures and fades pictures. The screen is 200 x 200 and the plain pictures are 40 x 40, so a
 * sprite at kMiddle covers 80 to 120 each way, and five times that size fills the screen. Most
 * tests put a coloured picture over or under another and tell from the colour which one shows.
 * Drawing takes no step of time, so a change to a node can be checked at once; the tests of fades
 * and the progress bar call step to move on.
 */
#include "engine/scene/canvas.h"
#include "engine/scene/clip.h"
#include "engine/widget/progress_bar.h"
#include "stage.h"

namespace game::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{100, 100};

class Drawing : public Stage {
protected:
    /// Opaque at the top left, 40% at the top right, transparent below.
    void makeStencil() const {
        // The alpha of 102 is 40% of 255, which lies between the two thresholds, 0.5 and 0.05,
        // that the clip test uses.
        makePicture("stencil.png", [](int column, int row) {
            if (row >= 20) return Pixel{};
            return column < 20 ? kBlack : Pixel{0, 0, 0, 102};
        });
    }

    Sprite& fill(Node& parent, std::string_view picture, Vec2 at = kMiddle) const {
        return addSprite(parent, picture, {.at = at, .scale = 5});
    }
};

TEST_F(Drawing, YPointsUpAnglesTurnClockwiseAndChildrenCountFromTheCorner) {
    makePicture("flag.png", [](int, int row) { return row < 20 ? kRed : kBlue; });
    Sprite& flag = addSprite(*scene, "flag.png", {.at = {50, 150}});
    // Counted from the flag's lower left corner at 30, 130, the child stands at 50, 190. It is 40
    // above the flag's centre, so a quarter turn clockwise takes it 40 to the right of it, to 90,
    // 150.
    const Sprite& child = addSprite(flag, "green.png", {.at = {20, 60}, .scale = 0.25f});
    EXPECT_THAT(pixelAt(50, 160), IsColour(kRed));
    EXPECT_THAT(pixelAt(50, 140), IsColour(kBlue));
    EXPECT_THAT(pixelAt(50, 190), IsColour(kGreen));

    flag.angle = 90;
    EXPECT_THAT(pixelAt(60, 150), IsColour(kRed));
    EXPECT_THAT(child.worldPosition(), IsAt(90, 150));
}

TEST_F(Drawing, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    auto& layer = scene->add<Layer>({.at = {10, 0}, .scale = 0.5f});
    // The layer's centre is at 110, 100 and stays put. At half size its corner lies 100 and 50
    // from...
    EXPECT_THAT(layer.add<Node>({}).worldPosition(), IsAt(60, 50));
}

TEST_F(Drawing, ABoundingBoxIsUprightHoldsItsEdgesAndIgnoresHiding) {
    // Twice 40 makes 80, so the sprite reaches from 60 to 140 and the point tested is its very
    // corner. Turned by 45 degrees, the upright box around it is 80 times the root of 2 wide,
    // about 113.137.
    Sprite& sprite = addSprite(*scene, "red.png", {.at = kMiddle, .scale = 2, .visible = false});
    EXPECT_TRUE(sprite.holds({60, 140}));
    EXPECT_FALSE(sprite.holds({59.9f, 140}));
    sprite.angle = 45;
    EXPECT_THAT(sprite.boundingBox().size, IsAt(113.137f, 113.137f));
}

TEST_F(Drawing, OrderFollowsZThenArrivalAndAGlobalZLiftsOverAll) {
    Sprite& red = addSprite(*scene, "red.png", {.at = kMiddle});
    Sprite& green = addCentred(red, "green.png", {.z = -1});
    EXPECT_THAT(pixelAt(100, 100), IsColour(kRed));

    addSprite(*scene, "blue.png", {.at = kMiddle});
    red.setZ(1);
    EXPECT_THAT(pixelAt(100, 100), IsColour(kRed));
    // Back at the same z, red goes under blue again, because it arrived first and a change of z
    // does not renew that.
    red.setZ(0);
    EXPECT_THAT(pixelAt(100, 100), IsColour(kBlue));
    // Green is a child of red, which lies under blue, yet its global z brings it out on top.
    green.globalZ = 1;
    EXPECT_THAT(pixelAt(100, 100), IsColour(kGreen));
}

TEST_F(Drawing, LeavingOutWhatIsCoveredChangesNoPixel) {
    const auto isInside = [](int column, int row, int margin) {
        return std::min({column, row, 39 - column, 39 - row}) >= margin;
    };
    // The wall's colour changes with each pixel, so a wrong cut would show. The board has a clear
    // rim, the frame a clear middle, and the sheets are solid but drawn half transparent, so none
    // of them may hide all that its outline covers.
    makePicture("wall.png", [](int column, int row) { return (column + row) % 2 ? kRed : kGreen; });
    makePicture("board.png", [&](int x, int y) { return isInside(x, y, 2) ? kBlue : Pixel{}; });
    makePicture("frame.png", [&](int x, int y) { return isInside(x, y, 6) ? Pixel{} : kRed; });
    makePicture("sheet.png", [](int, int) { return kBlack; });
    addSprite(*scene, "wall.png", {.at = kMiddle, .scale = 6});
    addSprite(*scene, "board.png", {.at = {80.3f, 90.6f}, .scale = 2.7f});
    addSprite(*scene, "sheet.png", {.at = kMiddle, .scale = 6, .opacity = 100});
    addSprite(*scene, "sheet.png", {.at = {60.3f, 120.7f}, .scale = 2.1f, .opacity = 150});
    addSprite(*scene, "frame.png", {.at = {110.4f, 105.2f}, .scale = 3.3f});

    // Nothing is cut from a picture that is turned, however little.
    const Image cut = screen();
    // So small a turn moves no point by even a thousandth of a pixel, so both pictures must agree.
    scene->angle = 0.0001f;
    const Image whole = screen();
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        ASSERT_THAT(cut.pixels[i], IsColour(whole.pixels[i])) << "pixel " << i;
    }
}

TEST_F(Drawing, HidingPassesDownButOpacityDoesNot) {
    fill(*scene, "blue.png");
    Sprite& parent = addSprite(*scene, "red.png", {.at = kMiddle, .opacity = 51});
    addCentred(parent, "green.png", {.scale = 0.25f});
    // An opacity of 51 is a fifth of 255, which leaves 51 of red and 204 of blue. The green child
    // shows in full although its parent is faint.
    EXPECT_THAT(pixelAt(85, 100), IsColour(Pixel{51, 0, 204}));
    EXPECT_THAT(pixelAt(100, 100), IsColour(kGreen));
    parent.visible = false;
    EXPECT_THAT(pixelAt(100, 100), IsColour(kBlue));
}

TEST_F(Drawing, APictureBringsItsSizeATextureDoesNotAndTheCacheTakesNeitherAway) {
    makePicture(
        "small.png", [](int, int) { return kGreen; }, 10);
    Sprite& sprite = addSprite(*scene, "red.png", {.at = kMiddle});
    // The new texture is stretched over the old 40 x 40, so 115, 115 is green. setPicture takes
    // the picture's own size of 10, and the same point falls outside.
    sprite.setTexture(textures().get("small.png"));
    textures().dropAll();
    EXPECT_THAT(pixelAt(115, 115), IsColour(kGreen));
    sprite.setPicture("small.png");
    EXPECT_THAT(pixelAt(115, 115), IsColour(kBlack));
    EXPECT_THAT(pixelAt(100, 100), IsColour(kGreen));
}

TEST_F(Drawing, AMissingOrBrokenPictureIsLoggedAndDrawsNothing) {
    writeFile(assetPath("cut.png"), readFile(assetPath("red.png"), 45));
    // The blue lies beneath, so anything the two bad pictures drew would show in its place.
    fill(*scene, "blue.png");
    fill(*scene, "absent.png");
    fill(*scene, "cut.png");
    EXPECT_THAT(pixelAt(100, 100), IsColour(kBlue));
    EXPECT_THAT(record.log, ElementsAre("Missing or broken asset: absent.png",
                                        "Missing or broken asset: cut.png"));
}

TEST_F(Drawing, AClipShowsItsChildrenWhereTheStencilIsOpaqueEnough) {
    makeStencil();
    fill(*scene, "blue.png");
    // The threshold of 0.5 leaves the top left quarter, from 30 to 50 across and 100 to 120 up.
    // The second clip is twice as large and lets the 40% quarter through as well.
    fill(scene->add<Clip>({.at = {50, 100}}, "stencil.png", 0.5f), "red.png", {});
    fill(scene->add<Clip>({.at = {150, 100}, .scale = 2}, "stencil.png", 0.05f), "green.png", {});
    // Added after the clips and outside them, so it must show in full.
    addSprite(*scene, "red.png", {.at = {100, 20}});

    const std::vector<std::tuple<int, int, Pixel>> expected = {
        {40, 110, kRed},    {60, 110, kBlue},   {40, 90, kBlue},  {20, 110, kBlue},
        {115, 135, kGreen}, {185, 135, kGreen}, {150, 90, kBlue}, {100, 20, kRed},
    };
    for (const auto& [x, y, colour] : expected) {
        EXPECT_THAT(pixelAt(x, y), IsColour(colour)) << x << ", " << y;
    }
}

TEST_F(Drawing, ACanvasKeepsWhatWasDrawnWhereItStoodClippedAndWithoutItself) {
    makeStencil();
    auto& canvas = scene->add<Canvas>({.at = kMiddle}, Vec2{200, 200});
    canvas.capture(addSprite(*scene, "green.png", {.at = {150, 30}}));
    scene->children().back()->remove();
    auto& clip = scene->add<Clip>({.at = {50, 100}}, "stencil.png", 0.5f);
    fill(clip, "red.png", {});

    // A capture goes by the nodes' own places, not by where the canvas stands, so the red clip
    // still ends up at 40, 110. The green would be repeated 50 higher, at 150, 80, where blue is
    // expected.
    canvas.position.y += 50;  // Were it drawn into itself, the green would now be there twice.
    canvas.capture(*scene);
    canvas.position = kMiddle;
    clip.remove();
    // Placed behind the canvas and after the captures, so blue shows wherever the canvas is empty.
    fill(*scene, "blue.png").setZ(-1);

    EXPECT_THAT(pixelAt(150, 30), IsColour(kGreen));
    EXPECT_THAT(pixelAt(150, 80), IsColour(kBlue));
    EXPECT_THAT(pixelAt(40, 110), IsColour(kRed));
    EXPECT_THAT(pixelAt(40, 90), IsColour(kBlue));
    EXPECT_EQ(canvas.read().at(150, 170), kGreen);  // An image starts at the top.
    EXPECT_EQ(canvas.read().at(150, 30).a, 0);
}

TEST_F(Drawing, ErasingTakesAwayAsMuchAsTheShapeIsOpaque) {
    makeStencil();
    fill(*scene, "blue.png");
    auto& canvas = scene->add<Canvas>({.at = kMiddle}, Vec2{200, 200});
    Sprite& food = fill(*scene, "red.png");
    canvas.capture(food);
    // Only the canvas's copy may be left, or the erased places would show the food itself.
    food.remove();

    canvas.erase(*textures().get("stencil.png"), std::array{Vec2{50, 50}, Vec2{150, 150}});
    EXPECT_THAT(pixelAt(40, 60), IsColour(kBlue));
    EXPECT_THAT(pixelAt(140, 160), IsColour(kBlue));
    // Under the 40% quarter 60% of the red remains, 153, and the blue behind fills in 102.
    EXPECT_THAT(pixelAt(60, 60), IsColour(Pixel{153, 0, 102}));
    EXPECT_THAT(pixelAt(40, 40), IsColour(kRed));
    EXPECT_THAT(pixelAt(100, 100), IsColour(kRed));
}

TEST_F(Drawing, AFadeGoesThroughBlack) {
    fill(*scene, "red.png");
    fill(fadeToNewScene(1s), "green.png");
    step();
    // The steps are a quarter of a second. The old scene darkens during the first half and the new
    // one brightens during the second, then stays.
    for (const Pixel colour : {kRed, Pixel{128, 0, 0}, kBlack, Pixel{0, 128, 0}, kGreen, kGreen}) {
        EXPECT_THAT(pixelAt(100, 100), IsColour(colour));
        step(15);
    }
}

TEST_F(Drawing, ASecondFadeGoesOnFromTheBrightnessOfTheFirst) {
    fill(*scene, "red.png");
    fill(fadeToNewScene(1s), "green.png");
    step(15);
    fill(fadeToNewScene(1s), "blue.png");
    step();
    // Red is at half brightness when the second fade begins and must not jump back to 255.
    EXPECT_THAT(pixelAt(100, 100), IsColour(Pixel{128, 0, 0}));
    step(60);
    EXPECT_THAT(pixelAt(100, 100), IsColour(kBlue));
}

TEST_F(Drawing, AProgressBarUncoversItsPictureFromTheLeft) {
    makePicture("halves.png", [](int column, int) { return column < 20 ? kRed : kGreen; });
    auto& bar = scene->add<ProgressBar>({.at = kMiddle}, "halves.png");
    EXPECT_THAT(pixelAt(82, 100), IsColour(kBlack));
    bar.run(bar.fill(1s));
    step(45);
    // Three quarters of the width are uncovered, from 80 to 110. Had the picture been squeezed
    // into that space, its halves would meet at 95 and this point would be green.
    EXPECT_THAT(pixelAt(97, 100), IsColour(kRed));
    EXPECT_THAT(pixelAt(108, 100), IsColour(kGreen));
    EXPECT_THAT(pixelAt(112, 100), IsColour(kBlack));
}

}  // namespace
}  // namespace game::test
