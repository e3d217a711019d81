#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// A box that cuts a hole into the navigation mesh while it is enabled and carving.
class NavMeshObstacle final : public Behaviour {
    REFLECTED(NavMeshObstacle, Behaviour);

public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    bool Carving() const { return _carving; }
    void SetCarving(bool carving);
    /// While it is on, a moving obstacle leaves no hole until it has stood for half a second.
    void SetCarveOnlyStationary(bool only) { _carveOnlyStationary = only; }

    /// Brings every hole to where its obstacle is. It runs each frame and before each query.
    static void FollowMoves();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Carve();
    void Fill();

    Vector3 _center;
    Vector3 _size{1};
    bool _carving = true;
    bool _carveOnlyStationary = true;

    std::uint32_t _hole = 0;
    std::uint32_t _seenVersion = 0;
    Matrix4 _seenPlace{1};
    std::int64_t _enabledFrame = 0;
    std::optional<double> _movedAt;
};

}  // namespace paxhaven
