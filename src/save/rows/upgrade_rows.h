#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// One bought level of an upgrade. The rows of the earlier levels stay.
struct UpgradeRow {
    REFLECTED(UpgradeRow);

    std::string UpgradeId;
    /// Counted from 1.
    int Level = 0;
    /// Game time of the purchase.
    std::int64_t Timestamp = 0;
};

struct EquipmentUpgradeRow : UpgradeRow {
    REFLECTED(EquipmentUpgradeRow, UpgradeRow);

    std::string BuildableUid;
};

/// A level of an upgrade that applies to all of an airport's vehicles of one type.
struct GlobalUpgradeRow : UpgradeRow {
    REFLECTED(GlobalUpgradeRow, UpgradeRow);

    int AirportId = 0;
};

struct EquipmentExpansionRow {
    REFLECTED(EquipmentExpansionRow);

    std::string ExpansionId;
    std::string BuildableUid;
    /// Game time.
    std::int64_t UnlockDate = 0;
};

}  // namespace paxhaven
