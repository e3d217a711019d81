#include "progression/tutorial/funnel_manager.h"

#include "engine/reflect/reflect.h"
#include "foundation/reactive/stream_extensions.h"
#include "progression/tutorial/funnel_config.h"
#include "save/gateway/database_user_save.h"
#include "save/tables/funnel_tables.h"

namespace paxhaven {

REFLECT(FunnelManager, _mandatoryFunnels, _config);

Ref<FTUEFunnelInfo> FunnelManager::GetFunnel(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_config->AllFunnels, [id](const auto& funnel) { return funnel->Id() == id; });
    return found == _config->AllFunnels.end() ? nullptr : *found;
}

void FunnelManager::Restore(DatabaseUserSave& save) {
    FunnelTables& tables = save.Table<FunnelTables>();
    _completedFunnelIds.Clear();
    for (const std::string& id : tables.FetchCompletedFunnelsFromSave()) _completedFunnelIds.Add(id);
    _skippedFunnelIds.Clear();
    for (const std::string& id : tables.FetchSkippedFunnelsFromSave()) _skippedFunnelIds.Add(id);
}

bool FunnelManager::AllMandatoryFunnelsCompleted() const {
    return std::ranges::all_of(_mandatoryFunnels->Funnels,
                               [this](const auto& funnel) { return _completedFunnelIds.Contains(funnel->Id()); });
}

Observable<bool> AndNoFunnelIsInProgress(const Observable<bool>& stream) {
    return All({stream, FunnelManager::Instance()->AFunnelIsInProgress().Not()});
}

}  // namespace paxhaven
