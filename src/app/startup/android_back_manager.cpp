#include "app/startup/android_back_manager.h"

#include "app/startup/in_game_loading.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/input/inputs.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

namespace {

Static<Subject<Unit>> closeLast;
Static<Function<bool(bool)>> offExplanation;

}  // namespace

REFLECT(AndroidBackManager, _stack, _homepage);

Observable<Unit> AndroidBackManager::OnCloseLast() {
    return *closeLast;
}

void AndroidBackManager::SetOffExplanation(Function<bool(bool)> explain) {
    *offExplanation = std::move(explain);
}

bool AndroidBackManager::IsHomepageAlone() const {
    const auto& screens = _stack->Elements();
    return screens.Count() == 1 && screens[0].Screen == _homepage;
}

void AndroidBackManager::Update() {
    if (Enabled) _toldWhyOff = false;
    if (!Inputs::EscapePressed() || InGameLoading::InProgress().Value()) return;
    if (!Enabled) return TellWhyOffOnce();
    if (IsHomepageAlone()) {
        closeLast->Trigger();
    } else {
        _stack->PopLast();
    }
}

// A window that stays open under the key reads as a broken key, unless something says why; and so does the airport
// alone, where the key would ask whether to quit.
void AndroidBackManager::TellWhyOffOnce() {
    if (_toldWhyOff || !*offExplanation || _stack->Elements().Count() == 0) return;
    _toldWhyOff = (*offExplanation)(IsHomepageAlone());
}

}  // namespace paxhaven
