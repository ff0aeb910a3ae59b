/*
 * Cooks five dishes in a row within one game, on each of the screens, going home from every photo.
 * A dish must take under 180 s on the player's clock, which is not real time.
 */
#include "harness/cook.h"

#include "harness/cooking.h"

namespace game::test {
namespace {

using Hints = DishTest;
INSTANTIATE_TEST_SUITE_P(, Hints, allScreens(), screenName);

TEST_P(Hints, LeadThroughEveryDishWithoutARecipe) {
    for (const Dish dish : {kGazpacho, kBruschetta, kIceCream, kCobbler, kSalmon}) {
        const Seconds start = player.now();
        cookToPhoto(player, dish);
        EXPECT_EQ(state.ChoiseLevel, dish);
        EXPECT_LT((player.now() - start).count(), 180) << "dish " << dish;

        player.waitUntil([this] { return player.hasInput(); }, "the photo's buttons");
        player.tap("BT_Home.png");
        player.wait(1s);
    }
}

}  // namespace
}  // namespace game::test
