#pragma once

#include <map>

#include "engine/reactive/subject.h"
#include "engine/ui/events/event_system.h"

namespace paxhaven {

struct IInputModulePreventer {
    virtual ~IInputModulePreventer() = default;
    virtual bool IsEnabled() const = 0;
    /// Whether this frame's input is swallowed, given the clicks seen since the input was last swallowed.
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
    /// Given every click recorded since the last prevention.
    bool HasPrevention();

    Subject<Ref<IInputModulePreventer>> _onInputPrevented;
    std::vector<Ref<IInputModulePreventer>> _preventers;
    std::map<int, Ref<SceneObject>> _pressedSceneObjects;
    std::vector<std::pair<int, Ref<SceneObject>>> _clickedSceneObjects;
};

}  // namespace paxhaven
