#include "save/gateway/user_save_manager.h"

namespace paxhaven {

void UserSaveManager::LoadOrCreateSaveFile(OnError onError) {
    // TODO(services): ask the cloud first.
    SaveExists() ? UpgradeSaveFile(onError) : CreateNewSave(onError);
}

}  // namespace paxhaven
