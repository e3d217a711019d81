/*
 * Draws into an offscreen framebuffer, then copies or reads the result. Bind allocates storage
 * only when the size, the sample count or the context has changed: renderbuffers for several
 * samples, textures for one. ResolveInto copies colour or depth into another target, and may leave
 * out a rectangle, which AroundHole cuts from the copy. Read brings the colours back as a Bitmap.
 */
#include "engine/render/gl/gl_target.h"

#include <GLES3/gl3.h>

#include "engine/render/window.h"

namespace paxhaven {

std::vector<PixelRect> AroundHole(Vector2Int size, std::optional<Rect> hole) {
    // One part for the whole surface, as also below when the hole has no whole pixel within it.
    if (!hole) return {{0, 0, size.x, size.y}};
    const auto clamped = [](float value, int most) { return std::clamp(static_cast<int>(value), 0, most); };
    const int left = clamped(std::ceil(hole->x), size.x), right = clamped(std::floor(hole->Max().x), size.x);
    const int bottom = clamped(std::ceil(hole->y), size.y), top = clamped(std::floor(hole->Max().y), size.y);
    if (left >= right || bottom >= top) return {{0, 0, size.x, size.y}};
    std::vector<PixelRect> parts;
    // The strips below and above take the full width and the sides only the height of the hole, so
    // no pixel comes twice. In 100x80 with a hole from (20, 30) to (60, 50), they are 100x30,
    // 100x30, 20x20 and 40x20.
    for (const PixelRect part :
         {PixelRect{0, 0, size.x, bottom}, PixelRect{0, top, size.x, size.y - top},
          PixelRect{0, bottom, left, top - bottom}, PixelRect{right, bottom, size.x - right, top - bottom}})
        if (part[2] > 0 && part[3] > 0) parts.push_back(part);
    return parts;
}

void GlTarget::Bind(Vector2Int size, int samples) {
    // Asked before Name is called, which would make the framebuffer and so let a new, empty one
    // pass as fitting.
    const bool fits = _framebuffer.Exists() && size == _size && samples == _samples;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
    _size = size;
    _samples = samples;
    if (!fits) Allocate();
}

void GlTarget::Allocate() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // _samples keeps the number asked for, so that Bind still finds a match when GL grants fewer:
    // 8 asked with 4 at most gives 4 here. A 0 stands for plain textures.
    const int samples = _samples > 1 ? std::min(_samples, most) : 0;
    const auto attach = [&](GlHandle& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };

    if (samples > 0) {
        if (_hasDepth) attach(_depthSamples, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        attach(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        if (_hasDepth) {
            // Depth textures cannot be filtered linearly in OpenGL ES 3. The null data reserves
            // storage without filling it.
            _depth.Upload(_size, GlTexture::Format::DepthStencil, nullptr, {.smooth = false});
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depth.Name(), 0);
        }
        _picture.Upload(_size, GlTexture::Format::Rgba, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without this, the next Bind would take the incomplete framebuffer for one that fits, as
        // the size and samples are already stored.
        _framebuffer.Release();
        throw GraphicsError(fmt::format("Cannot draw a picture of {}x{} pixels.", _size.x, _size.y));
    }
}

void GlTarget::ResolveInto(GlTarget& other, Channel channel, std::optional<Rect> hole) {
    other.Bind(_size);
    // Comes after Bind, which sets both the reading and the drawing side to the other target. That
    // one stays bound for drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    // Source and destination rectangles are equal, as OpenGL ES requires when samples are
    // resolved.
    for (const auto [x, y, width, height] : AroundHole(_size, hole))
        glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height,
                          channel == Channel::Color ? GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// GL does not read pixels from a framebuffer with several samples, so such a target has to be
// resolved into another first.
Bitmap GlTarget::Read() {
    Bitmap bitmap(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // GL delivers the bottom row first.
    bitmap.FlipVertically();
    for (Color32& pixel : bitmap.Pixels()) {
        // What follows undoes the premultiplied alpha: a red of 51 at alpha 204 becomes 64. An
        // alpha of 0 would divide by zero, and 255 would change nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color color = pixel.ToColor();
        pixel = Color32::From((color * (1 / color.a)).WithAlpha(color.a));
    }
    return bitmap;
}

}  // namespace paxhaven
