#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace paxhaven {

/// Draws a band through its points. Its u runs from 0 at the first point to 1 at the last.
class LineRenderer final : public Renderer {
    REFLECTED(LineRenderer, Renderer);

public:
    /// In the object's own space, unless it is set to the world's.
    std::vector<Vector3>& Points() { return _points; }
    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    /// In world units, whatever the object's scale.
    void SetWidth(float width) { _width = width; }

    Bounds GetBounds() const override;

private:
    void Submit(DrawList& list, const View& view) override;
    Vector3 WorldPoint(std::size_t index) const;

    std::vector<Vector3> _points;
    float _width = 0.3F;
    bool _worldSpace = false;
    /// Lies level, like paint on the ground, instead of turning to the camera.
    bool _level = false;
};

}  // namespace paxhaven
