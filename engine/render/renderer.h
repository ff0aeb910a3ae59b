#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

enum class Blend {
    over,   ///< Paints over what is there.
    erase,  ///< Clears what is there, as far as the picture is opaque.
};

/// One picture to draw.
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
    GlObject stencil_;  ///< Made when something is first clipped here.
    Rect painted_;
};

/// Draws stamps in the order given, in as few batches as that order allows.
class Renderer : Pinned {
public:
    /// Throws StartError if the shaders do not build.
    explicit Renderer(Vec2 screenSize);

    /// A pass draws to the screen, with the colours dimmed for a fade, or into a target.
    void beginScreen(float brightness);
    void begin(Target& target);
    void end();

    void clear(Pixel colour);
    void draw(const Stamp& stamp);
    /// Draws nothing outside `box` until it is lifted with nullopt.
    void setScissor(std::optional<Rect> box);
    /// Draws only where the stamp's alpha is above the threshold, until endMask.
    void beginMask(const Stamp& shape, float alphaThreshold);
    void endMask();
    /// What the pass has drawn so far.
    Image read();

    /// How many batches have gone to the driver, ever.
    long batchCount() const { return batchCount_; }

private:
    enum class Mode { replace, over, erase };

    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Pixel colour;
    };

    void beginPass(Target* target, Vec2 size, float brightness);
    void flush();

    Vec2 screenSize_;
    GlObject paintProgram_;
    GlObject maskProgram_;

    Target* target_ = nullptr;
    Rect area_;
    float brightness_ = 1;

    std::vector<Vertex> batch_;
    unsigned batchTexture_ = 0;
    Mode batchMode_ = Mode::over;
    long batchCount_ = 0;
};

Renderer& renderer();

}  // namespace engine
