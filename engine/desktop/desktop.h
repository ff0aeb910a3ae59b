#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace engine {

/// What the desktop around the window does for us. Frame thread only.
class Desktop : Pinned {
public:
    virtual ~Desktop() = default;

    virtual void openUrl(const std::string& url) = 0;
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

std::unique_ptr<Desktop> systemDesktop();

/// Opens a link in the player's browser.
void openUrl(const std::string& url);
/// Shows a message box before the next frame. Any thread may call it.
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
