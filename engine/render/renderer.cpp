/*
 * Turns stamps into textured triangles and draws them with OpenGL ES 2. Within a pass, `draw`
 * clips a stamp, lets it hide or dim what is already listed, and adds a quad to the list. Nothing
 * but `clear` paints before `submit`, which `end` and `read` call and which joins neighbouring
 * quads of equal brush into one batch. Passes share the list, target and scissor, so one must end
 * before the next begins. Colours are multiplied by alpha on the way in, and `read` divides it out
 * again.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/start_error.h"

namespace engine {
namespace {

// Both programs use these slots, so the vertex arrays are enabled once and serve either.
enum Attribute : GLuint { kPosition, kTexel, kMaskTexel, kColour };

/// Stands before every shader. ES 2 does not promise a fragment shader high precision.
constexpr const char* kPrecision = R"(
    #if defined(GL_FRAGMENT_PRECISION_HIGH)
    precision highp float;
    #else
    precision mediump float;
    #endif
)";

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec2 maskTexel;
    attribute vec4 colour;
    varying vec2 vTexel;
    varying vec2 vMaskTexel;
    varying vec4 vColour;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        vTexel = texel;
        vMaskTexel = maskTexel;
        vColour = colour;
    })";

constexpr const char* kPlainShader = R"(
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vColour;
    void main() { gl_FragColor = texture2D(picture, vTexel) * vColour; })";

// Clipping by a second texture takes one pass, where a stencil buffer takes a clear and two.
constexpr const char* kMaskedShader = R"(
    uniform sampler2D picture;
    uniform sampler2D mask;
    uniform float threshold;
    varying vec2 vTexel;
    varying vec2 vMaskTexel;
    varying vec4 vColour;
    void main() {
        float inside = float(texture2D(mask, vMaskTexel).a > threshold);
        gl_FragColor = texture2D(picture, vTexel) * vColour * inside;
    })";

void attachShader(const GlObject& program, GlObject::Kind kind, const char* source) {
    // The shader is deleted when this function returns, but GL keeps it for as long as the program
    // has it attached.
    const GlObject shader(kind);
    // GL joins the two texts into one. Without lengths it takes them as zero-terminated.
    const std::array sources = {kPrecision, source};
    glShaderSource(shader.name(), sources.size(), sources.data(), nullptr);
    glCompileShader(shader.name());
    glAttachShader(program.name(), shader.name());
}

GlObject buildProgram(const char* fragmentShader) {
    GlObject program(GlObject::Kind::program);
    attachShader(program, GlObject::Kind::vertexShader, kVertexShader);
    attachShader(program, GlObject::Kind::fragmentShader, fragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program.name(), kPosition, "position");
    glBindAttribLocation(program.name(), kTexel, "texel");
    glBindAttribLocation(program.name(), kMaskTexel, "maskTexel");
    glBindAttribLocation(program.name(), kColour, "colour");
    glLinkProgram(program.name());

    // A shader that did not compile makes the link fail, so this one check covers all steps.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw StartError("the graphics driver cannot build our shaders");
    return program;
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

float share(std::uint8_t value) {
    return static_cast<float>(value) / 255;
}

Pixel unpremultiplied(Pixel pixel) {
    // Alpha 0 leaves nothing to divide by, and 255 changes nothing.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scaled = [&](int value) {
        // A value of 64 at alpha 128 gives 64 * 255 / 128 = 127. Rounding while blending can leave
        // a value above its alpha, hence the limit.
        return static_cast<std::uint8_t>(std::min(value * 255 / pixel.a, 255));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Target::Target(Vec2 size)
    : texture_(static_cast<int>(size.x), static_cast<int>(size.y)),
      framebuffer_(GlObject::Kind::framebuffer) {
    // The framebuffer stays bound afterwards, so a target has to be made before a pass begins, not
    // within one.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_.stored().object.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logLine("The graphics driver has no canvas of %.0f x %.0f", size.x, size.y);
    }
    // Clearing respects the scissor, and one left over from a batch would spare part of the
    // texture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Renderer::Renderer(Vec2 screenSize)
    : screenSize_(screenSize),
      plainProgram_(buildProgram(kPlainShader)),
      maskedProgram_(buildProgram(kMaskedShader)),
      thresholdUniform_(glGetUniformLocation(maskedProgram_.name(), "threshold")) {
    constexpr std::size_t kUsualVertices = 4096;
    batch_.reserve(kUsualVertices);
    glUseProgram(maskedProgram_.name());
    // The mask is read from texture unit 1. `picture` is not set anywhere, as uniforms start at 0,
    // which is its unit.
    glUniform1i(glGetUniformLocation(maskedProgram_.name(), "mask"), 1);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kTexel, kMaskTexel, kColour}) {
        glEnableVertexAttribArray(attribute);
    }
    rehearse();  // The first takes twice as long as the others.
}

void Renderer::beginScreen(float brightness) {
    beginPass(nullptr, screenSize_, brightness);
}

void Renderer::begin(Target& target) {
    beginPass(&target, target.texture_.size(), 1);
}

// A null target means the screen, which is framebuffer 0. A mask is not lifted here, so it would
// carry over from the last pass.
void Renderer::beginPass(Target* target, Vec2 size, float brightness) {
    target_ = target;
    scissor_ = area_ = {{}, size};
    brightness_ = brightness;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_.name() : 0);
    glViewport(0, 0, whole(size.x), whole(size.y));
}

void Renderer::end() {
    // Must come while the target's framebuffer is still bound.
    submit();
    target_ = nullptr;
}

void Renderer::clear(Pixel colour) {
    // Quads that wait in the list would be wiped out anyway, so they are dropped unpainted.
    list_.clear();
    // The whole target is cleared, whatever `setScissor` has asked for. `drawBatch` switches the
    // test on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(share(colour.r), share(colour.g), share(colour.b), share(colour.a));
    glClear(GL_COLOR_BUFFER_BIT);
    if (target_) target_->painted_ = colour.a == 0 ? Rect{} : area_;
}

void Renderer::setScissor(std::optional<Rect> box) {
    scissor_ = area_.overlap(box.value_or(area_));
}

void Renderer::beginMask(const Stamp& shape, float alphaThreshold) {
    // Just the name of the texture is kept, so the texture must last until the quads under the
    // mask are submitted.
    const Texture::Stored& stored = shape.texture.stored();
    mask_ = {stored.object.name(), alphaThreshold, stored.toTexel * shape.place.inverse(),
             shape.place.bounds(stored.box)};
}

// The cheap tests come first, then the texture is fetched and the stamp is clipped to what it
// holds. A place with determinant 0 is turned away because its inverse is needed below.
void Renderer::draw(const Stamp& stamp) {
    const Transform& place = stamp.place;
    const Rect window = mask_ ? scissor_.overlap(mask_->bounds) : scissor_;
    const Rect asked = stamp.part.value_or(Rect{{}, stamp.texture.size()});
    // Before `stored()`, which would decode a picture that nobody sees.
    if (stamp.tint.a == 0 || place.determinant() == 0) return;
    if (place.bounds(asked).overlap(window).isEmpty()) return;

    const Texture::Stored& stored = stamp.texture.stored();
    const Rect part = asked.overlap(stored.box);
    const Rect reach = place.bounds(part).overlap(window);
    if (reach.isEmpty()) return;

    // Cutting works on upright boxes, and a mask or another blend would make it wrong to treat the
    // stamp as covering its box.
    const bool isPlain = stamp.blend == Blend::over && !mask_ && place.isUpright();
    const bool isShade = isPlain && stored.isBlack && !target_;
    // Black at alpha 102 over a colour leaves 1 - 102 / 255 = 0.6 of it, so the quads below can be
    // darkened instead and no pixel is painted twice. In a target the sheet would also add to the
    // alpha, so there it is drawn. It is drawn as well if `dim` refuses.
    if (isShade && list_.dim(reach, 1 - share(stamp.tint.a))) return;
    if (isPlain && stamp.tint.a == 255) {
        // Comes before the stamp's own quad is added, which would otherwise be cut away too.
        list_.hide(place.bounds(stored.solid.overlap(part)).overlap(window));
    }
    if (target_ && stamp.blend == Blend::over) target_->painted_ = target_->painted_.joined(reach);

    Quad quad{.brush = {stored.object.name(), stamp.blend, window},
              .shape = part,
              .place = place,
              .toTexel = stored.toTexel * place.inverse(),
              .toMaskTexel = {},
              .tint = stamp.tint};
    // Where all pixels are opaque, blending gives the same result but has to read the target
    // first.
    if (isPlain && stored.isOpaque && stamp.tint.a == 255) quad.brush.blend = Blend::replace;
    if (mask_) {
        quad.brush.mask = mask_->texture;
        quad.brush.maskThreshold = mask_->threshold;
        quad.toMaskTexel = mask_->toTexel;
    }
    list_.add(quad, isPlain ? place.bounds(stored.hollow) : Rect{});
}

void Renderer::submit() {
    const auto quads = list_.quads();
    for (auto quad = quads.begin(); quad != quads.end(); ++quad) {
        append(*quad);
        // The end is tested first, so `quad[1]` is not read beyond the list. Brushes in the order
        // A A B A make three batches: joining the last A to the first ones would change what
        // covers what.
        if (quad + 1 == quads.end() || quad[1].brush != quad->brush) drawBatch(quad->brush);
    }
    list_.clear();
}

void Renderer::append(const Quad& quad) {
    const auto lit = [&](std::uint8_t value) {
        // Multiplies by alpha, as the blending expects. A tint of 255 with alpha 128 at brightness
        // 0.5 and light 1 gives 64. Alpha itself stays 128, so a fade darkens the picture without
        // making it more transparent.
        return static_cast<std::uint8_t>(
            whole(share(value) * brightness_ * quad.light * quad.tint.a));
    };
    const Pixel colour{lit(quad.tint.r), lit(quad.tint.g), lit(quad.tint.b), quad.tint.a};

    // Two triangles that share the diagonal from the second corner to the third.
    constexpr std::array<Vec2, 6> kCorners = {{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
    for (const Vec2 corner : kCorners) {
        const Vec2 point = quad.place(quad.shape.origin + corner * quad.shape.size);
        // Maps pixels to GL's range of -1 to 1: in an area 800 wide, 200 becomes -0.5. The texture
        // places are worked out from the same target pixel.
        batch_.push_back(
            {point / area_.size * 2.f - 1.f, quad.toTexel(point), quad.toMaskTexel(point), colour});
    }
}

void Renderer::drawBatch(const Brush& brush) {
    glUseProgram((brush.mask != 0 ? maskedProgram_ : plainProgram_).name());
    if (brush.mask != 0) {
        glUniform1f(thresholdUniform_, brush.maskThreshold);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, brush.mask);
        // Unit 0 is made active again, because the picture is bound to whichever unit is active.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, brush.texture);
    brush.blend == Blend::replace ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // The source factor is one because the colour already contains its alpha. For erasing it is
    // zero, so that what is there is merely reduced by the picture's alpha.
    glBlendFunc(brush.blend == Blend::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Rect& box = brush.scissor;
    glEnable(GL_SCISSOR_TEST);
    // The size comes from the rounded edges, so boxes that touch still do so afterwards. From 0.4
    // to 1.6 the edges are 0 and 2, while the size of 1.2 would round to 1.
    glScissor(whole(box.origin.x), whole(box.origin.y), whole(box.end().x) - whole(box.origin.x),
              whole(box.end().y) - whole(box.origin.y));

    // The pointers lead straight into `batch_`, which may have moved as it grew, so they are set
    // anew for each batch. It must not be empty here, nor be cleared before the draw call has read
    // it.
    const Vertex& first = batch_.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(kMaskTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.maskTexel);
    // GL_TRUE turns the bytes 0 to 255 into 0 to 1.
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
    ++batchCount_;
}

Image Renderer::read() {
    // Quads still in the list would be missing from the picture.
    submit();
    Image image{whole(area_.size.x), whole(area_.size.y)};
    const std::ptrdiff_t stride = image.width;
    image.pixels.resize(static_cast<std::size_t>(stride * image.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](int index) { return image.pixels.begin() + index * stride; };
    // GL gives the bottom row first and an image wants the top one, so rows are swapped from both
    // ends inwards. With an odd height the middle row stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    }
    std::ranges::transform(image.pixels, image.pixels.begin(), unpremultiplied);
    return image;
}

bool Renderer::rehearse() {
    struct Way {
        bool isOnScreen;
        bool isMasked;
        Blend blend;
    };
    static constexpr std::array kWays = {
        Way{true, false, Blend::replace}, Way{true, false, Blend::over},
        Way{true, true, Blend::over},     Way{false, false, Blend::replace},
        Way{false, false, Blend::over},   Way{false, true, Blend::over},
        Way{false, false, Blend::erase},
    };
    // Each call uses up one way, and the constructor has taken the first. Since a call begins and
    // ends a pass of its own, it must come between passes.
    if (rehearsed_ == kWays.size()) return false;
    const Way& way = kWays[rehearsed_++];

    // Both must outlive `end`, as the queued quad holds no more than the texture's name.
    const Texture speck(Image{1, 1, {Pixel{0, 0, 0, 1}}});
    Target scrap({1, 1});
    way.isOnScreen ? beginScreen(1) : begin(scrap);
    // The speck's alpha is 1 of 255, just above a threshold of 0, so the mask lets it through.
    if (way.isMasked) beginMask({speck, {}}, 0);
    draw({.texture = speck, .place = {}, .blend = way.blend});
    endMask();
    end();
    return true;
}

}  // namespace engine
