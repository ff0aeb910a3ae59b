// Whatever a child does to the screen, the game can be played on to the photo.
//
// FIVEDISHES_SEEDS=17 replays one seed, and FIVEDISHES_SEEDS=1-500 is a campaign of a million
// events. GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX spread a campaign over several processes.

#include "monkey/monkey.h"

#include <cstdlib>
#include <future>
#include <set>
#include <sstream>

#include "app/keys.h"
#include "engine/core/worker.h"
#include "harness/cook.h"
#include "harness/cooking.h"
#include "popups/ring_alert_more_game.h"
#include "screens/table_scene.h"

namespace game::test {
namespace {

constexpr int kEventsPerSeed = 2000;
/// The phone is a small one, for photos and brush strokes are slow without a graphics card.
constexpr std::array kScreens = {kTablet, kPhone / 2.f, kWide};
constexpr std::array kDishes = {kGazpacho, kBruschetta, kIceCream, kCobbler, kSalmon};
constexpr std::array kBursts = {5, 20, 60, 200};
/// How far the cook may get before the next burst: into an entrance, a step or a long scene.
constexpr std::array<Seconds, 4> kHeadStarts = {1s, 5s, 20s, 80s};

constexpr const char* kWebHostVariable = "FIVEDISHES_WEB_HOST";

/// What a visit to the web service leaves behind: the grid's games, the icon and a stored poster.
void fillWebCaches() {
    state.webTexture.fill(textures().get("web_icon.png"));
    state.webStrMoregameURL.fill("https://example.com/game");
    state.webStrName.fill("Game");
    state.isLoadedAllImageFromServer = 1;
    state.isLoadMoreGames = true;
    writeFile(writablePath(RingAlert_MoreGame::kListFile), R"({"moregame": [{}, {}]})");

    state.webNewGameTexture = state.webTexture.front();
    state.isNewGameTextureLoaded = true;

    writeFile(writablePath("webPoster1.png"), readFile(assetPath("web_icon.png")));
    store().set(keys::kLastPoster, 1);
    store().set(keys::posterIsStored(1), true);
}

void standInForTheWeb() {
    if (state.isLoadedAllImageFromServer == 0) fillWebCaches();  // After every launch.
    if (state.AlertIndex == 0) return;
    // A seed replays only if the poster's picture is always ready in the same frame.
    const auto caughtUp = std::make_shared<std::promise<void>>();
    worker().post([caughtUp] { caughtUp->set_value(); });
    caughtUp->get_future().wait();
}

auto seeds() {
    // Every dish on every screen.
    std::uint32_t first = 1;
    std::uint32_t last = kDishes.size() * kScreens.size();
    if (const char* wanted = std::getenv("FIVEDISHES_SEEDS")) {
        std::istringstream range(wanted);
        range >> first;
        if (!(range.ignore() >> last)) last = first;
    }
    return testing::Range(first, last + 1);
}

class Mashing : public testing::TestWithParam<std::uint32_t> {
protected:
    Mashing() {
        setenv(kWebHostVariable, "nowhere.invalid", 1);
        player.record.isOnline = seed % 2 == 0;
        player.onFrame = [this] {
            if (player.record.isOnline) standInForTheWeb();
            checkLoops();
        };
    }
    ~Mashing() override { unsetenv(kWebHostVariable); }

    /// A loop that nothing will end: one of two alike, or one that has outlived its step.
    void checkLoops() const {
        const auto loops = player.loops();
        if (loops.empty()) return;
        if (std::set(loops.begin(), loops.end()).size() < loops.size()) {
            throw Stuck("a sound loops twice: " + testing::PrintToString(loops));
        }
        if (!director().isFading() && (!player.isIn<TableScene>() || player.sees(kNext))) {
            throw Stuck("left looping: " + testing::PrintToString(loops));
        }
    }

    /// Stops early at the poster, which would be closed at once. False if the photo came first.
    bool cookFor(Seconds time) {
        return cookUntil(player, dish, [&] {
            time -= director().frameInterval();
            return time <= 0s || state.AlertIndex == CachedPosterMode;
        });
    }

    bool cookToNextScene() {
        const Scene* mashed = director().runningScene();
        return cookUntil(player, dish, [mashed] { return director().runningScene() != mashed; });
    }

    void burst() {
        const int events = std::min(monkey.oneOf(kBursts), eventsLeft);
        const Scene* scene = director().runningScene();
        const Node* screen = scene ? scene->children().front().get() : nullptr;
        bursts << "\n  " << events << " events at " << player.now().count() << " s in "
               << (screen ? typeid(*screen).name() : "the dark");
        monkey.mash(events);
        eventsLeft -= events;
    }

    void finishDish() {
        cookToPhoto(player, dish);
        player.step();
        ASSERT_THAT(player.loops(), testing::IsEmpty());
    }

    void startAnotherDish() {
        dish = monkey.oneOf(kDishes);
        player.waitUntil(
            [this] {
                if (!player.sees("BT_Share.png")) return true;
                player.tap(seesPopup(player) ? "web_close.png" : "BT_Home.png");
                return false;
            },
            "the way home from the photo");
    }

    const std::uint32_t seed = GetParam();
    Player player{kScreens[seed % kScreens.size()]};
    Monkey monkey{player, seed};
    Dish dish = kDishes[seed % kDishes.size()];
    int eventsLeft = kEventsPerSeed;
    std::ostringstream bursts;
};

INSTANTIATE_TEST_SUITE_P(Seed, Mashing, seeds(), testing::PrintToStringParamName());

TEST_P(Mashing, NeverBarsTheWayToThePhoto) {
    try {
        while (eventsLeft > 0) {
            const bool isCooking = cookFor(monkey.upTo(monkey.oneOf(kHeadStarts)));
            burst();
            // The next burst might shake a stuck scene loose, so the cook often finishes it first.
            if (isCooking && (monkey.chance(50) || cookToNextScene())) continue;
            finishDish();
            startAnotherDish();
        }
        finishDish();
    } catch (const Stuck& stuck) {
        player.screenshot("seed" + std::to_string(seed));
        FAIL() << stuck.what() << "\nReplay it with FIVEDISHES_SEEDS=" << seed
               << " game_tests --gtest_filter='Seed/Mashing.*'. It had" << bursts.str();
    }
}

}  // namespace
}  // namespace game::test
