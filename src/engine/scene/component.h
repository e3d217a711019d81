#pragma once

#include "engine/scene/scene_object.h"

namespace paxhaven {

/// A part of a scene object. Its constructor sees neither its fields nor its object: start in OnCreate.
/// What a callback throws is logged with the object's path. A class that needs a special transform says
/// `using RequiredTransform = RectTransform;`.
class Component : public Object, public ComponentQueries {
    REFLECTED(Component, Object);

public:
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return _sceneObject->GetTransform(); }
    /// The object's path, then the class in parentheses.
    std::string Path() const override;
    /// Whether OnCreate has begun.
    bool IsCreated() const { return _stage != Stage::Asleep; }

protected:
    Component() = default;

    /// Runs once, when the object is first active. The fields are filled and the object has its parent.
    virtual void OnCreate() {}
    /// Runs only if OnCreate did. Everything is still in place, and the subscriptions it owns end afterwards.
    virtual void OnDestroy() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, left or changed its place.
    virtual void OnChildrenChanged() {}

    void KeepUntilDisabled(Subscription subscription) const override;

private:
    friend class Behaviour;
    friend class SceneObject;
    enum class Stage : std::uint8_t { Asleep, Creating, Created, Destroying };

    void DestroyNow() final;
    void Create();
    void ShutDown();
    /// Sends whichever of OnEnable and OnDisable is due.
    virtual void RefreshRunning() {}
    void Call(void (Component::*callback)());

    mutable CompositeDisposable _untilDisabled;
    Stage _stage = Stage::Asleep;
};

}  // namespace paxhaven
