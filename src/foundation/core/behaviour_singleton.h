#pragma once

#include "engine/core/statics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace paxhaven {

namespace detail {
void LogDuplicateSingleton(const std::type_info& type);
}

/// Base of a component that exists once. It lasts as long as its scene, unless its object is a PersistentSceneObject.
///
///     class TimeManager final : public BehaviourSingleton<TimeManager> {
///         REFLECTED(TimeManager, BehaviourSingleton);
template <class T>
class BehaviourSingleton : public Behaviour {
public:
    /// Empty while no active object has one; each call then searches the scenes again.
    static const Ref<T>& Instance() {
        Ref<T>& instance = *_instance;
        if (!instance) [[unlikely]]
            instance = FindObjectOfType<T>();
        return instance;
    }

protected:
    /// An override calls this first, and returns if the component is then no longer alive.
    void OnCreate() override {
        // The first of its kind to wake is the one: the search of every scene that Instance() makes for a missing one
        // took a millisecond of a start for each kind.
        Ref<T>& instance = *_instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) return;
        detail::LogDuplicateSingleton(typeid(T));
        OnInstanceDuplicated();
    }
    virtual void OnInstanceDuplicated() { DestroyImmediate(this); }

private:
    static inline Static<Ref<T>> _instance;
};

}  // namespace paxhaven
