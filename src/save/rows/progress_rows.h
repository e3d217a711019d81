#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// An airport that the player has.
struct AirportRow {
    REFLECTED(AirportRow);

    int AirportId = 0;
    bool Initialized = false;
};

/// Stored as its number.
ENUM(LicenceState, Locked, Unlocked, Obtained, Lost);

struct LicenceScreenLicenceRow {
    REFLECTED(LicenceScreenLicenceRow);

    std::string Id;
    LicenceState State = LicenceState::Locked;
};

struct FunnelRow {
    REFLECTED(FunnelRow);

    std::string FunnelId;
    bool Completed = false;
};

struct SkippedFunnelRow {
    REFLECTED(SkippedFunnelRow);

    std::string SkippedFunnelId;
    std::string SkippedBlockId;
    /// The time spent in that block, as "hh:mm:ss".
    std::string SkippedBlockAfterDuration;
};

struct LiveEventRow {
    REFLECTED(LiveEventRow);

    std::string Id;
    bool Active = false;
};

/// Airline events are kept like live events, in a table of their own.
using AirlineEventRow = LiveEventRow;

}  // namespace paxhaven
