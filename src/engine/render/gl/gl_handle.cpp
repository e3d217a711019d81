/*
 * Makes an OpenGL name when it is first asked for, and remembers the id of the context that made
 * it. A name counts only while that id is the present one. After a change of context, Name
 * therefore makes a new object, and Release just forgets the old number, which may by then belong
 * to something else.
 */
#include "engine/render/gl/gl_handle.h"

#include <GLES3/gl3.h>

#include "engine/render/window.h"

namespace paxhaven {

bool GlHandle::Exists() const {
    return _name != 0 && _context == Window::ContextId();
}

unsigned GlHandle::Name() {
    if (Exists()) return _name;
    _context = Window::ContextId();
    if (_context == 0) throw GraphicsError("Drawing needs a window or an offscreen context.");
    switch (_kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void GlHandle::Release() {
    // Once Name has thrown, _context is 0, which equals the id of no context, so Exists alone
    // could let a delete through with nothing current.
    if (_context != 0 && Exists()) {
        switch (_kind) {
            case Kind::Buffer: glDeleteBuffers(1, &_name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
            case Kind::Texture: glDeleteTextures(1, &_name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
            case Kind::Program: glDeleteProgram(_name); break;
        }
    }
    _name = 0;
}

}  // namespace paxhaven
