#pragma once

#include <cstdint>
#include <utility>

namespace paxhaven {

/// Owns the name of one OpenGL object. It may be made and destroyed with no context; the object is made on first
/// use, and again if the context has been replaced since.
class GlHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlHandle(Kind kind) : _kind(kind) {}
    ~GlHandle() { Release(); }
    GlHandle(GlHandle&& other) noexcept
        : _kind(other._kind), _name(std::exchange(other._name, 0)), _context(other._context) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        std::swap(_context, other._context);
        return *this;
    }

    /// Whether the object exists in the present context.
    bool Exists() const;
    /// Needs a context.
    unsigned Name();
    void Release();

private:
    Kind _kind;
    unsigned _name = 0;
    std::uint32_t _context = 0;
};

}  // namespace paxhaven
