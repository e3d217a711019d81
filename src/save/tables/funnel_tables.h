#pragma once

#include "engine/core/time_span.h"
#include "save/gateway/save_table.h"

namespace paxhaven {

/// The tutorial funnels that were completed or skipped. Adding one a second time throws.
class FunnelTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateFunnelTable();
    /// Held back during the catch-up.
    void AddFunnelToTable(const std::string& funnelId, bool completed, RefreshEngineDate refresh);
    std::vector<std::string> FetchCompletedFunnelsFromSave();

    void CreateSkippedFunnelsTable();
    void AddSkippedFunnelToTable(const std::string& funnelId, const std::string& blockId, TimeSpan spentInBlock,
                                 RefreshEngineDate refresh);
    std::vector<std::string> FetchSkippedFunnelsFromSave();
};

/// The live events and the airline events in progress.
class EventTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateLiveEventTable();
    void AddActiveEvent(const std::string& eventId, bool active);
    void RemoveActiveEvent(const std::string& eventId);
    std::vector<std::string> FetchActiveLiveEventIds();

    void CreateAirlineEventTable();
    void AddActiveAirlineEvent(const std::string& eventId, bool active);
    void RemoveActiveAirlineEvent(const std::string& eventId);
    std::vector<std::string> FetchActiveAirlineEventIds();
};

}  // namespace paxhaven
