/*
 * Holds a local spline and a world copy of it, which is rebuilt on demand when the transform's
 * version has changed.
 */
#include "engine/animation/spline_container.h"

#include "engine/scene/transform.h"

namespace paxhaven {

REFLECT(SplineContainer, _spline);

void SplineContainer::SetLocalSpline(Spline spline) {
    _spline = std::move(spline);
    // The transform's version does not change here, so the world copy must be marked stale by
    // hand.
    _placedVersion.reset();
}

const Spline& SplineContainer::WorldSpline() const {
    const std::uint32_t version = GetTransform().Version();
    if (std::exchange(_placedVersion, version) != version)
        _worldSpline = _spline.Transformed(GetTransform().LocalToWorld());
    return _worldSpline;
}

void SplineContainer::CheckContent(ContentCheck& check) const {
    check.Require(_spline.Knots().size() >= 2, "a spline needs two knots");
}

}  // namespace paxhaven
