/*
 * Holds the running totals and feature rows in memory and mirrors them to the save. Initialize or
 * Restore fills both from a save, through setters that write nothing back. After that the Increase
 * methods raise a total in memory first and then, if changes are being saved one by one, write
 * that total to its table. Upgrade purchases only pass through, to the messenger and a subject.
 */
#include "foundation/player/player_data.h"

#include "app/content/game_data.h"
#include "engine/io/preferences.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/progress_table.h"
#include "save/tables/used_feature_table.h"
#include "simulation/core/light_simulation.h"
#include "simulation/upgrades/upgrade.h"

namespace paxhaven {

namespace {

// False with no save open or while a simulation result is pending; the Increase methods then
// change memory alone.
bool SavesEachChange() {
    return UserSaveManager::UserSave() && !LightSimulation::PendingResult();
}

}  // namespace

std::string PlayerData::UserName() {
    return Preferences::GetString(UserNamePlayerPrefKey, DefaultUsername);
}

void PlayerData::SetUserName(std::string_view name) {
    Preferences::SetString(UserNamePlayerPrefKey, name);
}

void PlayerData::Initialize() {
    SetTotals({});
    RestoreFeatureRows(OpenedSave());
}

void PlayerData::Restore(DatabaseUserSave& save) {
    // A save without a totals row starts from a default TotalsRow.
    SetTotals(save.Table<TotalsTable>().FetchTotalsFromSave().value_or(TotalsRow()));
    RestoreFeatureRows(save);
}

void PlayerData::SetTotals(const TotalsRow& totals) {
    SetTotalPaxCount(totals.TotalPaxCount);
    SetTotalBoardedPaxCount(totals.BoardedPaxCount);
    SetOnDepartureTotalPaxCount(totals.TheoreticalBoardedPaxCount);
    SetCommercialFlightsCount(totals.FlightsCommercialCount);
    SetGeneralAviationFlightsCount(totals.FlightsGeneralAviationCount);
}

void PlayerData::RestoreFeatureRows(DatabaseUserSave& save) {
    UsedFeatureTable& table = save.Table<UsedFeatureTable>();
    // Restoring again replaces the rows instead of doubling them.
    _featureRows.clear();
    for (const UsedFeatureRow& row : table.FetchUsedFeatureFromSave()) _featureRows.push_back(Make<UsedFeature>(row));

    std::vector<UsedFeatureRow> added;
    for (const std::string& id : GameData::Get().AllFeatureIds) {
        // The search also covers rows added by this loop, so an id listed twice gets one row: with
        // A saved and A, B, B in the content, only one B is added. Saved rows that the content no
        // longer lists stay.
        if (!GetFeatureRow(id)) _featureRows.push_back(Make<UsedFeature>(added.emplace_back(UsedFeatureRow{id})));
    }
    table.UpdateUsedFeatures(added);
}

Ptr<UsedFeature> PlayerData::GetFeatureRow(std::string_view featureId) const {
    const auto found = std::ranges::find(_featureRows, featureId, &UsedFeature::FeatureId);
    return found == _featureRows.end() ? nullptr : *found;
}

void PlayerData::IncreaseTotalPaxCount(std::int64_t amount) {
    SetTotalPaxCount(_totalPaxCount.Value() + amount);
    // The save receives the new total, not the amount: at 120, an increase of 5 writes 125.
    if (SavesEachChange()) Saved<TotalsTable>().UpdateTotalPax(_totalPaxCount.Value());
}

void PlayerData::IncreaseTotalBoardedPaxCount(std::int64_t amount) {
    SetTotalBoardedPaxCount(_boardedPaxCount.Value() + amount);
    if (SavesEachChange()) Saved<TotalsTable>().UpdateBoardedPax(_boardedPaxCount.Value());
}

void PlayerData::IncreaseOnDepartureTotalPaxCount(std::int64_t amount) {
    // A plain number, unlike the two reactive totals above, so no subscriber hears of the change.
    _theoreticalBoardedPaxCount += amount;
    if (SavesEachChange()) Saved<TotalsTable>().UpdateTheoreticalBoardedPax(_theoreticalBoardedPaxCount);
}

void PlayerData::IncreaseCommercialFlightsCount(int amount) {
    _flightsCommercialCount += amount;
    if (SavesEachChange()) Saved<TotalsTable>().UpdateCommercialFlights(_flightsCommercialCount);
}

void PlayerData::IncreaseGeneralAviationFlightsCount(int amount) {
    _flightsGeneralAviationCount += amount;
    if (SavesEachChange()) Saved<TotalsTable>().UpdateGeneralAviationFlights(_flightsGeneralAviationCount);
}

void PlayerData::OnUpgrade(const UpgradePurchaseInfo& purchase) const {
    // The upgradeInfo pointer is dereferenced here, so it must not be null.
    Messenger::Broadcast(MessengerEvents::EquipmentUpgradedByPlayer, *purchase.upgradeInfo, purchase.level);
    _upgradePurchased.OnNext(purchase);
}

Observable<UpgradePurchaseInfo> PlayerData::OnUpgradePurchased() const {
    return _upgradePurchased;
}

}  // namespace paxhaven
