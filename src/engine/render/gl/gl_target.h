#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_texture.h"

namespace paxhaven {

/// Whole pixels: the lowest x and y, the width and the height.
using PixelRect = std::array<int, 4>;

/// A surface of `size` pixels but for the whole pixels that lie inside `hole`, in at most four rectangles.
std::vector<PixelRect> AroundHole(Vector2Int size, std::optional<Rect> hole);

/// A surface to draw on instead of the window, with colour, depth and stencil, or with colour alone.
class GlTarget {
public:
    enum class Channel { Color, Depth };

    GlTarget() = default;
    /// Colour alone, for a picture that is drawn with no depth test: a surface of depth would be memory that the
    /// driver makes and clears for nothing.
    struct ColorOnly {};
    explicit GlTarget(ColorOnly /*only*/) : _hasDepth(false) {}

    /// Makes it the surface that is drawn on, and covers it with the viewport. The content is lost when the size or
    /// the number of samples changes.
    void Bind(Vector2Int size, int samples = 1);
    void Rebind() { Bind(_size, _samples); }
    Vector2Int Size() const { return _size; }
    /// Replaces the pixels of a single-sampled target of the same size with this one's, smoothed, but for those in
    /// `hole`.
    void ResolveInto(GlTarget& other, Channel channel = Channel::Color, std::optional<Rect> hole = {});

    /// Of a single-sampled target.
    GlTexture& Picture() { return _picture; }
    /// Of a single-sampled target with depth.
    void BindDepth(int textureUnit) { _depth.Bind(textureUnit); }
    /// Of a single-sampled target. What was drawn is taken to have premultiplied alpha.
    Bitmap Read();

private:
    void Allocate();

    GlHandle _framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle _colorSamples{GlHandle::Kind::Renderbuffer};
    GlHandle _depthSamples{GlHandle::Kind::Renderbuffer};
    GlTexture _picture;
    GlTexture _depth;
    Vector2Int _size;
    int _samples = 0;
    bool _hasDepth = true;
};

}  // namespace paxhaven
