#pragma once

#include <variant>

#include "engine/physics/triangle_shape.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Gives its object a shape, for ray casts, triggers and the navigation mesh. Nothing is ever pushed by one.
class Collider : public Behaviour {
    REFLECTED(Collider, Behaviour);

public:
    using Volume = std::variant<BoxShape, SphereShape>;

    ~Collider() override;

    /// Those that are enabled, in no particular order.
    static const std::vector<Collider*>& All();

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    /// In the world, and always up to date.
    const Bounds& GetBounds() const;
    virtual std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
    /// Its surface in the world. A sphere gives the box around it.
    virtual std::vector<Triangle> WorldTriangles() const;

    /// These give the other collider, if either of the two is a trigger. Overlaps are tested once a frame, after the
    /// late update. Every enter has its exit: disabling or destroying either collider sends it at once.
    Observable<Ref<Collider>> OnTriggerEnter();
    Observable<Ref<Collider>> OnTriggerStay();
    Observable<Ref<Collider>> OnTriggerExit();

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    /// The solid that stands for it in the world.
    virtual Volume Place() const = 0;
    void ShapeChanged() { _placedVersion.reset(); }
    BoxShape PlaceBox(const Bounds& local) const;

private:
    friend class Triggers;
    struct Contacts;

    const Volume& GetVolume() const;
    Contacts& Watch();

    bool _isTrigger = false;
    std::size_t _placeInList = 0;
    std::unique_ptr<Contacts> _contacts;
    mutable Volume _volume;
    mutable Bounds _bounds;
    mutable std::optional<std::uint32_t> _placedVersion;
};

class BoxCollider final : public Collider {
    REFLECTED(BoxCollider, Collider);

public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    Volume Place() const override;

    Vector3 _center;
    Vector3 _size{1};
};

class SphereCollider final : public Collider {
    REFLECTED(SphereCollider, Collider);

public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Volume Place() const override;

    Vector3 _center;
    float _radius = 0.5F;
};

}  // namespace paxhaven
