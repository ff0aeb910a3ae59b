/*
 * Holds the services together and drives the game. launch() checks the asset folder and starts the
 * application, at whose request openView() creates the window and the renderer. run() then repeats
 * three things: it polls the window, makes the steps that are due by the clock, and draws once.
 * The free functions at the end reach the services through the current engine, so an Engine must
 * exist before they are called.
 */
#include "engine/engine.h"

#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/start_error.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A slow machine may skip this many drawings to keep time; a longer stall is time lost.
constexpr int kMostStepsPerDrawing = 4;

Engine* currentEngine = nullptr;

}  // namespace

// The store's path is built from `folders`, which must therefore stay declared before `store`.
Engine::Engine(Application& application, std::string_view name)
    : folders{.assets = {}, .writable = userDataFolder(name)},
      store(folders.writable + "store.json"),
      application_(application) {
    currentEngine = this;
}

Engine::~Engine() {
    shutDown();
    // An engine made later may have taken the place, and then it stays current.
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    return *currentEngine;
}

void Engine::launch(const LaunchOptions& options) {
    // With an error code, a path that cannot be examined counts as no folder instead of throwing a
    // filesystem error.
    std::error_code error;
    if (!std::filesystem::is_directory(options.assetFolder, error)) {
        throw StartError("there is no asset folder at " + options.assetFolder);
    }
    folders.assets = options.assetFolder + '/';
    windowSize_ = options.windowSize;
    if (!application_.launch()) throw StartError("the game did not launch");
    director.settle();
}

void Engine::openView(const std::string& title, Vec2 fullSize) {
    window.emplace(title, windowSize_, fullSize, application_.surfaceAttributes());
    // The window may have been granted less than it asked for, so what follows goes by its real
    // size.
    renderer.emplace(window->size());
    director.setVisibleSize(window->size());
    if (!audio) audio = openAudioDevice();
}

void Engine::run() {
    // The interval must be above zero, or the loop over the due steps would not end.
    const auto interval = duration_cast<Clock::duration>(director.frameInterval());
    auto due = Clock::now();
    for (pollWindow(); !director.hasEnded(); pollWindow()) {
        if (!director.isAnimating()) {
            Window::waitForEvent(0.1s);  // Not for ever: another thread may end the game.
            // The time spent waiting is not made up for with steps.
            due = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        // With an interval of 20 ms, a drawing that is 50 ms late makes the steps due at 0, 20 and
        // 40 and sleeps until 60. One that is 80 ms late forgets the backlog and makes a single
        // step.
        if (now - due >= kMostStepsPerDrawing * interval) due = now;
        for (; due <= now; due += interval) step();
        show();
        std::this_thread::sleep_until(due);
    }
}

void Engine::pollWindow() {
    for (;;) {
        switch (window->poll(input)) {
            case Window::News::none: return;
            case Window::News::hidden: enterBackground(); break;
            case Window::News::shown: enterForeground(); break;
            case Window::News::closed: director.end(); break;
        }
    }
}

void Engine::step() {
    // Work from other threads is done first, so that input and update already see its results.
    mailbox.deliver();
    input.dispatch(director.runningScene());
    director.update();
    director.settle();
    store.saveIfFlushed();
}

void Engine::show() {
    director.draw();
    window->present();
    if (++framesShown_ == 1) logLine("The first frame is on the screen");
    // A fade is the time to get ready, a little in each frame.
    if (director.isFading() && !renderer->rehearse()) textures.prepareOne();
}

void Engine::enterBackground() {
    // Minimizing can bring two events, minimized and hidden; only the first gets past this.
    if (std::exchange(isInBackground_, true)) return;
    // This only queues the ends of the touches; listeners learn of them in the next step.
    input.liftAll();
    application_.enterBackground();
    store.save();
}

void Engine::enterForeground() {
    if (std::exchange(isInBackground_, false)) application_.enterForeground();
}

// The destructor calls this again, so each line must bear a second run. GL objects can be deleted
// only while their context lives, so the window goes after the scenes, textures and renderer.
// Resetting the worker blocks until its waiting jobs are done.
void Engine::shutDown() {
    director.dropScenes();
    textures.dropAll();
    renderer.reset();
    window.reset();
    store.save();
    http.stop();
    worker.reset();
}

// The application is still under construction here, so the engine's constructor may store the
// reference but not call through it.
Application::Application(std::string_view name) : engine_(std::make_unique<Engine>(*this, name)) {}

Application::~Application() = default;

bool Application::hasView() const {
    return engine_->window.has_value();
}

void Application::openView(const std::string& title, Vec2 fullSize) {
    engine_->openView(title, fullSize);
}

void Application::endAudio() {
    engine_->audio.reset();
}

// The services, as their own headers declare them.

const Folders& folders() {
    return Engine::current().folders;
}
Store& store() {
    return Engine::current().store;
}
Mailbox& mailbox() {
    return Engine::current().mailbox;
}
HttpClient& http() {
    return Engine::current().http;
}
Worker& worker() {
    auto& started = Engine::current().worker;
    return started ? *started : started.emplace();
}
Input& input() {
    return Engine::current().input;
}
Java& java() {
    return *Engine::current().java;
}
Audio& audio() {
    return *Engine::current().audio;
}
// Valid only between openView() and shutDown(), as the optional is empty outside that time.
Renderer& renderer() {
    return *Engine::current().renderer;
}
TextureCache& textures() {
    return Engine::current().textures;
}
Director& director() {
    return Engine::current().director;
}

void openUrl(const std::string& url) {
    Engine::current().desktop->openUrl(url);
}

void showMessageBox(const std::string& title, const std::string& text) {
    // The texts are copied into the work, since the caller's strings may be gone when it runs.
    mailbox().post([title, text] { Engine::current().desktop->showMessage(title, text); });
}

}  // namespace engine
