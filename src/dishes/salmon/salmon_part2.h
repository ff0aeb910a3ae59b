#pragma once

#include <array>

#include "dishes/shared/stove.h"
#include "dishes/shared/tongs.h"
#include "engine/scene/particles.h"
#include "screens/step_scene.h"

namespace game {

/// The salmon is fried in butter with lemon juice and zest, and lifted onto a plate.
class salmonPart2 final : public StepScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<salmonPart2>(); }

    salmonPart2();

private:
    enum class Step { unlit = 0, butter = 1, fish = 2, juice = 3, zest = 4, serve = 5, done = 10 };

    struct Piece {
        Sprite* panFish = nullptr;
        Sprite* juiceLayer = nullptr;
        Sprite* zestLayer = nullptr;
        Sprite* plateFish = nullptr;
        Sprite* servedFish = nullptr;
    };

    void addSprites();
    void addPieces();
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    /// Makes `next` the tool that can be picked.
    void begin(Step newStep, Sprite* next);
    /// Asks for the step's ingredient, and points at where it stands.
    void DelayVocal(std::string_view voice, const Node& pointedAt);

    void meltButter();
    void addFish();
    void dripJuice();
    void flipFish();
    void addZest();
    void movePicker();
    void servePiece();

    Stove stove{*this};
    std::array<Piece, 3> pieces;
    Sprite* panButter = nullptr;
    Sprite* butterPlate = nullptr;
    Sprite* butterPiece = nullptr;
    Sprite* fishPlate = nullptr;
    Sprite* lemonBowl = nullptr;
    Sprite* spoon = nullptr;
    Sprite* lemonDrop = nullptr;
    Sprite* zestPlate = nullptr;
    Sprite* zestPlateContent = nullptr;
    Particles* zestParticles = nullptr;
    Sprite* servingPlate = nullptr;
    Tongs* picker = nullptr;
    std::size_t servedCount = 0;
    Step step = Step::unlit;
    Sprite* tool = nullptr;  ///< None from a drop on: the input can come back before its step ends.
};

}  // namespace game
