/*
 * Pins down how pictures are scaled: sizes are cut to whole pixels, and colours are weighted by
 * their alpha.
 */
#include "engine/render/resize.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebPictureResize, KeepsEachCornerAndTakesNoColourFromWhatIsTransparent) {
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    constexpr Pixel kClearGreen{0, 255, 0, 0};
    const Image corners{2, 2, {kRed, kClearGreen, kBlue, kRed}};

    const Image large = resized(corners, {40.9f, 20});
    EXPECT_EQ(large.width, 40);
    EXPECT_EQ(large.at(0, 0), kRed);
    EXPECT_EQ(large.at(0, 19), kBlue);
    EXPECT_EQ(large.at(39, 0).a, 0);

    // A size of zero still gives one pixel: red is 255 * 2/3 = 170, alpha 255 * 3/4 = 191.
    const Pixel mean = resized(large, {0, 0}).pixels.at(0);
    EXPECT_NEAR(mean.r, 170, 2);
    EXPECT_EQ(mean.g, 0);
    EXPECT_NEAR(mean.a, 191, 2);
}

}  // namespace
}  // namespace engine
