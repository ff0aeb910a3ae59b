/*
 * Runs the whole game inside the test process and plays it by simulated touches. `launch` puts
 * recorders in place of sound, Java and desktop, and `step` delivers touches, advances the
 * recorded clock and runs one frame. Gestures and waits are built on `step`, so game time passes
 * only there. Questions are answered either from the scene tree, by what is in sight at the
 * moment, or from the record, by time. A running game has to `quit` before the next `launch`.
 */
#include "harness/player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "app/game_application.h"
#include "engine/core/random.h"
#include "screens/level_select.h"
#include "screens/main_screen.h"

namespace game::test {
namespace {

// Adds a parent before its children, so the foremost sprite comes last, on which `find` relies. An
// invisible node hides its whole subtree, but a sprite with no opacity hides only itself, and its
// children are still visited.
void collect(Node& node, const Transform& parentToWorld, std::vector<Sprite*>& found) {
    if (!node.visible) return;
    const Transform world = parentToWorld * node.toParent();
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->opacity > 0) {
        const Rect screen{{}, director().visibleSize()};
        if (!world.bounds({{}, sprite->size}).overlap(screen).isEmpty()) {
            found.push_back(sprite);
        }
    }
    for (const auto& child : node.children()) collect(*child, world, found);
}

bool isPraise(const std::string& sound) {
    // `soundsSince` gives all of these the one name "praise", so a timeline need not know which
    // was played. Names are compared letter by letter, odd spellings included.
    static const std::set<std::string> kPraise = {
        "awesome.mp3",    "fantastic.mp3",    "how ameing.mp3", "have a so much fun.mp3",
        "impressive.mp3", "nice work.mp3",    "perfect.mp3",    "thank you.mp3",
        "wonderful.mp3",  "superb.mp3",       "very good.mp3",  "well done.mp3",
        "nice going.mp3", "mind blowing.mp3", "marvelous.mp3",
    };
    return kPraise.contains(sound);
}

}  // namespace

Player::Player(Vec2 screenSize) : screenSize(screenSize), folder_(dataHome_.path / "fivedishes") {
    // Both variables must be set before `launch`: SDL reads its driver when video starts, and the
    // data folder keeps saved games inside the temporary one.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_DATA_HOME", dataHome_.path.c_str(), 1);
    redirectLog([this](std::string_view line) {
        record.log.emplace_back(line);
        if (line.starts_with("Missing or broken asset")) ADD_FAILURE() << line;
    });
    // A fixed seed gives each player the same run of random choices.
    seedRandom(1);
    launch();
}

Player::~Player() {
    // Quits first, so that lines logged on the way out still reach `record`.
    quit();
    redirectLog({});
}

void Player::launch() {
    nativeAppInit();
    Engine& engine = Engine::current();
    // The recorders go in before the engine launches, so that they also catch the sounds and calls
    // of the first scene.
    engine.audio = recordingAudio(record);
    engine.java = recordingJava(record);
    engine.desktop = recordingDesktop(record);
    engine.launch({ASSET_FOLDER, screenSize});
}

void Player::quit() {
    Engine::current().shutDown();
    application().reset();
    // These globals outlive the application, so they are reset by hand, as a new process would
    // find them.
    state = {};
    isAvail = false;
    // Clears sounds, calls, log and clock, but keeps whether the device is online. Times taken
    // before a quit cannot be compared with later ones.
    record = {.isOnline = record.isOnline};
}

void Player::restart(const std::function<void()>& meanwhile) {
    quit();
    // No game is running at this point, so the caller can change what the next launch will find.
    if (meanwhile) meanwhile();
    launch();
}

void Player::step() {
    if (beforeFrame) beforeFrame();
    // A touch happens as its frame begins, and a timer ends with its frame.
    Engine::current().input.dispatch(director().runningScene());
    record.now += director().frameInterval();
    Engine::current().step();
    // Comes after the frame is complete. It may throw to break off a gesture, as the cook does,
    // and the finger then stays down.
    if (onFrame) onFrame();
}

void Player::wait(Seconds time) {
    // Rounds to whole frames, as a quotient just below 18 would otherwise lose one. Less than half
    // a frame makes no step at all.
    for (long frames = std::lround(time / director().frameInterval()); frames > 0; --frames) step();
}

Seconds Player::waitUntil(const std::function<bool()>& isSo, std::string_view what, Seconds limit) {
    const Seconds start = now();
    // Asks before the first step, so a condition that already holds costs no frame and returns
    // zero.
    while (!isSo()) {
        if (now() - start > limit) {
            screenshot("stuck");
            throw Stuck("waited in vain for " + std::string(what));
        }
        step();
    }
    return now() - start;
}

Seconds Player::waitFor(std::string_view picture) {
    return waitUntil([&] { return sees(picture); }, picture);
}

Seconds Player::waitToHear(std::string_view sound) {
    // Counts first, so that an earlier playing of the same sound does not end the wait. Praise has
    // to be awaited as "praise".
    const int before = timesHeard(sound);
    return waitUntil([&] { return timesHeard(sound) > before; }, sound);
}

