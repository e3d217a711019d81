#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

class DatabaseUserSave;
class UsedFeature;
struct TotalsRow;
struct UpgradePurchaseInfo;

/// The player's name, and the running totals of the current airport.
class PlayerData {
public:
    static constexpr char UserNamePlayerPrefKey[] = "Username";
    static constexpr char DefaultUsername[] = "Default";

    /// Kept in the preferences, so it outlasts the save.
    static std::string UserName();
    static void SetUserName(std::string_view name);

    /// For a new game: adds a row for each of the content's features to the open save.
    void Initialize();
    /// Features that the save does not know yet are added to it, unused.
    void Restore(DatabaseUserSave& save);

    const std::vector<Ptr<UsedFeature>>& FeatureRows() const { return _featureRows; }
    /// Empty for an unknown id.
    Ptr<UsedFeature> GetFeatureRow(std::string_view featureId) const;

    /// Tells the event bus of it, then OnUpgradePurchased.
    void OnUpgrade(const UpgradePurchaseInfo& purchase) const;
    Observable<UpgradePurchaseInfo> OnUpgradePurchased() const;

    ReadOnlyReactiveProperty<std::int64_t> TotalPaxCount() const { return _totalPaxCount; }
    ReadOnlyReactiveProperty<std::int64_t> BoardedPaxCount() const { return _boardedPaxCount; }
    /// The seats that departing flights offered.
    std::int64_t TheoreticalBoardedPaxCount() const { return _theoreticalBoardedPaxCount; }
    int FlightsCommercialCount() const { return _flightsCommercialCount; }
    int FlightsGeneralAviationCount() const { return _flightsGeneralAviationCount; }

    /// These do not write the save.
    void SetTotalPaxCount(std::int64_t value) { _totalPaxCount.SetValue(value); }
    void SetTotalBoardedPaxCount(std::int64_t value) { _boardedPaxCount.SetValue(value); }
    void SetOnDepartureTotalPaxCount(std::int64_t value) { _theoreticalBoardedPaxCount = value; }
    void SetCommercialFlightsCount(int value) { _flightsCommercialCount = value; }
    void SetGeneralAviationFlightsCount(int value) { _flightsGeneralAviationCount = value; }

    /// These do, except during the catch-up, which saves its totals at its end.
    void IncreaseTotalPaxCount(std::int64_t amount);
    void IncreaseTotalBoardedPaxCount(std::int64_t amount);
    void IncreaseOnDepartureTotalPaxCount(std::int64_t amount);
    void IncreaseCommercialFlightsCount(int amount);
    void IncreaseGeneralAviationFlightsCount(int amount);

private:
    void SetTotals(const TotalsRow& totals);
    void RestoreFeatureRows(DatabaseUserSave& save);

    Subject<UpgradePurchaseInfo> _upgradePurchased;
    std::vector<Ptr<UsedFeature>> _featureRows;
    ReactiveProperty<std::int64_t> _totalPaxCount, _boardedPaxCount;
    std::int64_t _theoreticalBoardedPaxCount = 0;
    int _flightsCommercialCount = 0, _flightsGeneralAviationCount = 0;
};

}  // namespace paxhaven
