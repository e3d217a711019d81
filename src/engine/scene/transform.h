#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace paxhaven {

/// Where a scene object is. The hierarchy itself belongs to SceneObject.
class Transform : public Component {
    REFLECTED(Transform, Component);

public:
    virtual Vector3 LocalPosition() const { return _position; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The product of the scales down to here: exact unless a scaled ancestor has a turned child.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vector3 target, Vector3 up = kUp);
    /// About its own axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_rotation * FromEuler(eulerDegrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(Rotation()) * world; }
    /// Differs from its last value whenever LocalToWorld may have changed.
    std::uint32_t Version() const;

    /// Null at the top of a scene.
    Transform* Parent() const;

protected:
    /// Call it when the local position, rotation or scale has changed.
    void MarkChanged();
    /// The object got another parent or this transform was put on it. Unlike OnParentChanged, it runs asleep too.
    virtual void OnPlaced() {}

    Vector3 _position;

private:
    friend class SceneObject;

    Quaternion _rotation{1, 0, 0, 0};
    Vector3 _scale{1};
    mutable Matrix4 _localToWorld{1};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable std::uint32_t _version = 0;
    mutable bool _changed = true;
};

}  // namespace paxhaven
