#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "app/state.h"
#include "engine/engine.h"
#include "harness/recorders.h"
#include "harness/temporary_folder.h"
#include "screens/screen.h"

namespace game::test {

inline constexpr Vec2 kTablet{768, 1024};
inline constexpr Vec2 kPhone{1080, 1920};
inline constexpr Vec2 kWide{1024, 768};

/// What the player looked or waited for is not there. It ends the test.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game offscreen, on a clock that it steps itself. It acts by touches and keys,
/// and sees what a player could. A missing asset fails the test.
class Player : Pinned {
public:
    /// Launches the game for the first time, in an empty writable folder.
    explicit Player(Vec2 screenSize = kTablet);
    ~Player();

    /// Quits and launches again with the same folder; `meanwhile` runs while the game is down.
    void restart(const std::function<void()>& meanwhile = {});
    const std::filesystem::path& writableFolder() const { return folder_; }

    // Time

    Seconds now() const { return record.now; }
    void step();
    void wait(Seconds time);
    /// Returns how long it took.
    Seconds waitUntil(const std::function<bool()>& isSo, std::string_view what,
                      Seconds limit = 20s);
    Seconds waitFor(std::string_view picture);
    /// Waits until a sound is next played.
    Seconds waitToHear(std::string_view sound);
    /// Waits until the fade into a screen is over.
    template <class T>
    Seconds waitForScreen() {
        return waitUntil([this] { return isIn<T>() && !director().isFading(); }, typeid(T).name());
    }

    // Acting. Each touch event takes one frame.

    void press(Vec2 point, Input::Finger finger = 0);
    void move(Vec2 point, Input::Finger finger = 0);
    void lift(Input::Finger finger = 0);
    void tap(Vec2 point);
    void tap(std::string_view picture) { tap(placeOf(picture)); }
    /// Moves the pressed finger along a line, a frame for every move.
    void slide(Vec2 from, Vec2 to, int moves = 20);
    void drag(Vec2 from, Vec2 to, int moves = 20);
    void releaseKey();

    // Short cuts

    /// From the launch through the title to the dish chooser, ready for a touch.
    void goToChooser();
    /// In the chooser: swipes to a dish and taps it. Returns the time of the tap.
    Seconds choose(Dish dish);
    /// Skips the road to a scene, and returns as its fade begins. For what is not about the road.
    void jumpTo(SceneMaker scene, Dish dish);

    // Looking

    template <class T>
    bool isIn() const {
        const Scene* scene = director().runningScene();
        return scene && dynamic_cast<const T*>(scene->children().front().get());
    }
    /// The sprites that can be seen on the screen, back to front.
    std::vector<Sprite*> inSight() const;
    /// Those with this picture.
    std::vector<Sprite*> findAll(std::string_view picture) const;
    /// The foremost of them.
    Sprite& find(std::string_view picture) const;
    bool sees(std::string_view picture) const { return !findAll(picture).empty(); }
    Vec2 placeOf(std::string_view picture) const { return find(picture).worldPosition(); }
    /// Whether the screen's own touches are switched on.
    bool hasInput() const;

    Image screen();
    Pixel pixelAt(Vec2 point);
    /// Saves the screen as <width>x<height>_<name>.png, if FIVEDISHES_SHOTS names a folder.
    void screenshot(std::string_view name);

    // Listening

    /// The sounds since a time. Any of the fifteen praising voices is noted as "praise".
    std::vector<Note> soundsSince(Seconds since) const;
    std::vector<std::string> loops() const;
    std::vector<std::string> javaCallsSince(Seconds since) const;
    int timesHeard(std::string_view sound) const;
    int timesLogged(std::string_view line) const;

    Record record;
    const Vec2 screenSize;
    /// Called before and after every frame.
    std::function<void()> beforeFrame;
    std::function<void()> onFrame;

private:
    void launch();
    void quit();

    TemporaryFolder dataHome_;
    std::filesystem::path folder_;
};

}  // namespace game::test
