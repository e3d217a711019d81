#include "save/gateway/save_table.h"

#include "save/gateway/user_save_manager.h"

namespace paxhaven {

void SaveTable::RequestOrQueue(const sql::Query& request, RefreshEngineDate refresh) const {
    // TODO(catch-up): while LightSimulation runs, Queue it instead.
    Request(request, refresh);
}

DatabaseUserSave& OpenedSave() {
    if (!UserSaveManager::UserSave()) throw InvalidOperationError("No save is open.");
    return *UserSaveManager::UserSave();
}

}  // namespace paxhaven
