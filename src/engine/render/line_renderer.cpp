/*
 * Draws a line as one stretched quad for each pair of neighbouring points, all in one group, with
 * the texture spread over the whole length.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"

namespace paxhaven {

REFLECT(LineRenderer, _points, _width, _worldSpace, _level);

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return _worldSpace ? _points[index] : MultiplyPoint(GetTransform().LocalToWorld(), _points[index]);
}

Bounds LineRenderer::GetBounds() const {
    if (_points.empty()) return {GetTransform().Position(), {}};
    Bounds bounds{WorldPoint(0), {}};
    for (std::size_t i = 1; i < _points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // The band may turn any way to face the camera, so the box grows by half the width on every
    // axis.
    bounds.extents += _width / 2;
    return bounds;
}

void LineRenderer::Submit(DrawList& list, const View& view) {
    float length = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) length += glm::distance(WorldPoint(i - 1), WorldPoint(i));
    // Also stops an empty line or a single point, whose length is 0, before size() - 1 below could
    // wrap round.
    if (!(length > 0)) return;

    const auto segments =
        list.AddGroup(*Mesh::Quad(), MaterialOr("engine/materials/overlay"), Values(), GetBounds(), _points.size() - 1);
    float covered = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Vector3 along = WorldPoint(i + 1) - WorldPoint(i);
        const Vector3 middle = WorldPoint(i) + along / 2.0F;
        const Vector3 away = _level ? -kUp : Normalized(middle - view.position);
        const Vector3 across = Normalized(glm::cross(away, along)) * _width;
        segments[i].SetMatrix(glm::mat4x3(along, across, away, middle));

        const float share = glm::length(along) / length;
        Vector4& uv = segments[i].tilingOffset;
        // With segments of 3 and 1, a tiling of 1 and no offset, the second has a share of 0.25
        // after 0.75 covered, so its u runs from 0.75 to 1.
        uv = {uv.x * share, uv.y, uv.z + uv.x * covered, uv.w};
        covered += share;
    }
}

}  // namespace paxhaven
