#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Makes the solid colliders of its object and of its active descendants walkable while it is enabled. Their tops are
/// floors and their sides are walls. Surfaces that touch are joined.
class NavMeshSurface final : public Behaviour {
    REFLECTED(NavMeshSurface, Behaviour);

public:
    /// Takes the colliders as they are now. Call it after changing or moving one.
    void Rebuild();

private:
    void OnEnable() override { Rebuild(); }
    void OnDisable() override;

    LayerMask _layers = LayerMask::All();
    std::uint32_t _ground = 0;
};

}  // namespace paxhaven
