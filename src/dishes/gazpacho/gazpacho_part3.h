#pragma once

#include "screens/photo_scene.h"

namespace game {

/// The soup sinks while a finger rests on the bowl. After a good sip the camera appears.
class GazpachoPart3 final : public PhotoScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<GazpachoPart3>(); }

    GazpachoPart3();

private:
    void addSprites();
    void update(Seconds time) override;
    void touchBegan(const Touch& touch) override;
    void onTouchesBegan() override { touchPhoto(); }
    void onTouchesEnded() override { stopDrinking(); }
    void stopDrinking();
    bool prepareForPoster() override;

    Sprite* soupBowl = nullptr;
    Sprite* soupSurface = nullptr;
    Sprite* tapHand = nullptr;
    TouchId drinkingTouch = 0;
    int drinkFrames = 0;
    SoundId drinkSoundId = 0;
};

}  // namespace game
