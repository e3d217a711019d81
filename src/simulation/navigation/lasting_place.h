#pragma once

#include "engine/scene/transform.h"

namespace paxhaven {

/// Follows a transform, and stays where that last was once it is destroyed: the apron is rebuilt while aircraft still
/// taxi on the old one.
class LastingPlace {
public:
    explicit LastingPlace(Transform& transform) : _transform(&transform), _matrix(transform.LocalToWorld()) {}

    const Matrix4& LocalToWorld() const {
        if (_transform) _matrix = _transform->LocalToWorld();
        return _matrix;
    }
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    const Ref<Transform>& GetTransform() const { return _transform; }

private:
    Ref<Transform> _transform;
    mutable Matrix4 _matrix;
};

}  // namespace paxhaven
