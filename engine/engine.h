#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/core/mailbox.h"
#include "engine/core/worker.h"
#include "engine/desktop/desktop.h"
#include "engine/input/input.h"
#include "engine/java/java.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace engine {

struct LaunchOptions {
    std::string assetFolder;
    std::optional<Vec2> windowSize{};
};

/// The services and the frame loop, for whoever hosts a game: the Java entry, or a test.
/// Game code reaches each service through the function in its own header, such as `audio()`.
class Engine : Pinned {
public:
    Engine(Application& application, std::string_view name);
    ~Engine();

    /// The engine of the application that was made last.
    static Engine& current();

    /// Throws StartError.
    void launch(const LaunchOptions& options);
    /// Runs frames in real time until the game ends.
    void run();
    /// Closes the window and stores the values, on the thread that launched.
    void shutDown();

    /// Advances the game by one frame interval.
    void step();
    /// Draws the scene and shows it in the window.
    void show();
    long framesShown() const { return framesShown_; }
    void enterBackground();
    void enterForeground();

    Folders folders;
    Store store;
    Mailbox mailbox;
    HttpClient http;
    std::optional<Worker> worker;
    Input input;
    // The host gives `java`. It may give the other two as well, before the launch.
    std::unique_ptr<Java> java;
    std::unique_ptr<Desktop> desktop = systemDesktop();
    std::unique_ptr<Audio> audio;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    TextureCache textures;
    Director director;

private:
    friend class Application;

    void openView(const std::string& title, Vec2 fullSize);
    void pollWindow();

    Application& application_;
    std::optional<Vec2> windowSize_;
    long framesShown_ = 0;
    bool isInBackground_ = false;
};

}  // namespace engine
