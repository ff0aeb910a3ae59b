#pragma once

#include <utility>

namespace engine {

/// Owns one OpenGL object. One that outlives its context has nothing left to release.
class GlObject {
public:
    enum class Kind { texture, framebuffer, vertexShader, fragmentShader, program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject();

    unsigned name() const { return name_; }

private:
    Kind kind_ = Kind::texture;
    unsigned name_ = 0;
};

}  // namespace engine