void Player::press(Vec2 point, Input::Finger finger) {
    input().press(finger, point);
    step();
}

void Player::move(Vec2 point, Input::Finger finger) {
    input().move(finger, point);
    step();
}

void Player::lift(Input::Finger finger) {
    input().lift(finger);
    step();
}

void Player::tap(Vec2 point) {
    // Goes to the input directly, without the frame that `press` would add: finger down and finger
    // up arrive in the same frame.
    input().press(0, point);
    lift();
}

void Player::slide(Vec2 from, Vec2 to, int moves) {
    // Starts at 1 because the finger is already at `from`, and ends exactly at `to`. With 4 moves
    // it stops at 1/4, 2/4, 3/4 and 4/4 of the way.
    for (int i = 1; i <= moves; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void Player::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    slide(from, to, moves);
    lift();
}

void Player::releaseKey() {
    input().releaseKey();
    step();
}

void Player::goToChooser() {
    waitForScreen<MainScreen>();
    waitUntil([this] { return hasInput(); }, "the title's buttons");
    tap("MS_play.png");
    waitForScreen<LevelSelect>();
    waitUntil([this] { return hasInput(); }, "the chooser's demonstration");
}

Seconds Player::choose(Dish dish) {
    const std::string card = "BT_select" + std::to_string(dish) + ".png";
    // One swipe across the full width for each card before the dish, so the chooser must still
    // show its first card.
    for (int page = kGazpacho; page < dish; ++page) {
        const Vec2 from = screenSize * Vec2{1, 0.5f};
        press(from);
        slide(from, {0, from.y});
        wait(0.5s);  // A finger that rests before it lifts does not fling.
        lift();
    }
    const Seconds tapped = now();
    tap(card);
    return tapped;
}

void Player::jumpTo(SceneMaker scene, Dish dish) {
    waitUntil([] { return !director().isFading(); }, "the last fade");
    wait(0.6s);  // The loading screen gives the input back.
    // Set before `scene()` is called, so that the scene is made with this dish already chosen.
    state.LevelNumber = state.ChoiseLevel = dish;
    state.indexScene = kInGame;
    director().replaceScene(scene(), kFade);
    director().settle();
}

std::vector<Sprite*> Player::inSight() const {
    std::vector<Sprite*> found;
    if (Scene* scene = director().runningScene()) collect(*scene, {}, found);
    return found;
}

std::vector<Sprite*> Player::findAll(std::string_view picture) const {
    auto found = inSight();
    std::erase_if(found, [&](const Sprite* each) { return each->texture()->name() != picture; });
    return found;
}

Sprite& Player::find(std::string_view picture) const {
    const auto found = findAll(picture);
    if (found.empty()) throw Stuck("cannot see " + std::string(picture));
    // The last one found is the foremost.
    return *found.back();
}

bool Player::hasInput() const {
    const Scene* scene = director().runningScene();
    // The scene's first child must be a `Layer`: the cast throws on anything else, and a scene
    // without children is not allowed for.
    return scene && dynamic_cast<const Layer&>(*scene->children().front()).takesTouches;
}

Image Player::screen() {
    director().draw();
    renderer().beginScreen(1);
    Image image = renderer().read();
    renderer().end();
    return image;
}

Pixel Player::pixelAt(Vec2 point) {
    // Rows of the image count from the top, but points from the bottom: on a screen 768 high, y =
    // 0 is row 767.
    return screen().at(static_cast<int>(point.x), static_cast<int>(screenSize.y - 1 - point.y));
}

void Player::screenshot(std::string_view name) {
    const char* folder = std::getenv("FIVEDISHES_SHOTS");
    // Without the variable no picture is drawn or written, so calls may stay in the tests.
    if (!folder) return;
    const Image image = screen();
    image.savePng(std::string(folder) + '/' + std::to_string(image.width) + 'x' +
                  std::to_string(image.height) + '_' + std::string(name) + ".png");
}

std::vector<Note> Player::soundsSince(Seconds since) const {
    std::vector<Note> notes;
    for (const auto& [what, when] : record.sounds) {
        // Times become relative to `since`, and a sound at that very moment counts, with time 0.
        if (when >= since) notes.push_back({isPraise(what) ? "praise" : what, when - since});
    }
    return notes;
}

std::vector<std::string> Player::loops() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : record.loops) names.push_back(name);
    return names;
}

std::vector<std::string> Player::javaCallsSince(Seconds since) const {
    std::vector<std::string> calls;
    for (const auto& [what, when] : record.javaCalls) {
        if (when >= since) calls.push_back(what);
    }
    return calls;
}

int Player::timesHeard(std::string_view sound) const {
    // Counts from time zero, which is the last launch.
    return static_cast<int>(std::ranges::count(soundsSince({}), sound, &Note::what));
}

int Player::timesLogged(std::string_view line) const {
    return static_cast<int>(std::ranges::count(record.log, line));
}

}  // namespace game::test
