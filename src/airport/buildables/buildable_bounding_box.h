#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

/// The footprint of the buildable above it, as its configuration gives it. It also sizes its object's BoxCollider.
class BuildableBoundingBox final : public Component {
    REFLECTED(BuildableBoundingBox, Component);

public:
    /// Low X and Z, high X, high Z, both high.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    void OnCreate() override;
    Vector2 Size() const;

    /// Added to the width and the depth. A little less than none keeps the corners off the edges of a floor.
    Vector2 _padding{0};
};

}  // namespace paxhaven
