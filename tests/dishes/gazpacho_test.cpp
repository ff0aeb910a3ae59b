#include "dishes/gazpacho/gazpacho_part1.h"
#include "harness/cooking.h"

namespace game::test {
namespace {

using Gazpacho = DishTest;
INSTANTIATE_TEST_SUITE_P(, Gazpacho, allScreens(), screenName);

TEST_P(Gazpacho, PlaysFromTheTitleToThePhoto) {
    player.wait(4s);
    player.screenshot("loading");
    player.wait(7s);
    player.screenshot("main");
    player.goToChooser();
    player.screenshot("chooser");
    player.choose(kGazpacho);
    player.waitToHear("add tomato in mixer jug.mp3");
    missWith("gaz1_bowl_back.png");
    const Seconds dropped =
        drop("gaz1_bowl_back.png", player.placeOf("gaz1_jug_back.png") * Vec2{1, 1.3f});
    player.wait(2s);
    player.screenshot("gazpacho_tomato");
    expectHeard(dropped, {{"add_powder.mp3", 1s},
                          {"particle.mp3", 3.3s},
                          {"praise", 3.3s},
                          {"add mix bell pepper.mp3", 6.9s}});
}

}  // namespace
}  // namespace game::test
