/*
 * Sets up the engine for tests without the game, and offers the helpers and matchers they share.
 * Stage writes its plain pictures into a temporary folder, sends the log and the audio to a
 * record, launches the engine on that folder and enters an empty scene. Tests then add nodes to
 * the scene, play frames with step and look at the result through pixelAt. The pieces must be
 * built in this order, as launching needs the folder, the application and the audio.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "app/vocabulary.h"
#include "engine/engine.h"
#include "harness/recorders.h"
#include "harness/temporary_folder.h"

namespace engine {

// GoogleTest finds this through the namespace of Pixel, so it has to stay in engine. The int array
// makes the channels print as numbers.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << testing::PrintToString(std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a});
}

}  // namespace engine

namespace game::test {

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

MATCHER_P(IsColour, colour, testing::PrintToString(colour)) {
    // Leaves 2 of play for rounding, so 128 accepts 126 to 130. Alpha is not compared.
    const auto isClose = [](int a, int b) { return std::abs(a - b) <= 2; };
    return isClose(arg.r, colour.r) && isClose(arg.g, colour.g) && isClose(arg.b, colour.b);
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::hypot(arg.x - static_cast<float>(x), arg.y - static_cast<float>(y)) < 0.01f;
}

/// The engine without the game: an empty scene of 200 x 200 and a few plain pictures of 40 x 40.
class Stage : public testing::Test {
protected:
    Stage() {
        for (const auto& [name, colour] :
             {std::pair{"red.png", kRed}, {"green.png", kGreen}, {"blue.png", kBlue}}) {
            makePicture(name, [colour = colour](int, int) { return colour; });
        }
        // In place before the launch, so that lines logged during it are recorded too.
        redirectLog([this](std::string_view line) { record.log.emplace_back(line); });
        Engine::current().audio = recordingAudio(record);
        Engine::current().launch({folder.path});
        scene = &fadeToNewScene(0s);
        step(2);
    }
    // The log's receiver holds a pointer to this object and must be gone before the record is.
    ~Stage() override { redirectLog({}); }

    /// Columns count from the left and rows from the top.
    void makePicture(const std::string& name, const std::function<Pixel(int, int)>& colourAt,
                     int side = 40) const {
        Image image{side, side};
        // Goes row by row: with a side of 10, pixel 23 is column 3 of row 2.
        for (int i = 0; i < side * side; ++i) image.pixels.push_back(colourAt(i % side, i / side));
        image.savePng(folder.path / name);
    }

    static Scene& fadeToNewScene(Seconds fade) {
        auto next = std::make_unique<Scene>();
        // Taken before the move, because the director owns the scene afterwards. The member scene
        // is not changed and still names the earlier one.
        Scene& made = *next;
        director().replaceScene(std::move(next), fade);
        return made;
    }

    static void step(int frames = 1) {
        while (frames-- > 0) Engine::current().step();
    }

    static void tap(Vec2 point) {
        // Both fall into one frame, without a step between them.
        input().press(0, point);
        input().lift(0);
        step();
    }

    static Image screen() {
        director().draw();
        renderer().beginScreen(1);
        Image image = renderer().read();
        renderer().end();
        return image;
    }

    static Pixel pixelAt(int x, int y) {
        const Image image = screen();
        // Points count from the bottom and image rows from the top, so y = 160 is row 39 of 200.
        return image.at(x, image.height - 1 - y);
    }

    // Must be declared before application_, whose constructor already uses it.
    const TemporaryFolder folder;
    Record record;
    Scene* scene = nullptr;

private:
    class Empty final : Application {
    public:
        explicit Empty(const TemporaryFolder& home) : Application(inside(home)) {}

    private:
        static std::string_view inside(const TemporaryFolder& home) {
            // Runs while the argument for Application is being made, so both variables are set
            // before its constructor starts.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("XDG_DATA_HOME", home.path.c_str(), 1);
            return "stage";
        }
        SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
        bool launch() override {
            openView("Stage", {200, 200});
            return true;
        }
        void enterBackground() override {}
        void enterForeground() override {}
    };

    Empty application_{folder};
};

}  // namespace game::test
