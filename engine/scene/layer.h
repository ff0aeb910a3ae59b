#pragma once

#include "engine/input/listener.h"
#include "engine/scene/node.h"

namespace engine {

/// A sheet as large as the screen: placed by its corner, turned and scaled about its centre.
/// It sees every touch that no button in front of it keeps, and keeps none itself.
class Layer : public Node, public Listener {
public:
    Layer();

    /// Switches the touch handlers. Keys arrive regardless.
    bool takesTouches = true;

protected:
    virtual void touchBegan(const Touch&) {}
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}

private:
    bool offerTouch(const Touch& touch) final;
};

/// The root of what the director shows.
class Scene final : public Node {};

/// A scene that holds one new layer.
template <class T>
std::unique_ptr<Scene> sceneOf() {
    auto scene = std::make_unique<Scene>();
    scene->add<T>({});
    return scene;
}

}  // namespace engine
