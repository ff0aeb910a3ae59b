#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// One picture to draw. The texture must last until the pass ends.
struct Stamp {
    const Texture& texture;
    Transform place;  ///< From the texture's pixels to the target's.
    Pixel tint{255, 255, 255, 255};
    Blend blend = Blend::over;
    std::optional<Rect> part{};  ///< The pixels of the texture to draw, if not all.
};

/// A texture to draw into. It starts transparent.
class Target {
public:
    explicit Target(Vec2 size);

    const Texture& texture() const { return texture_; }
    /// Outside this box it is still transparent.
    const Rect& painted() const { return painted_; }

private:
    friend class Renderer;

    Texture texture_;
    GlObject framebuffer_;
    Rect painted_;
};

/// Draws stamps in the order given, in as few batches as that order allows.
class Renderer : Pinned {
public:
    /// Throws StartError if the shaders do not build.
    explicit Renderer(Vec2 screenSize);

    /// A pass draws to the screen, darkened for a fade, or into a target.
    void beginScreen(float brightness);
    void begin(Target& target);
    void end();

    void clear(Pixel colour);
    void draw(const Stamp& stamp);
    /// Draws nothing outside `box` until it is lifted with nullopt.
    void setScissor(std::optional<Rect> box);
    /// Draws only where the stamp's alpha is above the threshold, until endMask.
    void beginMask(const Stamp& shape, float alphaThreshold);
    void endMask() { mask_.reset(); }
    /// What the pass has drawn so far.
    Image read();

    /// A driver builds its code for each way of drawing when it is first used, which can take two
    /// frames. Called between the first frames, this tries one way each time, unseen, and
    /// returns whether there was one left.
    bool rehearse();

    /// How many batches have gone to the driver, ever.
    long batchCount() const { return batchCount_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Vec2 maskTexel;
        Pixel colour;
    };

    struct Mask {
        unsigned texture;
        float threshold;
        Transform toTexel;
        Rect bounds;
    };

    void beginPass(Target* target, Vec2 size, float brightness);
    void submit();
    void append(const Quad& quad);
    void drawBatch(const Brush& brush);

    Vec2 screenSize_;
    GlObject plainProgram_;
    GlObject maskedProgram_;
    int thresholdUniform_;

    Target* target_ = nullptr;
    Rect area_;
    float brightness_ = 1;
    Rect scissor_;
    std::optional<Mask> mask_;

    DrawList list_;
    std::vector<Vertex> batch_;
    long batchCount_ = 0;
    std::size_t rehearsed_ = 0;
};

Renderer& renderer();

}  // namespace engine
