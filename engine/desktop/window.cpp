/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into input for the game.
 * The constructor starts video, requests the surface, creates the window and then its context, and
 * a failure to get any of the three throws a StartError. After that poll() drains the event queue:
 * mouse, finger and key events go to Input with y pointing up, while a close, hide or show comes
 * back to the caller as news.
 */
#include "engine/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string_view>

#include "engine/core/start_error.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// The left mouse button acts as one more finger, under this id.
constexpr Input::Finger kMouse = -1;

// The text includes SDL's last error, so this must be called before another SDL call can replace
// it.
[[noreturn]] void fail(const std::string& what) {
    throw StartError(what + " (" + SDL_GetError() + ")");
}

class Video : Pinned {
public:
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals belong to the host.
        // Otherwise SDL would report a touch a second time as a mouse event, and one finger would
        // press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window the focus also reaches the game as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");

        // Left to itself SDL would rather play where nobody can see it than fail.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that the environment names is accepted, so a run without a display remains
        // possible on request.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run for an object whose constructor throws, so the subsystem
            // is closed here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw StartError("there is no display");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL reads these attributes when it creates the window and the context, so this must come before
// both.
void request(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

Vec2 fittedToDisplay(Vec2 fullSize) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return fullSize;
    // A full size of 1000 x 2000 in a room of 1920 x 1000 gives the shares 1.92 and 0.5, so the
    // window becomes 500 x 1000. The 1 keeps a small size from being enlarged.
    const Vec2 share = Vec2{room.w, room.h} / fullSize;
    return glm::round(fullSize * std::min({share.x, share.y, 1.f}));
}

Vec2 sizeOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

void passOn(const SDL_Event& event, Vec2 size, Input& input) {
    // SDL counts y from the top: in a window 600 high, a mouse at y 100 is passed on as 500.
    const auto mouse = [&](int x, int y) { return Vec2{x, size.y - static_cast<float>(y)}; };
    // Finger positions are fractions of the window, so y is flipped within 0 to 1 and scaled
    // afterwards.
    const auto finger = [&] { return Vec2{event.tfinger.x, 1 - event.tfinger.y} * size; };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.press(kMouse, mouse(event.button.x, event.button.y));
        // Motion without a pressed button also comes here; Input drops it, as it has no contact
        // for the finger then.
        case SDL_MOUSEMOTION: return input.move(kMouse, mouse(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.lift(kMouse);
        case SDL_FINGERDOWN: return input.press(event.tfinger.fingerId, finger());
        case SDL_FINGERMOTION: return input.move(event.tfinger.fingerId, finger());
        case SDL_FINGERUP: return input.lift(event.tfinger.fingerId);
        case SDL_KEYUP: return input.releaseKey();
        default: return;
    }
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before its window and video ends
// last.
struct Window::Handles {
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
};

Window::Window(const std::string& title, std::optional<Vec2> size, Vec2 fullSize,
               const SurfaceAttributes& surface)
    : handles_(std::make_unique<Handles>()), size_(size ? *size : fittedToDisplay(fullSize)) {
    request(surface);
    handles_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, static_cast<int>(size_.x),
                                            static_cast<int>(size_.y), SDL_WINDOW_OPENGL));
    if (!handles_->window) fail("no OpenGL ES 2 window can be opened");
    handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    if (!handles_->context) fail("there is no OpenGL ES 2 context");
    size_ = sizeOf(handles_->window.get());  // A window manager may grant less than was asked.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

// Defined where Handles is complete, which the unique_ptr needs to delete it.
Window::~Window() = default;

void Window::present() {
    SDL_GL_SwapWindow(handles_->window.get());
}

// Events behind the one that made the news stay in the queue, so the caller must ask again until
// it gets none.
Window::News Window::poll(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return News::closed;
        if (event.type != SDL_WINDOWEVENT) {
            passOn(event, sizeOf(handles_->window.get()), input);
            continue;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return News::hidden;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: return News::shown;
            default: break;
        }
    }
    return News::none;
}

void Window::waitForEvent(Seconds longest) {
    using std::chrono::milliseconds;
    // With null SDL leaves the event in the queue, where poll() finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(duration_cast<milliseconds>(longest).count()));
}

}  // namespace engine
