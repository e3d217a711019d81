#pragma once

#include "engine/core/math.h"

namespace paxhaven {

/// The switches that a draw depends on. Applying them also turns scissor and stencil off.
struct GlState {
    /// For premultiplied alpha, so a shader adds light by writing an alpha of 0.
    bool blend = false;
    bool depthTest = false;
    bool depthWrite = false;
    bool cullBackFaces = false;
    /// The triangles are mirrored, so their fronts run anticlockwise.
    bool mirrored = false;
    /// Pushes the depth away from the viewer, or pulls it closer if negative.
    float depthOffset = 0;

    void Apply() const;
};

/// Clears the colour, depth and stencil of the surface that is bound.
void GlClear(const Color& color);

/// Gives the whole pixels inside `hole` the nearest depth there is, so that nothing drawn after lands there. Depth
/// writing must be on.
void GlFillDepth(const Rect& hole);

}  // namespace paxhaven
