#pragma once

#include "engine/scene/canvas.h"
#include "screens/photo_scene.h"

namespace game {

/// The finished dish on its plate. Every tap takes a bite, and the tenth brings the camera.
class EatingScreen final : public PhotoScene {
public:
    static std::unique_ptr<Scene> createScene();

    EatingScreen();

private:
    void addSprites();
    void serve();
    void bite();
    bool prepareForPoster() override;

    void onTouchesBegan() override;
    void touchEnded(const Touch& touch) override;

    Sprite* plateSprite = nullptr;
    Sprite* dishSprite = nullptr;
    Sprite* bowlFrontSprite = nullptr;  ///< Only the ice cream has one.
    Canvas* biteTexture = nullptr;
    int biteCount = 0;
};

}  // namespace game
