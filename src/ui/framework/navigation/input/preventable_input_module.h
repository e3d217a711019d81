#pragma once

#include <map>

#include "engine/reactive/subject.h"
#include "engine/ui/events/event_system.h"

namespace paxhaven {

struct IInputModulePreventer {
    virtual ~IInputModulePreventer() = default;
    virtual bool IsEnabled() const = 0;
    /// Whether this frame's input is swallowed.
    virtual bool PreventInputs(const std::vector<Ref<SceneObject>>& clickedObjects) = 0;
};

/// Lets the preventers at and below its object swallow a click before it is delivered.
class PreventableInputModule final : public InputModule {
    REFLECTED(PreventableInputModule, InputModule);

public:
    Observable<Ref<IInputModulePreventer>> OnInputPrevented() const { return _onInputPrevented; }
    void Process() override;

private:
    void OnCreate() override { _preventers = GetComponentsInChildren<IInputModulePreventer>(Inactive::Include); }
    bool HasPrevention(const std::vector<Ref<SceneObject>>& clicked);

    Subject<Ref<IInputModulePreventer>> _onInputPrevented;
    std::vector<Ref<IInputModulePreventer>> _preventers;
    std::map<int, Ref<SceneObject>> _pressedSceneObjects;
};

}  // namespace paxhaven
