#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class BuildableConfiguration;
class Collider;
class MeshRenderer;
class NavMeshObstacle;

/// Makes passengers walk round a construction site, for as long as it exists.
class DynamicNavMeshObstacle final : public Component {
    REFLECTED(DynamicNavMeshObstacle, Component);

public:
    void Initialize(const BuildableConfiguration& configuration);

private:
    void OnDestroy() override { Destroy(_navMeshObstacle); }

    Ref<NavMeshObstacle> _navMeshObstacle;
};

/// A piece of barrier that gives way while an equipment stands in the trigger on its object.
class BuilderGhostWall final : public Component {
    REFLECTED(BuilderGhostWall, Component);

    void OnCreate() override;
    void CheckIfStillColliding(const Ref<Collider>& other);
    void Show(bool show) const;

    Ref<MeshRenderer> ghostWallMeshRenderer;
    Ref<NavMeshObstacle> ghostWallObstacle;
    Ref<Collider> _currentCollidingEquipment;
};

}  // namespace paxhaven
