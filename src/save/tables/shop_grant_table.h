#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

/// The backend inventory items whose gifts the save holds, by instance. A gift and its row are committed together, so
/// that a start after a kill can tell an item that was given from one that was not.
class ShopGrantTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateShopGrantTable();
    bool WasGranted(const std::string& instanceId) const;
    /// With the frame's other writes: those of the gift.
    void RecordGranted(const std::string& instanceId);
    void Forget(const std::vector<std::string>& instanceIds);
};

}  // namespace paxhaven
