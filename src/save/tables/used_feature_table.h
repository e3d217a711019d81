#pragma once

#include "engine/reactive/reactive_property.h"
#include "save/gateway/save_table.h"

namespace paxhaven {

struct UsedFeatureRow {
    REFLECTED(UsedFeatureRow);

    std::string FeatureId;
    bool HasBeenUsed = false;
};

/// The features that the player has opened at least once.
class UsedFeatureTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateAndInitUsedFeatureTable();
    std::vector<UsedFeatureRow> FetchUsedFeatureFromSave() const;
    /// Inserts them.
    void UpdateUsedFeatures(const std::vector<UsedFeatureRow>& rows);
    void SetHasBeenUsed(const std::string& featureId);
};

/// The live form of a row, which screens watch.
class UsedFeature {
public:
    explicit UsedFeature(const UsedFeatureRow& row) : _featureId(row.FeatureId), _hasBeenUsed(row.HasBeenUsed) {}

    const std::string& FeatureId() const { return _featureId; }
    ReadOnlyReactiveProperty<bool> HasBeenUsed() const { return _hasBeenUsed; }
    /// Writes the open save the first time.
    void SetUsed();

private:
    std::string _featureId;
    ReactiveProperty<bool> _hasBeenUsed;
};

}  // namespace paxhaven
