/*
 * Declares a scene that runs as a small state machine over Step, from an unlit stove to bread
 * lifted off the grill. Two of the steps are brushing jobs, and both go through the one
 * OilBrushing member.
 */
#pragma once

#include "dishes/bruschetta/oil_brushing.h"
#include "dishes/shared/stove.h"
#include "dishes/shared/tongs.h"
#include "engine/scene/particles.h"
#include "screens/step_scene.h"

namespace game {

/// The pan and the bread are brushed with oil, the bread is grilled, and the tongs lift it out.
class BruSchettaPart2 final : public StepScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<BruSchettaPart2>(); }

    BruSchettaPart2();

private:
    enum class Step { unlit = 0, oilPan = 1, addBread = 2, oilBread = 3, lift = 4, done = 10 };

    void addSprites();
    void onTouchesBegan() override;
    void touchMoved(const Touch& touch) override;
    void onTouchesEnded() override;

    bool isBrushing() const { return step == Step::oilPan || step == Step::oilBread; }
    // OilBrushing::begin keeps a span and copies nothing, so checkpoints handed on to it must
    // outlive the brushing job.
    void bringOil(Step job, Sprite& oil, std::span<const Vec2> checkpoints);
    void pickBrush();
    void putBrushBack();
    void finishBrushing();
    void bringBread();
    void dropBread();
    void grillBread();
    void moveTongs();
    void serveBread();

    Stove stove{*this};
    // Members are built in the order they are declared, so the stove comes before the brushing,
    // and both exist before the constructor's body runs.
    OilBrushing brushing{*this};
    Sprite* panOil = nullptr;
    Particles* oilParticles = nullptr;
    Sprite* panBread = nullptr;
    Sprite* breadOil = nullptr;
    Sprite* oilBowl = nullptr;
    Sprite* bowlBrush = nullptr;
    Sprite* heldBrush = nullptr;
    Sprite* plate = nullptr;
    Sprite* plateBread = nullptr;
    Tongs* tongs = nullptr;
    Step step = Step::unlit;
};

}  // namespace game
