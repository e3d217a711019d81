#pragma once

#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

class ChartStyleData;

/// Draws a whole series. Its points are measured from its bottom left corner.
class SeriesMeshDrawer : public Graphic {
    REFLECTED(SeriesMeshDrawer, Graphic);

public:
    void Init(const Ref<ChartStyleData>& style, std::vector<Vector2> points);

protected:
    SeriesMeshDrawer() : Graphic(false) {}

    Ref<ChartStyleData> _style;
    std::vector<Vector2> _points;
};

class SeriesLineMeshDrawer final : public SeriesMeshDrawer {
    REFLECTED(SeriesLineMeshDrawer, SeriesMeshDrawer);

    void OnPopulateMesh(UiMesh& mesh) override;
};

class SeriesBarMeshDrawer final : public SeriesMeshDrawer {
    REFLECTED(SeriesBarMeshDrawer, SeriesMeshDrawer);

public:
    /// Each bar stands on the base points that have its x. `zeroLine` is where the value 0 lies: a point counts its
    /// height from there, so that a stack is as high as its sum also when the chart does not start at 0.
    void SetBars(float thickness, std::vector<Vector2> basePoints, float zeroLine);

private:
    void OnPopulateMesh(UiMesh& mesh) override;

    float _thickness = 0;
    std::vector<Vector2> _basePoints;
    float _zeroLine = 0;
};

class SeriesAreaMeshDrawer final : public SeriesMeshDrawer {
    REFLECTED(SeriesAreaMeshDrawer, SeriesMeshDrawer);

    void OnPopulateMesh(UiMesh& mesh) override;
};

}  // namespace paxhaven
