/*
 * Opens links and message boxes through SDL; a failure is only logged, so the caller does not
 * learn of it.
 */
#include "engine/desktop/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

class SystemDesktop final : public Desktop {
public:
    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            logLine("Cannot open %s: %s", url.c_str(), SDL_GetError());
        }
    }

    void showMessage(const std::string& title, const std::string& text) override {
        // The window whose context is current becomes the parent; with null the box has none.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                     SDL_GL_GetCurrentWindow()) != 0) {
            logLine("Cannot show the message \"%s\": %s", title.c_str(), SDL_GetError());
        }
    }
};

}  // namespace

std::unique_ptr<Desktop> systemDesktop() {
    return std::make_unique<SystemDesktop>();
}

}  // namespace engine
