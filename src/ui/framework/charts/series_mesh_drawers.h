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
    /// Each bar stands on the sum of the base points that have its x.
    void SetBars(float thickness, std::vector<Vector2> basePoints);

private:
    void OnPopulateMesh(UiMesh& mesh) override;

    float _thickness = 0;
    std::vector<Vector2> _basePoints;
};

class SeriesAreaMeshDrawer final : public SeriesMeshDrawer {
    REFLECTED(SeriesAreaMeshDrawer, SeriesMeshDrawer);

    void OnPopulateMesh(UiMesh& mesh) override;
};

}  // namespace paxhaven
