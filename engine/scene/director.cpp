/*
 * Steps, fades and draws up to two scenes, with a third waiting in next_. A frame's update only
 * collects nodes, calls them and moves their actions; scenes change hands and removed nodes are
 * freed in settle, when no raw pointer in updating_ is being followed any more.
 */
#include "engine/scene/director.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

void Director::replaceScene(std::unique_ptr<Scene> scene, Seconds fade) {
    next_ = std::move(scene);
    nextFade_ = fade;
}

Scene* Director::runningScene() const {
    return showsIncoming() ? incoming_.get() : current_.get();
}

float Director::brightness() const {
    // This also keeps a fade of no length from dividing by 0.
    if (!incoming_ || fadeElapsed_ >= fadeDuration_) return 1;
    // Falls from 1 to 0 at the middle and rises again: a quarter of the way in it is 0.5.
    const auto light = static_cast<float>(std::abs(2 * (fadeElapsed_ / fadeDuration_) - 1));
    return showsIncoming() ? light : light * fadeStartBrightness_;
}

void Director::update() {
    // Callbacks change the tree, so the frame works through a list made beforehand.
    updating_.clear();
    if (current_) enlist(*current_);
    if (incoming_) enlist(*incoming_);

    for (Node* node : updating_) {
        if (!node->isRemoved()) node->update(frameInterval_);
    }
    // Removed nodes need no check here, since removal has marked their actions as over.
    for (Node* node : updating_) node->advanceActions(frameInterval_);
    if (incoming_) fadeElapsed_ += frameInterval_;
}

void Director::enlist(Node& node) {
    // Children first: a scene's timer then finds a tool where its jump of the same length ends.
    for (const auto& child : node.children()) enlist(*child);
    node.armActions();
    updating_.push_back(&node);
}

void Director::settle() {
    // Half a frame of tolerance ends the fade at the nearest frame despite rounding in the summed
    // time.
    if (incoming_ && fadeElapsed_ + frameInterval_ / 2 >= fadeDuration_) {
        current_ = std::move(incoming_);
    }
    if (next_) {
        // Read before the scenes move, so that a fade begun during another starts from the light
        // now on screen.
        fadeStartBrightness_ = brightness();
        if (showsIncoming()) current_ = std::move(incoming_);
        incoming_ = std::move(next_);
        fadeDuration_ = nextFade_;
        fadeElapsed_ = {};
    }
    discarded_.clear();
}

void Director::draw() {
    renderer().beginScreen(brightness());
    renderer().clear({0, 0, 0, 255});
    if (const Scene* scene = runningScene()) painter_.paintTree(*scene);
    renderer().end();
}

void Director::dropScenes() {
    next_.reset();
    incoming_.reset();
    current_.reset();
    discarded_.clear();
}

}  // namespace engine
