#pragma once

#include <optional>
#include <span>
#include <vector>

#include "screens/step_scene.h"

namespace game {

/// The spatula that ends a mixing step. Every move of the finger with the spatula over the bowl is
/// one stir, however short, and at set counts the mixture looks more mixed.
class Stirring {
public:
    struct Stage {
        int stirs;
        std::string_view picture;
    };

    struct Recipe {
        Rect followBox;  ///< The spatula follows the finger only inside it. Table-top corners.
        std::span<const Stage> stages;
        std::optional<int> wobblesFrom{};
    };

    /// Adds the spatula beside the screen. `mixture` takes the stages' pictures, and at the first
    /// stage the `separate` layers vanish into it.
    Stirring(StepScene& scene, const Recipe& recipe, Sprite& mixture,
             std::vector<Sprite*> separate);

    void startSound();
    void stopSound() const;
    /// One move of the held spatula. The last stir ends the step, with stars at `praised`.
    void stir(Vec2 touchPoint, const Node& praised);

    Sprite& spatula;

private:
    bool follows(Vec2 point) const;
    void finish(Vec2 starsAt);

    StepScene& scene;
    Recipe recipe;
    Sprite& mixture;
    std::vector<Sprite*> separate;
    int stirCount = 0;
    SoundId stirSoundId = 0;
};

}  // namespace game
