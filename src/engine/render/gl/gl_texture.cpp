#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>

namespace paxhaven {
namespace {

struct Storage {
    GLint internal;
    GLenum channels;
    GLenum type;
};

Storage StorageOf(GlTexture::Format format) {
    if (format == GlTexture::Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == GlTexture::Format::Rgba) return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
}

}  // namespace

void GlTexture::Upload(Vector2Int size, Format format, const void* pixels, GlSampling sampling) {
    _format = format;
    const Storage storage = StorageOf(format);
    glBindTexture(GL_TEXTURE_2D, Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.internal, size.x, size.y, 0, storage.channels, storage.type, pixels);

    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Update(Vector2Int corner, Vector2Int size, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Storage storage = StorageOf(_format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, storage.channels, storage.type, pixels);
}

void GlTexture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name());
}

}  // namespace paxhaven
