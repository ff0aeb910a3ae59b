#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/start_error.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColour };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 colour;
    varying vec2 vTexel;
    varying vec4 vColour;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        vTexel = texel;
        vColour = colour;
    })";

constexpr const char* kPaintShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vColour;
    void main() { gl_FragColor = texture2D(picture, vTexel) * vColour; })";

constexpr const char* kMaskShader = R"(
    precision highp float;
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 vTexel;
    void main() {
        if (texture2D(picture, vTexel).a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

void attachShader(const GlObject& program, GlObject::Kind kind, const char* source) {
    const GlObject shader(kind);
    glShaderSource(shader.name(), 1, &source, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program.name(), shader.name());
}

GlObject buildProgram(const char* fragmentShader) {
    GlObject program(GlObject::Kind::program);
    attachShader(program, GlObject::Kind::vertexShader, kVertexShader);
    attachShader(program, GlObject::Kind::fragmentShader, fragmentShader);
    glBindAttribLocation(program.name(), kPosition, "position");
    glBindAttribLocation(program.name(), kTexel, "texel");
    glBindAttribLocation(program.name(), kColour, "colour");
    glLinkProgram(program.name());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw StartError("the graphics driver cannot build our shaders");
    return program;
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

Pixel unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>(std::min(value * 255 / pixel.a, 255));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Target::Target(Vec2 size)
    : texture_(static_cast<int>(size.x), static_cast<int>(size.y)),
      framebuffer_(GlObject::Kind::framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_.stored().object.name(), 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Renderer::Renderer(Vec2 screenSize)
    : screenSize_(screenSize),
      paintProgram_(buildProgram(kPaintShader)),
      maskProgram_(buildProgram(kMaskShader)) {
    constexpr std::size_t kUsualVertices = 4096;
    batch_.reserve(kUsualVertices);
    glUseProgram(paintProgram_.name());
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kTexel, kColour}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Renderer::beginScreen(float brightness) {
    beginPass(nullptr, screenSize_, brightness);
}

void Renderer::begin(Target& target) {
    beginPass(&target, target.texture_.size(), 1);
}

void Renderer::beginPass(Target* target, Vec2 size, float brightness) {
    target_ = target;
    area_ = {{}, size};
    brightness_ = brightness;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_.name() : 0);
    glViewport(0, 0, whole(size.x), whole(size.y));
}

void Renderer::end() {
    flush();
    target_ = nullptr;
}

void Renderer::clear(Pixel colour) {
    flush();
    const auto unit = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    glClearColor(unit(colour.r), unit(colour.g), unit(colour.b), unit(colour.a));
    glClear(GL_COLOR_BUFFER_BIT);
    if (target_) target_->painted_ = colour.a == 0 ? Rect{} : area_;
}

void Renderer::draw(const Stamp& stamp) {
    const Rect asked = stamp.part.value_or(Rect{{}, stamp.texture.size()});
    // Before `stored()`, which would decode a picture that nobody sees.
    if (stamp.tint.a == 0 || !stamp.place.bounds(asked).intersects(area_)) return;
    const Texture::Stored& stored = stamp.texture.stored();
    const Rect part = asked.overlap(stored.box);
    if (part.isEmpty()) return;

    Mode mode = stored.isOpaque && stamp.tint.a == 255 ? Mode::replace : Mode::over;
    if (stamp.blend == Blend::erase) mode = Mode::erase;
    if (stored.object.name() != batchTexture_ || mode != batchMode_) flush();
    batchTexture_ = stored.object.name();
    batchMode_ = mode;
    if (target_ && mode != Mode::erase) {
        target_->painted_ = target_->painted_.joined(stamp.place.bounds(part).overlap(area_));
    }

    // Dimming every colour is the same as a black sheet over the scene, and costs nothing.
    const float strength = brightness_ * static_cast<float>(stamp.tint.a) / 255;
    const auto dimmed = [&](std::uint8_t value) {
        return static_cast<std::uint8_t>(whole(static_cast<float>(value) * strength));
    };
    const Pixel colour{dimmed(stamp.tint.r), dimmed(stamp.tint.g), dimmed(stamp.tint.b),
                       stamp.tint.a};
    constexpr std::array<Vec2, 6> kCorners = {{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
    for (const Vec2 corner : kCorners) {
        const Vec2 point = part.origin + corner * part.size;
        batch_.push_back({stamp.place(point) / area_.size * 2.f - 1.f,
                          (point - stored.box.origin) / stored.box.size, colour});
    }
}

void Renderer::flush() {
    if (batch_.empty()) return;
    if (batchMode_ == Mode::replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(batchMode_ == Mode::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    const Vertex& first = batch_.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
    ++batchCount_;
}

void Renderer::setScissor(std::optional<Rect> box) {
    flush();
    if (!box) return glDisable(GL_SCISSOR_TEST);
    const Rect inside = box->overlap(area_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(whole(inside.origin.x), whole(inside.origin.y), whole(inside.size.x),
              whole(inside.size.y));
}

void Renderer::beginMask(const Stamp& shape, float alphaThreshold) {
    flush();
    if (target_ && target_->stencil_.name() == 0) {
        target_->stencil_ = GlObject(GlObject::Kind::renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target_->stencil_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, whole(area_.size.x),
                              whole(area_.size.y));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target_->stencil_.name());
    }
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUseProgram(maskProgram_.name());
    glUniform1f(glGetUniformLocation(maskProgram_.name(), "threshold"), alphaThreshold);
    draw(shape);
    flush();

    glUseProgram(paintProgram_.name());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::endMask() {
    flush();
    glDisable(GL_STENCIL_TEST);
}

Image Renderer::read() {
    flush();
    Image image{whole(area_.size.x), whole(area_.size.y)};
    const std::ptrdiff_t stride = image.width;
    image.pixels.resize(static_cast<std::size_t>(stride * image.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](int index) { return image.pixels.begin() + index * stride; };
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    }
    std::ranges::transform(image.pixels, image.pixels.begin(), unpremultiplied);
    return image;
}

}  // namespace engine
