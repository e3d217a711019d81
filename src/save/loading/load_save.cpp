#include "save/loading/load_save.h"

#include "app/startup/game_initialization_status.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(LoadSave, _enableLogs);

void LoadSave::Load() {
    // TODO(save): start a new game, or restore the saved one.
    GameInitializationStatus::GameStateLoaded().SetValue(true);
}

}  // namespace paxhaven
