/*
 * Keeps a position, rotation and scale relative to the parent, and works out the world matrix and
 * rotation only when they are read. A local change marks this transform and those beneath it; the
 * next call of LocalToWorld brings the ancestors up to date first, then this one. Setters that
 * take world values convert them into the parent's space and go through the local ones.
 */
#include "engine/scene/transform.h"

namespace paxhaven {

REFLECT(Transform, _position, _rotation, _scale);

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(_position, position) != position) MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _rotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkChanged();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    LocalToWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    return Parent() ? Parent()->LossyScale() * _scale : _scale;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are worked out before either is stored, so the turn starts from the old pose.
    // With point (1, 0, 0), position (2, 0, 0) and 180 degrees about (0, 1, 0), the offset (1, 0,
    // 0) becomes (-1, 0, 0) and the new position is the origin.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

const Matrix4& Transform::LocalToWorld() const {
    if (!_changed) return _localToWorld;
    // LocalPosition() is virtual, so a derived class may compute it: reading _position here would
    // pass that by.
    _localToWorld = Compose(LocalPosition(), _rotation, _scale);
    _worldRotation = _rotation;
    if (const Transform* parent = Parent()) {
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        // The parent's field is current only because the line above has called its LocalToWorld.
        _worldRotation = parent->_worldRotation * _rotation;
    }
    ++_version;
    _changed = false;
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    // What is scaled to nothing maps every point to its origin, rather than to NaN.
    return glm::determinant(LocalToWorld()) == 0 ? Matrix4(0) : glm::inverse(LocalToWorld());
}

std::uint32_t Transform::Version() const {
    LocalToWorld();
    return _version;
}

Transform* Transform::Parent() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkChanged() {
    // Everything beneath a changed transform is marked already.
    if (std::exchange(_changed, true)) return;
    for (const SceneObject* child : GetSceneObject().Children()) child->GetTransform().MarkChanged();
}

}  // namespace paxhaven
