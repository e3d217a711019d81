/*
 * Takes a component from Asleep to Destroying, sending OnCreate and OnDestroy at most once each
 * and logging what they throw.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace paxhaven {

REFLECT(Component);

std::string Component::Path() const {
    return fmt::format("{} ({})", _sceneObject->Path(), GetType().Name());
}

// While the object is inactive the subscription is not kept.
void Component::KeepUntilDisabled(Subscription subscription) const {
    if (_sceneObject->ActiveInHierarchy()) _untilDisabled.Add(std::move(subscription));
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::Exception(std::current_exception(), Path());
    }
}

void Component::Create() {
    if (_stage != Stage::Asleep) return;
    _stage = Stage::Creating;
    Call(&Component::OnCreate);
    // OnCreate may have destroyed the component, and Destroying must not turn back into Created.
    if (_stage == Stage::Creating) _stage = Stage::Created;
}

void Component::ShutDown() {
    // Set first, so that a nested call returns at once and RefreshRunning finds the behaviour no
    // longer Created, which sends OnDisable ahead of OnDestroy.
    const Stage before = std::exchange(_stage, Stage::Destroying);
    if (before == Stage::Destroying) return;
    _untilDisabled.Dispose();
    RefreshRunning();
    if (before != Stage::Asleep) Call(&Component::OnDestroy);
    Lifetime().Dispose();
}

void Component::DestroyNow() {
    if (_stage == Stage::Destroying) return;
    if (this == &GetTransform()) return Log::Error("Destroy the scene object, not its transform: " + Path());
    ShutDown();
    std::erase(_sceneObject->_components, this);
    Retire();
}

}  // namespace paxhaven
