#pragma once

#include "app/design_frame.h"
#include "app/helpers.h"
#include "engine/widget/button.h"
#include "engine/widget/menu.h"

namespace game {

using SceneMaker = std::unique_ptr<Scene> (*)();

/// The usual fade from one scene to the next.
inline constexpr Seconds kFade = 0.5s;

/// What every screen has: the design frame, the input lock and the way popups hand the input back.
class Screen : public Layer {
public:
    /// Switches the screen's own touches and its menu. A popup's input is its own.
    virtual void TouchStatus(bool on);
    /// Input off now, and on again after a while.
    void TouchOff(Seconds time);

    /// Adds a sprite that keeps its shape on any screen. `pose.scale` is relative to that.
    Sprite& addProp(std::string_view picture, Vec2 at, Pose pose = {});
    /// Adds a button to a menu at a place of the design frame.
    Button& addButton(Menu& owner, std::string_view picture, Vec2 at,
                      std::function<void()> onClick) const;

    void onMoreGame(Node& moreButton);

    const DesignFrame frame;

protected:
    explicit Screen(float tableLine = 0) : frame(tableLine) {}

    /// Each is called with `touchPoint` set.
    virtual void onTouchesBegan() {}
    virtual void onTouchesMoved() {}
    virtual void onTouchesEnded() {}

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void update(Seconds) override { checkSchedule(); }

    /// Adds a picture that is stretched with the screen, its centre at the design height `y`.
    Sprite& addStretched(std::string_view picture, float y);
    void addBackground(std::string_view picture) { backgroundSprite = &addStretched(picture, 512); }

    /// Whether the latest `TouchOff` still lasts, even if something has switched the input on.
    bool isLocked() const { return backgroundSprite->isBusy(); }
    /// Whether the poster or the social board is up.
    bool isCovered() const;
    /// Opens the grid of the maker's games, or their page in the store.
    void offerMoreGames();
    virtual bool hasGamesToShow() const;
    /// The one that the main screen keeps out of sight does not count.
    bool isGridUp() const;
    bool canOpenKeyDialog() const;
    void openKeyDialog(int dialogTag = kNoTag);
    /// For finding places while laying out a screen.
    void logTouchPoint() const;

    Vec2 touchPoint{};
    Sprite* backgroundSprite = nullptr;
    Menu* menu = nullptr;

private:
    void checkSchedule();
    void openGrid();
};

}  // namespace game
