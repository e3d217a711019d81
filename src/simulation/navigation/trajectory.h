#pragma once

#include "engine/core/ptr.h"
#include "engine/scene/component.h"
#include "foundation/helpers/geometry/quad_tree.h"
#include "simulation/navigation/lasting_place.h"

namespace paxhaven {

class BezierSpline;
class MovementSpline;

/// A point through which aircraft enter or leave a chunk. Two chunks join where the rectangle of an exit overlaps that
/// of an entry.
class ApronConnector final : public IQuadTreeItem {
public:
    ApronConnector(Transform& transform, Rect connectingBounds)
        : _place(transform), _connectingBounds(connectingBounds) {}

    Vector3 Position() const { return _place.Position(); }
    Rect ComputeWorldBounds() const override;
    std::string ToString() const;

private:
    LastingPlace _place;
    Rect _connectingBounds;
};

class ApronConnectorHolder final : public Component {
    REFLECTED(ApronConnectorHolder, Component);

public:
    const Ptr<ApronConnector>& Connector() const;

private:
    Rect _connectingBounds{-1, -1, 2, 2};
    mutable Ptr<ApronConnector> _connector;
};

/// What path following needs of a Trajectory. It outlives the component.
struct TrajectoryShape {
    float GetLength() const;
    /// Empty for a connector that is neither of its ends.
    Ptr<ApronConnector> GetOtherExtremity(const Ptr<ApronConnector>& connector) const;
    /// In either order.
    bool HasConnectors(const Ptr<ApronConnector>& a, const Ptr<ApronConnector>& b) const;

    Ptr<ApronConnector> ConnectorA, ConnectorB;
    /// Empty for a straight one.
    Ptr<MovementSpline> Spline;
    bool TwoWays = false;
};

/// The way that an aircraft takes inside one chunk, from a connector to another.
class Trajectory final : public Component {
    REFLECTED(Trajectory, Component);

public:
    /// For a trajectory that code lays out. The curve may be empty.
    void Set(Ref<ApronConnectorHolder> from, Ref<BezierSpline> curve, Ref<ApronConnectorHolder> to, bool twoWays);
    Ptr<TrajectoryShape> MakeShape() const;

private:
    Ref<ApronConnectorHolder> _from;
    Ref<BezierSpline> _curve;
    Ref<ApronConnectorHolder> _to;
    bool _twoWays = false;
};

}  // namespace paxhaven
