#pragma once

#include "engine/ui/graphics/ui_mesh.h"

// The ways in which an image spreads a picture over a rectangle.

namespace paxhaven {

/// A picture laid over a rectangle.
struct ImagePatch {
    Rect rect;
    Rect uv{0, 0, 1, 1};
    /// Colour, paint and shape.
    UiVertex look;
    Vector2 shapeCenter;

    /// The part of the patch between these fractions of its width and height.
    ImagePatch Part(Vector2 from, Vector2 to) const;
    /// With more room on each side, for an edge that is smoothed or blurred.
    ImagePatch Grown(float margin) const;
};

/// Where a picture is cut in nine. Borders are left, bottom, right, top.
struct ImageSlices {
    /// In the units of the interface, like `border`.
    Vector2 pictureSize;
    Vector4 border;
    bool fillCenter = true;
    /// Repeats the edges and the centre instead of stretching them.
    bool tiled = false;
};

void AddPatch(UiMesh& mesh, const ImagePatch& patch);
/// Borders shrink together when the rectangle is too small for them.
void AddSlicedPatch(UiMesh& mesh, const ImagePatch& patch, const ImageSlices& slices);
/// A slice of pie around `center`, given in fractions of the patch. Degrees run counter-clockwise from the right.
void AddPatchSector(UiMesh& mesh, const ImagePatch& patch, Vector2 center, float fromDegrees, float sweepDegrees);

/// The largest rectangle of these proportions inside `rect`, in its middle.
Rect FitInside(const Rect& rect, Vector2 proportions);

}  // namespace paxhaven
