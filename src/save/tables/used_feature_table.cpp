/*
 * Stores a used flag for features and keeps the live copy in step with it: SetUsed changes the
 * live value, then asks the table to set the saved flag.
 */
#include "save/tables/used_feature_table.h"

#include "save/gateway/database_utils.h"

namespace paxhaven {

using enum TypeAffinity;

REFLECT(UsedFeatureRow, COLUMN(FeatureId, "feature_id"), COLUMN(HasBeenUsed, "has_been_used"));

namespace {
constexpr char kTable[] = "used_feature";
}

void UsedFeatureTable::CreateAndInitUsedFeatureTable() {
    Db().Write(Database::CreateTable(kTable, {{"feature_id", Text}, {"has_been_used", Text}}));
}

std::vector<UsedFeatureRow> UsedFeatureTable::FetchUsedFeatureFromSave() const {
    return Db().Read<UsedFeatureRow>(Database::Select().From(kTable));
}

void UsedFeatureTable::UpdateUsedFeatures(const std::vector<UsedFeatureRow>& rows) {
    Db().Write(Database::InsertInto(kTable).Entities(rows).IgnoreIfValuesAreNullOrEmpty());
}

void UsedFeatureTable::SetHasBeenUsed(const std::string& featureId) {
    // An update changes nothing for a feature without a row, so the row must have been inserted
    // through UpdateUsedFeatures before.
    Request(Database::Update(kTable).Set("has_been_used", true).Where("feature_id = ?", featureId));
}

void UsedFeature::SetUsed() {
    // A feature that was loaded as used also stops here, so it causes no write.
    if (_hasBeenUsed.Value()) return;
    _hasBeenUsed.SetValue(true);
    Saved<UsedFeatureTable>().SetHasBeenUsed(_featureId);
}

}  // namespace paxhaven
