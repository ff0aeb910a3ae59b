#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/painter.h"

namespace engine {

/// Runs the scenes: one at a time, or two while one fades into the other.
class Director {
public:
    Vec2 visibleSize() const { return visibleSize_; }
    void setVisibleSize(Vec2 size) { visibleSize_ = size; }

    /// Every update advances the scenes by exactly this much.
    Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

    bool isAnimating() const { return isAnimating_; }
    void startAnimation() { isAnimating_ = true; }
    void stopAnimation() { isAnimating_ = false; }

    /// Ends the main loop. Any thread may call it.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    /// Fades through black to another scene, from the end of this frame on. The last call wins,
    /// also over a fade that has begun.
    void replaceScene(std::unique_ptr<Scene> scene, Seconds fade);
    /// The scene on the screen, which also gets the input; none before the first has faded in.
    Scene* runningScene() const;
    /// The scene that runs on out of sight for the second half of a fade.
    const Scene* fadedScene() const { return showsIncoming() ? current_.get() : nullptr; }
    bool isFading() const { return next_ || incoming_; }

    void update();
    void draw();
    /// The work between two frames: frees what was removed and begins a requested fade.
    void settle();
    void dropScenes();

    /// Keeps a removed node alive until the frame is over.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

private:
    bool showsIncoming() const { return incoming_ && fadeElapsed_ >= fadeDuration_ / 2; }
    float brightness() const;
    void enlist(Node& node);

    Vec2 visibleSize_{};
    Seconds frameInterval_{1.0 / 60};
    bool isAnimating_ = true;
    std::atomic<bool> hasEnded_ = false;

    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> incoming_;
    Seconds fadeDuration_{};
    Seconds fadeElapsed_{};
    float fadeStartBrightness_ = 1;
    std::unique_ptr<Scene> next_;
    Seconds nextFade_{};

    std::vector<Node*> updating_;
    std::vector<std::unique_ptr<Node>> discarded_;
    Painter painter_;
};

Director& director();

}  // namespace engine
