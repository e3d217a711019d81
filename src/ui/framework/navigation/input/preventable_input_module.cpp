#include "ui/framework/navigation/input/preventable_input_module.h"

#include "engine/input/input.h"

namespace paxhaven {

REFLECT(PreventableInputModule);

void PreventableInputModule::Process() {
    std::vector<Ref<SceneObject>> clicked;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            _pressedSceneObjects[touch.fingerId] = EventSystem::Raycast(touch.position);
        if (!touch.IsLifted()) continue;
        const auto pressed = _pressedSceneObjects.extract(touch.fingerId);
        if (pressed && pressed.mapped() == EventSystem::Raycast(touch.position)) clicked.push_back(pressed.mapped());
    }
    if (Input::TouchCount() == 0 || !HasPrevention(clicked)) return InputModule::Process();
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsLifted()) EventSystem::CancelPointer(touch.fingerId);
    }
}

bool PreventableInputModule::HasPrevention(const std::vector<Ref<SceneObject>>& clicked) {
    for (const Ref<IInputModulePreventer>& preventer : _preventers) {
        if (!preventer || !preventer->IsEnabled() || !preventer->PreventInputs(clicked)) continue;
        _onInputPrevented.OnNext(preventer);
        return true;
    }
    return false;
}

}  // namespace paxhaven
