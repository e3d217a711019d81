#pragma once

#include "engine/art/recipe/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace paxhaven {

struct PictureOptions {
    Vector2Int size{512, 512};
    /// Where the camera stands: degrees around the model from its front towards its right, and above the ground.
    Vector2 view{40, 28};
    /// At 1 the model just fits.
    float zoom = 1;
    bool night = false;
};

/// The view that has all the points in the picture.
View ViewOf(std::span<const Vector3> points, const PictureOptions& options);
Lighting PictureLighting(const PictureOptions& options);

/// Renders a model on a transparent background, in the game's light. Opens an offscreen context if need be.
Bitmap TakePicture(const Geometry& model, const PictureOptions& options);

}  // namespace paxhaven
