#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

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

/// The next mipmap of four-byte pixels, half as large on each side (rounded down, at least one): each pixel the mean
/// of the two by two it covers, or of those of them that lie inside an odd side's last row or column.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* pixels, Vector2Int size, Vector2Int half) {
    constexpr int kChannels = 4;
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half.x) * half.y * kChannels);
    std::uint8_t* out = smaller.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* top = pixels + static_cast<std::size_t>(std::min(2 * y, size.y - 1)) * size.x * kChannels;
        const std::uint8_t* bottom =
            pixels + static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * size.x * kChannels;
        for (int x = 0; x < half.x; ++x) {
            const int left = std::min(2 * x, size.x - 1) * kChannels;
            const int right = std::min(2 * x + 1, size.x - 1) * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                const int sum = top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// Made here rather than asked of the driver: a renderer that draws on the processor makes mipmaps by drawing, and
/// compiles a program of its own to do it the first time, which every start paid for on its first frame.
void UploadMipmaps(Vector2Int size, const void* pixels) {
    std::vector<std::uint8_t> level;
    const auto* above = static_cast<const std::uint8_t*>(pixels);
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        const Vector2Int half = glm::max(size / 2, 1);
        level = HalfSize(above, size, half);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, half.x, half.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        above = level.data();
        size = half;
    }
}

/// The levels that MipmapsOf made of a picture of `size`.
void UploadMipmaps(Vector2Int size, const MipmapLevels& levels) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index + 1), GL_RGBA8, size.x, size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, levels[index].data());
    }
}

}  // namespace

MipmapLevels MipmapsOf(Vector2Int size, const std::uint8_t* pixels) {
    MipmapLevels levels;
    for (const std::uint8_t* above = pixels; size.x > 1 || size.y > 1; above = levels.back().data()) {
        const Vector2Int half = glm::max(size / 2, 1);
        levels.push_back(HalfSize(above, size, half));
        size = half;
    }
    return levels;
}

void GlTexture::Upload(Vector2Int size, Format format, const void* pixels, GlSampling sampling,
                       const MipmapLevels* mipmaps) {
    _format = format;
    const Storage storage = StorageOf(format);
    glBindTexture(GL_TEXTURE_2D, Name());
    // The sampling comes first: a driver may make room for the largest picture's every mipmap when the texture's
    // filter reads mipmaps, as a new texture's does, and a software renderer clears that room too.
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.internal, size.x, size.y, 0, storage.channels, storage.type, pixels);
    if (!sampling.mipmaps) return;
    if (format == Format::Rgba && pixels && mipmaps) return UploadMipmaps(size, *mipmaps);
    if (format == Format::Rgba && pixels) return UploadMipmaps(size, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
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
