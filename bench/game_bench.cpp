// The figures of the whole game. The cook of the tests plays every dish, and each benchmark
// watches the frames in its own way.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <malloc.h>

#include <fstream>
#include <map>
#include <thread>

#include "allocations.h"
#include "dishes/bruschetta/bruschetta_part2.h"
#include "harness/cook.h"
#include "screens/level_select.h"
#include "screens/main_screen.h"
#include "web/web_test.h"

namespace game::bench {
namespace {

using namespace test;
using Clock = std::chrono::steady_clock;

constexpr std::array kDishes = {kGazpacho, kBruschetta, kIceCream, kCobbler, kSalmon};
constexpr std::array kScenes = {
    "LoadingScreen",       "MainScreen",          "LevelSelect",         "GazpachoPart1",
    "GazpachoPart2",       "GazpachoPart3",       "BruSchettaPart1",     "BruSchettaPart2",
    "BruSchettaPart3",     "ShaVediceCreamPart1", "ShaVediceCreamPart2", "ShaVediceCreamPart3",
    "ShaVediceCreamPart4", "CobblerPart1",        "CobblerPart2",        "CobblerPart3",
    "CobblerPart4",        "CobblerPart5",        "salmonPart1",         "salmonPart2",
    "EatingScreen",
};

/// What was seen in one scene. Times are in milliseconds.
struct Figures {
    double busiest = 0;
    double updates = 0;
    double updateTime = 0;
    double longest = 0;
    double idleFrames = 0;
    double idleAllocations = 0;
};

using FiguresByScene = std::map<std::string, Figures>;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string sceneName() {
    const Scene* scene = director().runningScene();
    if (!scene) return kScenes.front();
    const Node& layer = *scene->children().front();
    const Handle<char, std::free> name(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr));
    return std::string(name.get()).substr(std::size("game:"));
}

void showAndFinish() {
    Engine::current().show();
    glFinish();
}

/// The quickest of some tries: the others measure the machine's other work.
double quickest(int tries, const std::function<void()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < tries; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, millisecondsSince(start));
    }
    return best;
}

/// Goes online, to a service whose posters and games are the game's own pictures.
void serveGames(WebService& service, Player& player) {
    const auto offer = [&](const std::string& picture) {
        return entry(service.serve('/' + picture, {readFile(assetPath(picture))}), linkOf(1));
    };
    std::string games = offer("web_icon.png");
    for (int i = 1; i < state.CallCount; ++i) games += ',' + offer("web_icon.png");
    service.serve(kBanners, {listOf("banner1", offer("loading_bg.png"))});
    service.serve(kMoreGames, {listOf("moregame", games)});
    service.serve(kSingleGame, {listOf("singlegame", offer("web_icon.png"))});
    player.record.isOnline = true;

    player.waitForScreen<MainScreen>();
    player.waitUntil([] { return state.isLoadedAllImageFromServer == 1; }, "the games", 10min);
    player.wait(3s);
    state.isLoadMoreGames = true;
}

void shareAndGoHome(Player& player) {
    for (const std::string_view button : {"BT_Share.png", "BT_Home.png"}) {
        player.wait(2s);
        cookToPhoto(player, kGazpacho);  // Closes the poster, if one has opened.
        player.waitUntil([&] { return player.hasInput(); }, "the photo's buttons");
        player.tap(button);
    }
    player.waitForScreen<LevelSelect>();
}

/// Plays all five dishes. `atRest` is called whenever the game has begun to wait for the player.
void playWholeGame(Player& player, const std::function<void()>& atRest = {}) {
    for (const Dish dish : kDishes) {
        bool wasWaiting = false;
        const auto beginsToWait = [&] {
            const bool isWaiting = atRest && player.hasInput() && !director().isFading();
            return !std::exchange(wasWaiting, isWaiting) && isWaiting;
        };
        while (cookUntil(player, dish, beginsToWait)) atRest();
        shareAndGoHome(player);
    }
}

/// Every frame as the player gets it on a first launch, with real sound and real drawing.
void measureLongestFrames(FiguresByScene& figures) {
    WebService service;
    Player player;
    Engine::current().audio = openAudioDevice();
    Clock::time_point start;
    player.beforeFrame = [&] { start = Clock::now(); };
    player.onFrame = [&] {
        const double update = millisecondsSince(start);
        showAndFinish();
        const double whole = millisecondsSince(start);
        Figures& scene = figures[sceneName()];
        ++scene.updates;
        scene.updateTime += update;
        scene.longest = std::max(scene.longest, whole);
    };
    serveGames(service, player);
    playWholeGame(player);
}

