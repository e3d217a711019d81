#include "app/startup/android_back_manager.h"

#include "app/startup/in_game_loading.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/input/inputs.h"

namespace paxhaven {

namespace {

Static<Subject<Unit>> closeLast;

}  // namespace

REFLECT(AndroidBackManager);

Observable<Unit> AndroidBackManager::OnCloseLast() {
    return *closeLast;
}

void AndroidBackManager::Update() {
    // TODO(ui): close the top screen.
}

}  // namespace paxhaven
