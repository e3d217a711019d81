/*
 * Turns trajectory components of the scene into plain shapes for path following. A holder makes
 * its connector on demand, and MakeShape joins two such connectors with an optional curve. Ends
 * are told apart by pointer, so the shapes rely on each holder giving the same connector every
 * time.
 */
#include "simulation/navigation/trajectory.h"

#include "engine/reflect/reflect.h"
#include "foundation/helpers/geometry/rect_utils.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/navigation/bezier_spline.h"

namespace paxhaven {

REFLECT(ApronConnectorHolder, _connectingBounds);
REFLECT(Trajectory, _from, OPTIONAL(_curve), _to, _twoWays);

Rect ApronConnector::ComputeWorldBounds() const {
    return RectUtils::ToWorldRect(_connectingBounds, *_place.GetTransform());
}

std::string ApronConnector::ToString() const {
    return fmt::format("apronConnector {}", Position());
}

const Ptr<ApronConnector>& ApronConnectorHolder::Connector() const {
    // Made at the first call and then kept, so later changes to the holder's bounds do not reach
    // it.
    if (!_connector) _connector = Make<ApronConnector>(GetTransform(), _connectingBounds);
    return _connector;
}

float TrajectoryShape::GetLength() const {
    const Vector3 a = ConnectorA->Position(), b = ConnectorB->Position();
    if (!Spline) return glm::distance(a, b);
    // The curve need not touch the connectors: gaps of 2 and 3 around a curve of 10 give 15.
    return glm::distance(a, Spline->GetPoint(0)) + Spline->TotalLength() + glm::distance(Spline->GetPoint(1), b);
}

Ptr<ApronConnector> TrajectoryShape::GetOtherExtremity(const Ptr<ApronConnector>& connector) const {
    if (connector == ConnectorA) return ConnectorB;
    return connector == ConnectorB ? ConnectorA : nullptr;
}

bool TrajectoryShape::HasConnectors(const Ptr<ApronConnector>& a, const Ptr<ApronConnector>& b) const {
    return (a == ConnectorA && b == ConnectorB) || (a == ConnectorB && b == ConnectorA);
}

void Trajectory::Set(Ref<ApronConnectorHolder> from, Ref<BezierSpline> curve, Ref<ApronConnectorHolder> to,
                     bool twoWays) {
    _from = std::move(from);
    _curve = std::move(curve);
    _to = std::move(to);
    _twoWays = twoWays;
}

Ptr<TrajectoryShape> Trajectory::MakeShape() const {
    // Both holders must be set, while an empty curve gives a straight shape.
    return Make<TrajectoryShape>(_from->Connector(), _to->Connector(), _curve ? Make<MovementSpline>(*_curve) : nullptr,
                                 _twoWays);
}

}  // namespace paxhaven