/// Every sixth frame against one full-screen picture, and each rest under the popups too.
void measureBusiestFrames(FiguresByScene& figures) {
    WebService service;
    Player player;
    const TextureRef picture = textures().get("scene_bg.png");
    const auto showPicture = [&] {
        renderer().beginScreen(1);
        renderer().clear({0, 0, 0, 255});
        renderer().draw({*picture, {}});
        renderer().end();
        Engine::current().window->present();
        glFinish();
    };
    // Not `show`: during a fade each repeat would decode another picture. The longest frame
    // counts that work.
    const auto showScene = [] {
        director().draw();
        Engine::current().window->present();
        glFinish();
    };
    const auto ratio = [&](int tries) {
        return quickest(tries, showScene) / quickest(tries, showPicture);
    };

    int frame = 0;
    player.onFrame = [&] {
        if (++frame % 6 != 0) return;
        // Only a frame that keeps looking like the busiest is worth measuring with care.
        double& busiest = figures[sceneName()].busiest;
        if (ratio(1) > busiest && ratio(3) > busiest) busiest = std::max(busiest, ratio(15));
    };
    const auto lookAndClose = [&] {
        player.wait(1.4s);
        for (const std::string_view close : {"web_close.png", "BT_No.png", "BT_Close.png"}) {
            if (player.sees(close)) player.tap(close);
        }
        player.wait(2s);
    };
    serveGames(service, player);
    playWholeGame(player, [&] {
        player.tap(Vec2{710, 950});  // More games, or the social board.
        lookAndClose();
        if (player.isIn<LevelSelect>()) return;  // There a key leaves.
        player.releaseKey();
        lookAndClose();
    });
}

/// Two seconds of frames wherever the game waits for the player, once the last stars are out.
void measureIdleAllocations(FiguresByScene& figures) {
    Player player;
    const auto watch = [&] {
        const auto play = [](int frames) {
            for (; frames > 0; --frames) {
                Engine::current().step();
                Engine::current().show();
            }
        };
        constexpr int kFrames = 120;
        player.wait(5s);  // The oven takes that long to finish by itself.
        play(30);         // Pictures that were never drawn are decoded now.
        const long before = allocationCount();
        play(kFrames);
        const long made = allocationCount() - before;
        Figures& scene = figures[sceneName()];
        scene.idleFrames += kFrames;
        scene.idleAllocations += static_cast<double>(made);
    };
    watch();
    playWholeGame(player, watch);
}

const FiguresByScene& sceneFigures() {
    static const FiguresByScene all = [] {
        FiguresByScene figures;
        measureLongestFrames(figures);
        measureBusiestFrames(figures);
        measureIdleAllocations(figures);
        return figures;
    }();
    return all;
}

/// The time is the mean update without drawing.
void reportScene(benchmark::State& run, const char* name) {
    const Figures& scene = sceneFigures().at(name);
    for (auto _ : run) run.SetIterationTime(scene.updateTime / scene.updates / 1000);
    run.counters["busiest/picture"] = scene.busiest;
    run.counters["longest ms"] = scene.longest;
    run.counters["idle frames"] = scene.idleFrames;
    run.counters["idle allocations"] = scene.idleAllocations;
}

/// The frame in which the oil brush crosses the whole screen in one move.
void brushStroke(benchmark::State& run) {
    Player player;
    player.jumpTo(BruSchettaPart2::createScene, kBruschetta);
    player.wait(1s);
    player.tap("brus2_gas_button.png");
    player.wait(2s);
    player.press(player.placeOf("brus2_oil_brush.png"));
    float x = 0;
    const auto stroke = [&] {
        x = kTablet.x - x;
        player.move({x, 680});
        showAndFinish();
    };
    stroke();
    for (auto _ : run) stroke();
}

double residentKilobytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1000;
}

/// What 20 rounds of all five dishes hold beyond what 2 do.
void growth(benchmark::State& run) {
    Player player;
    int frame = 0;
    player.onFrame = [&] {
        if (++frame % 60 == 0) showAndFinish();
    };
    const auto play = [&](int rounds) {
        for (; rounds > 0; --rounds) playWholeGame(player);
        player.wait(3s);
        showAndFinish();
        player.record = {.now = player.now(), .musicStarts = 1};  // The notes are ours.
        const auto heap = mallinfo2();
        return std::map<std::string, double>{
            {"heap kB", static_cast<double>(heap.uordblks + heap.hblkhd) / 1000},
            {"resident kB", residentKilobytes()},
            {"textures", Texture::count()},
            {"nodes", Node::count()},
        };
    };
    for (auto _ : run) {
        const auto early = play(2);
        for (const auto& [name, late] : play(18)) run.counters["+" + name] = late - early.at(name);
    }
}

/// One second of the real loop with the window minimised.
void minimised(benchmark::State& run) {
    const Player player;
    SDL_Event event{.window = {}};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PumpEvents();
    SDL_PushEvent(&event);
    for (auto _ : run) {
        const std::jthread timer([] {
            std::this_thread::sleep_for(1s);
            director().end();
        });
        Engine::current().run();
    }
    run.counters["frames drawn"] = static_cast<double>(Engine::current().framesShown());
}

}  // namespace
}  // namespace game::bench

int main(int argc, char** argv) {
    using namespace game::bench;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);  // As on a first launch.

    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext(
        "goals",
        "time (a frame's update) under 167 us, busiest/picture at most 2.5, "
        "longest under 50 ms, and 0 for allocations, growth and frames drawn");
    for (const char* name : kScenes) {
        benchmark::RegisterBenchmark(name, reportScene, name)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BrushStroke", brushStroke)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Growth", growth)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Minimised", minimised)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
