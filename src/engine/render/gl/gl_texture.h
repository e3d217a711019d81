#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl_handle.h"

namespace paxhaven {

/// The smaller levels of a picture's mipmaps, each half as large on each side as the one before (rounded down, at
/// least one) down to a single pixel, in tightly packed rows.
using MipmapLevels = std::vector<std::vector<std::uint8_t>>;

/// The mipmaps that GlTexture::Upload makes of a picture of four-byte pixels, with no context: a worker can make them
/// with the picture's decoding.
MipmapLevels MipmapsOf(Vector2Int size, const std::uint8_t* pixels);

struct GlSampling {
    bool smooth = true;
    bool mipmaps = false;
    bool repeat = false;
};

/// A picture on the GPU. The first row uploaded is at v = 0.
class GlTexture {
public:
    /// Red has one byte to a pixel, for glyphs.
    enum class Format { Rgba, Red, DepthStencil };

    /// False before the first upload, and once the context has been replaced.
    bool IsUploaded() const { return _handle.Exists(); }
    /// `pixels` are tightly packed rows, or null to leave the content undefined. Of four-byte pixels with mipmaps,
    /// `mipmaps` are the levels that MipmapsOf made of them, or null to make them here.
    void Upload(Vector2Int size, Format format, const void* pixels, GlSampling sampling = {},
                const MipmapLevels* mipmaps = nullptr);
    /// Replaces a rectangle of the largest mipmap.
    void Update(Vector2Int corner, Vector2Int size, const void* pixels);
    void Bind(int unit);
    unsigned Name() { return _handle.Name(); }

private:
    GlHandle _handle{GlHandle::Kind::Texture};
    Format _format = Format::Rgba;
};

}  // namespace paxhaven
