/*
 * Frames a model to fill a picture, lights it and renders it. TakePicture gathers the corners of
 * the model's faces, has ViewOf place a camera that takes them all in, and hands Graphics::Capture
 * the meshes, that view and the light from PictureLighting. Camera and sun both turn with
 * options.view.x, so the light comes from the same side of the picture at every angle.
 */
#include "engine/art/bake/model_picture.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/scene_painter.h"

namespace paxhaven {
namespace {

constexpr float kFieldOfView = 18;
/// How much of the picture the model takes, which leaves room for its smoothed edge.
constexpr float kFill = 0.94F;

}  // namespace

View ViewOf(std::span<const Vector3> points, const PictureOptions& options) {
    View view{.rotation = FromEuler({options.view.y, 180 + options.view.x, 0}),
              .fieldOfView = kFieldOfView,
              .aspect = static_cast<float>(options.size.x) / static_cast<float>(options.size.y)};
    // Without points the limits below would keep their extreme starting values.
    if (points.empty()) return view;

    // Each side of the view is pushed in until it touches a point; the camera stands where opposite sides meet.
    const Vector2 slope = Vector2(view.aspect, 1) * std::tan(glm::radians(kFieldOfView / 2)) * kFill * options.zoom;
    const Quaternion toCamera = glm::inverse(view.rotation);
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3& point : points) {
        const Vector3 p = toCamera * point;
        // Points at x -1 and 1, both at z 0, with a slope of 0.149 give low -1 and high 1, so the
        // eye's z is -2 / 0.298, about 6.7 in front of them.
        low = glm::min(low, Vector3(Vector2(p) + slope * p.z, p.z));
        high = glm::max(high, Vector3(Vector2(p) - slope * p.z, p.z));
    }
    // The smaller depth is further back, so the tighter of width and height decides.
    const Vector2 depths = Vector2(low - high) / (2.0F * slope);
    const Vector3 eye(Vector2(low + high) / 2.0F, std::min(depths.x, depths.y));
    view.position = view.rotation * eye;
    // A high zoom can bring the eye up to the model or into it, hence the least distance of 0.01.
    view.nearClip = std::max((low.z - eye.z) * 0.5F, 0.01F);
    view.farClip = (high.z - eye.z) * 1.5F + 1;
    return view;
}

Lighting PictureLighting(const PictureOptions& options) {
    Lighting lighting;
    // From over the viewer's shoulder, whichever side is shown.
    lighting.sun.direction = FromEuler({48, 180 + options.view.x - 38, 0}) * kForward;
    if (options.night) {
        lighting.sun.color = {0.5F, 0.6F, 0.9F, 1};
        lighting.sun.intensity = 0.5F;
        lighting.atmosphere.ambient = {0.24F, 0.29F, 0.46F, 1};
    }
    return lighting;
}

Bitmap TakePicture(const Geometry& model, const PictureOptions& options) {
    std::vector<Vector3> corners;
    for (const Geometry::Face& face : model.faces)
        corners.insert(corners.end(), face.corners.begin(), face.corners.end());

    Mesh solid(model.ToMesh(false)), glass(model.ToMesh(true));
    Material opaque, transparent;
    transparent.SetBlend(Blend::Alpha);
    ShaderValues values;
    if (options.night) values.SetFloat("_Emission", 1);

    DrawList list;
    if (!solid.Data().IsEmpty()) list.Add(solid, opaque, values, Matrix4(1), true);
    if (!glass.Data().IsEmpty()) list.Add(glass, transparent, values, Matrix4(1), false);
    return Graphics::Capture(list,
                             {.view = ViewOf(corners, options), .size = options.size, .background = Color::Clear()},
                             PictureLighting(options));
}

}  // namespace paxhaven
