#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/progress_rows.h"

namespace paxhaven {

/// The airports that the player has, and the licences.
class AirportTables final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateAirportsTable();
    /// Does nothing for an airport that the player already has.
    void AddAvailableAirport(int airportId, bool initialized);
    void SetAirportInitialized(int airportId, bool initialized);
    /// Throws InvalidOperationError for an airport that the player does not have.
    bool IsAirportInitialized(int airportId);
    bool IsAirportUnlocked(int airportId);
    std::vector<AirportRow> FetchUnlockedAirports();

    void CreateAirportLicenseTable();
    /// Only older saves have a row to change.
    void SetAirportLicense(int airportId, int license);

    void CreateLicenceScreenTable();
    /// Held back during the catch-up.
    void UpdateLicenceScreenLicence(const LicenceScreenLicenceRow& licence);
    std::vector<LicenceScreenLicenceRow> FetchLicenceScreenRows();
    /// Saves each licence when its state changes.
    void RegisterLicenceScreenListeners();

private:
    Subscription _licenceChanges;
};

/// The trust track: the highest global relationship reached, and the rewards collected along it.
class DurevAdUzudiTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateAndInitDurevAdUzudiTable();
    void DurevAdUzudiUpdateMaximumGlobalRelationship(int globalRelationship);
    int DurevAdUzudiFetchMaximumGlobalRelationship();
    void DurevAdUzudiAddThresholdRewardsObtained(const std::string& thresholdId);
    std::vector<std::string> DurevAdUzudiFetchThresholdRewardsObtained();
};

}  // namespace paxhaven
