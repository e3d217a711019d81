/*
 * Sends a domain's write on at once or holds it back for the catch-up, and hands out the open
 * save.
 */
#include "save/gateway/save_table.h"

#include "save/gateway/user_save_manager.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

void SaveTable::RequestOrQueue(const sql::Query& request, RefreshEngineDate refresh) const {
    // Queue takes the request alone, so `refresh` has no effect here.
    if (LightSimulation::PendingResult()) return _save.Queue(request);
    Request(request, refresh);
}

DatabaseUserSave& OpenedSave() {
    if (!UserSaveManager::UserSave()) throw InvalidOperationError("No save is open.");
    return *UserSaveManager::UserSave();
}

}  // namespace paxhaven
