#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl_handle.h"

namespace paxhaven {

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
    /// `pixels` are tightly packed rows, or null to leave the content undefined.
    void Upload(Vector2Int size, Format format, const void* pixels, GlSampling sampling = {});
    /// Replaces a rectangle of the largest mipmap.
    void Update(Vector2Int corner, Vector2Int size, const void* pixels);
    void Bind(int unit);
    unsigned Name() { return _handle.Name(); }

private:
    GlHandle _handle{GlHandle::Kind::Texture};
    Format _format = Format::Rgba;
};

}  // namespace paxhaven
