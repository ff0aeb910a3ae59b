/*
 * Creates an OpenGL object of the given kind and deletes it with the call that matches.
 */
#include "engine/render/gl_object.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine {

GlObject::GlObject(Kind kind) : kind_(kind) {
    switch (kind) {
        case Kind::texture: glGenTextures(1, &name_); break;
        case Kind::framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::vertexShader: name_ = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::fragmentShader: name_ = glCreateShader(GL_FRAGMENT_SHADER); break;
        case Kind::program: name_ = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // The name is 0 in an object that was default-made, moved into a new one, or could not be
    // created as a shader or program. Without a current context no GL call may be made.
    if (name_ == 0 || !SDL_GL_GetCurrentContext()) return;
    switch (kind_) {
        case Kind::texture: glDeleteTextures(1, &name_); break;
        case Kind::framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::vertexShader:
        case Kind::fragmentShader: glDeleteShader(name_); break;
        case Kind::program: glDeleteProgram(name_); break;
    }
}

}  // namespace engine
