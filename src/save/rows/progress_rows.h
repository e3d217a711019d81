#pragma once

#include <string>

#include "engine/core/enum.h"
#include "save/gateway/database_row.h"

namespace paxhaven {

/// An airport that the player has.
struct AirportRow {
    REFLECTED(AirportRow);

    int AirportId = 0;
    bool Initialized = false;
};

/// Stored as its number.
ENUM(LicenceState, Locked, Unlocked, Obtained, Lost);

struct LicenceScreenLicenceRow : DatabaseRow {
    REFLECTED(LicenceScreenLicenceRow, DatabaseRow);

    std::string Id;
    LicenceState State = LicenceState::Locked;
};

struct FunnelRow : DatabaseRow {
    REFLECTED(FunnelRow, DatabaseRow);

    std::string FunnelId;
    bool Completed = false;
};

struct SkippedFunnelRow : DatabaseRow {
    REFLECTED(SkippedFunnelRow, DatabaseRow);

    std::string SkippedFunnelId;
    std::string SkippedBlockId;
    /// The time spent in that block, as "hh:mm:ss".
    std::string SkippedBlockAfterDuration;
};

struct LiveEventRow : DatabaseRow {
    REFLECTED(LiveEventRow, DatabaseRow);

    std::string Id;
    bool Active = false;
};

/// Airline events are kept like live events, in a table of their own.
using AirlineEventRow = LiveEventRow;

}  // namespace paxhaven
