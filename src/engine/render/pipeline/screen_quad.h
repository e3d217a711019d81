#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl_geometry.h"
#include "engine/render/gl/gl_target.h"

namespace paxhaven {

/// A square from (-1, -1) to (1, 1), with its corner at location 0. Uploaded on first use.
class ScreenQuad {
public:
    GlGeometry* operator->() {
        if (!_geometry.IsUploaded()) {
            const Vector2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
            const GlAttribute layout[] = {{0, 2, GlAttribute::Type::Float, 0}};
            _geometry.Upload<Vector2>(corners, indices, layout);
        }
        return &_geometry;
    }

    /// Covers the surface that is bound, of `size` pixels, but for the whole pixels in `hole`. Leaves the scissor off.
    void DrawAround(Vector2Int size, std::optional<Rect> hole);

private:
    GlGeometry _geometry;
};

}  // namespace paxhaven
