#pragma once

#include "engine/animation/spline.h"
#include "engine/scene/component.h"

namespace paxhaven {

/// A spline placed in the world by its object. It need not be woken, so a configuration can point at a prefab's.
class SplineContainer final : public Component {
    REFLECTED(SplineContainer, Component);

public:
    const Spline& LocalSpline() const { return _spline; }
    void SetLocalSpline(Spline spline);
    /// Valid until the object moves or the spline is replaced.
    const Spline& WorldSpline() const;

    /// These are in the world, by normalised length.
    float Length() const { return WorldSpline().Length(); }
    Vector3 EvaluatePosition(float t) const { return WorldSpline().EvaluatePosition(t); }
    Vector3 EvaluateTangent(float t) const { return WorldSpline().EvaluateTangent(t); }
    Vector3 EvaluateUpVector(float t) const { return WorldSpline().EvaluateUpVector(t); }

    void CheckContent(ContentCheck& check) const override;

private:
    Spline _spline;
    mutable Spline _worldSpline;
    mutable std::optional<std::uint32_t> _placedVersion;
};

}  // namespace paxhaven
