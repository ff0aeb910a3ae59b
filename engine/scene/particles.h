#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_recipe.h"

namespace engine {

/// Throws small pictures, as a particle definition says. It is made stopped.
class Particles final : public Node {
public:
    /// The pieces show `picture`, or the definition's own if none is given.
    explicit Particles(std::string_view definition, std::string_view picture = {});

    /// Starts from empty.
    void restart();
    /// Throws no more pieces; those in the air live on.
    void stop() { isEmitting_ = false; }
    /// Runs once through the definition's duration, then removes itself.
    void playOnce();

private:
    struct Piece {
        Vec2 source;  ///< Where on the screen the emitter stood when it threw this piece.
        Vec2 start;
        Vec2 velocity;
        float age, life, width, angle, spin;
        Pixel colour;
    };

    void update(Seconds time) override;
    void draw(const Transform& world) const override;
    void emit(Vec2 source, float age);

    ParticleRecipe recipe_;
    TextureRef texture_;
    std::vector<Piece> pieces_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< Pieces that are due.
    bool isEmitting_ = false;
    bool leavesWhenDone_ = false;
};

}  // namespace engine
