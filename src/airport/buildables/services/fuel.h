#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/services/service_equipment.h"

namespace paxhaven {

class EngineFuelDepot;
class EngineFuelStation;
class FuelStation;
struct FuelDepotRow;
struct FuelStationRow;

/// Stores fuel for the stations within its area of effect.
class FuelDepot final : public BuildableKind<EngineFuelDepot, FuelDepotRow, Equipment> {
    REFLECTED(FuelDepot, Equipment);

public:
    /// Links every station anew, those under construction too.
    static void UpdateAllPotentialStations();
    static void BroadcastFuelCapacityChanged();

    int Capacity() const;
    /// Also writes the save.
    void RefillNow();
    int SuppliedFuelStations() const;
    /// Never while it is closed.
    bool SuppliesStation(const FuelStation& station) const;
    /// Whether a station standing there, turned as it is, would draw on it once put down: never while it is closed.
    bool WouldSupply(const Buildable& station, Vector3 position) const;
    /// Whether a station standing there, turned as it is, lies in its range, open or not, built or not.
    bool Reaches(const Buildable& station, Vector3 position) const;
    void RemoveStation(const FuelStation& station);

    int AoeRadius() const override;
    void HideAreaOfEffect() override;
    std::string GetFormattedPerformanceDetail() const override;
    std::string GetGreyModeBubbleInfoText() const override;
    void DisplayExpiringGreyModeInfoBubble(bool) override {}
    void Initialize() override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void Activate() override;
    void AddToGameEngine() override;
    void InitializeForPlacement() override;
    void OnPlacementCancelled() override;
    void PlaceBuildable() override;
    bool TrySetClosed(bool closed, std::int64_t toggleDate) override;
    bool TrySell() override;
    void Stash() override;
    void Select() override;
    void UnselectBuildable() override;

private:
    void OnCreate() override;
    void OnUpgrade(int) override { UpdateAllPotentialStations(); }
    void FillOwnColumns(FuelDepotRow& row) const override;
    void HideSigns();

    CompositeDisposable _changes;
};

/// Where fuel trucks load the fuel of the depots that reach it.
class FuelStation final : public BuildableKind<EngineFuelStation, FuelStationRow, ServiceEquipment> {
    REFLECTED(FuelStation, ServiceEquipment);

public:
    /// Those that are being moved as well, unless `activeOnly`.
    std::vector<Ref<FuelDepot>> SupplyingDepots(bool activeOnly) const;
    void UpdateDepotsForStation();
    void VerifyFuelSuppliers();
    /// How many of the airport's average flights its depots could fill; 0 when there is no such average.
    double FlightCapacity() const;

    Trade GetTrade() const override;
    std::string GetFormattedPerformanceDetail() const override;
    std::string GetGreyModeBubbleInfoText() const override;
    void DisplayExpiringGreyModeInfoBubble(bool) override {}
    void Initialize() override;
    void Activate() override;
    void AddToGameEngine() override;
    void InitializeForPlacement() override;
    void OnPlacementCancelled() override;
    void PlaceBuildable() override;
    void Dismantle() override;
    void Unstash() override;
    void Select() override;
    void UnselectBuildable() override;

private:
    void SubscribeActionsOnGameReady() override;
    void SubscribeActionsOnFlightListChanged() override;
    void FollowDepots();
    void AddWarningFuelRequirementIfNeeded();
    void ShowSupply(bool show);

    CompositeDisposable _depots;
};

}  // namespace paxhaven
