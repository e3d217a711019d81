#include "ui/framework/navigation/input/preventable_input_module.h"

#include "engine/input/input.h"

namespace paxhaven {

REFLECT(PreventableInputModule);

void PreventableInputModule::Process() {
    // While no preventer listens, this module only delivers, and forgets what it had seen.
    if (std::ranges::none_of(_preventers, [](const auto& preventer) { return preventer && preventer->IsEnabled(); })) {
        _pressedSceneObjects.clear();
        _clickedSceneObjects.clear();
        return InputModule::Process();
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            _pressedSceneObjects[touch.fingerId] = EventSystem::Raycast(touch.position);
        if (!touch.IsLifted()) continue;
        // A click is a press and a release over the same object.
        const auto pressed = _pressedSceneObjects.extract(touch.fingerId);
        if (pressed && pressed.mapped() == EventSystem::Raycast(touch.position))
            _clickedSceneObjects.emplace_back(touch.fingerId, pressed.mapped());
    }
    if (Input::TouchCount() == 0 || !HasPrevention()) InputModule::Process();
}

bool PreventableInputModule::HasPrevention() {
    std::vector<Ref<SceneObject>> clicked;
    for (const auto& [pointerId, object] : _clickedSceneObjects) clicked.push_back(object);
    for (const Ref<IInputModulePreventer>& preventer : _preventers) {
        if (!preventer || !preventer->IsEnabled() || !preventer->PreventInputs(clicked)) continue;
        _onInputPrevented.OnNext(preventer);
        // The pressed looks end, and neither these clicks nor this frame's releases are delivered.
        for (const auto& [pointerId, object] : _clickedSceneObjects) EventSystem::CancelPointer(pointerId);
        for (const Touch& touch : Input::Touches()) {
            if (touch.IsLifted()) EventSystem::CancelPointer(touch.fingerId);
        }
        _clickedSceneObjects.clear();
        return true;
    }
    // The clicks stay for a later check.
    return false;
}

}  // namespace paxhaven
