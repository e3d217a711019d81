#include "ui/framework/charts/graph_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "foundation/helpers/numbers/numbers.h"

namespace paxhaven::GraphUtils {

AxisRange GetGraphYAxisRange(std::int64_t minNegativeValue, std::int64_t maxPositiveValue, int minTickCount,
                             int maxTickCount) {
    if (minNegativeValue == 0 && maxPositiveValue == 0) return GetGraphYAxisRange(-1, 1, minTickCount, maxTickCount);

    const auto low = static_cast<double>(minNegativeValue), high = static_cast<double>(maxPositiveValue);
    const double scale = std::pow(10.0, std::max(ScientificNotation(low).Exponent, ScientificNotation(high).Exponent));
    double stepsPerScale = 1;
    const auto steps = [&](double value) { return std::max(CeilToInt(stepsPerScale * std::abs(value) / scale), 1); };
    while (steps(low) + steps(high) < minTickCount) stepsPerScale *= 2;
    // Each side keeps one step, so there are never fewer than two.
    while (steps(low) + steps(high) > std::max(maxTickCount, 2)) stepsPerScale /= 2;

    const auto bound = [&](double value) {
        return ToInt64(scale * (value < 0 ? -1 : 1) * steps(value) / stepsPerScale);
    };
    return {bound(low), bound(high), steps(low) + steps(high) + 1};
}

void DestroyChildren(const SceneObject& parent) {
    for (SceneObject* child : std::vector(parent.Children())) {
        child->SetActive(false);
        Destroy(child);
    }
}

void JoinVertexPairs(UiMesh& mesh, int first) {
    mesh.AddTriangle(first, first + 1, first + 3);
    mesh.AddTriangle(first + 3, first + 2, first);
}

void AddBox(UiMesh& mesh, Vector2 min, Vector2 max, Color color) {
    const int first = mesh.VertexCount();
    for (const Vector2& corner : {min, Vector2(max.x, min.y), Vector2(min.x, max.y), max})
        mesh.AddVertex(corner, color);
    JoinVertexPairs(mesh, first);
}

}  // namespace paxhaven::GraphUtils
