#pragma once

#include <vector>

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

    void onTouchesBegan() override;
    void touchEnded(const Touch& touch) override;

    Sprite* dishSprite = nullptr;
    std::vector<Sprite*> served;  ///< The plate, the food and any rim, back to front.
    Canvas* biteTexture = nullptr;
    int biteCount = 0;
};

}  // namespace game
