#include "app/startup/android_back_manager.h"

#include "app/startup/in_game_loading.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/input/inputs.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

namespace {

Static<Subject<Unit>> closeLast;

}  // namespace

REFLECT(AndroidBackManager, _stack, _homepage);

Observable<Unit> AndroidBackManager::OnCloseLast() {
    return *closeLast;
}

void AndroidBackManager::Update() {
    if (!Enabled || !Inputs::EscapePressed() || InGameLoading::InProgress().Value()) return;
    const auto& screens = _stack->Elements();
    if (screens.Count() == 1 && screens[0].Screen == _homepage) {
        closeLast->Trigger();
    } else {
        _stack->PopLast();
    }
}

}  // namespace paxhaven
