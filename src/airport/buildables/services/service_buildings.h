/*
 * Declares the service buildings, each told apart by its GetTrade, which names the vehicle kind
 * that ServiceEquipment looks for in the depots. Three of them hold a stock and share a base that
 * closes Initialize, RestoreInfoFromSave and Stash to further overriding. A kind therefore plugs
 * in its own amounts through StartingStock, SavedStock and SaveStock. The inspection building
 * keeps no stock and sits directly on ServiceEquipment.
 */
#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/services/service_equipment.h"

namespace paxhaven {

class EngineCabinCleaningBuilding;
class EngineCateringBuilding;
class EngineChristmasFactory;
class EngineInspectionBuilding;
class Stock;
struct CabinCleaningBuildingRow;
struct CateringBuildingRow;
struct ChristmasFactoryRow;
struct InspectionBuildingRow;

/// A service building that stores meals, garbage or gifts.
class ServiceEquipmentWithStock : public ServiceEquipment {
    REFLECTED(ServiceEquipmentWithStock, ServiceEquipment);

public:
    // Const covers the building only: the returned reference still lets a caller change the stock.
    Stock& CurrentStock() const;
    int Capacity() const;

    std::string GetFormattedPerformanceDetail() const final;
    void Initialize() final;
    void RestoreInfoFromSave(const BuildableRow& row) final;
    void Stash() final;

protected:
    // These three are pure, so a new kind with a stock stays abstract until it gives its first
    // amount, reads the saved one from its row and writes it back.
    virtual float StartingStock() const = 0;
    virtual float SavedStock(const BuildableRow& row) const = 0;
    virtual void SaveStock() const = 0;
    /// Of all the working ones of its kind.
    int TotalCapacity() const;
    // Both tests are needed: an active building that is closed does not count, nor does an open
    // one that is not active yet.
    bool IsWorking() const { return IsActive() && !IsClosed(); }
};

class CateringBuilding final
    : public BuildableKind<EngineCateringBuilding, CateringBuildingRow, ServiceEquipmentWithStock> {
    REFLECTED(CateringBuilding, ServiceEquipmentWithStock);

public:
    Trade GetTrade() const override;
    void Activate() override;
    void AddToGameEngine() override;
    std::string GetGreyModeBubbleInfoText() const override;

private:
    void Update() override;
    float StartingStock() const override;
    float SavedStock(const BuildableRow& row) const override;
    void SaveStock() const override;
    void FillOwnColumns(CateringBuildingRow& row) const override;
    void BroadcastCapacity() const;
};

class CabinCleaningBuilding final
    : public BuildableKind<EngineCabinCleaningBuilding, CabinCleaningBuildingRow, ServiceEquipmentWithStock> {
    REFLECTED(CabinCleaningBuilding, ServiceEquipmentWithStock);

public:
    Trade GetTrade() const override;
    std::string GetGreyModeBubbleInfoText() const override;

private:
    void Update() override;
    // A new one begins empty.
    float StartingStock() const override { return 0; }
    float SavedStock(const BuildableRow& row) const override;
    void SaveStock() const override;
};

class ChristmasFactory final
    : public BuildableKind<EngineChristmasFactory, ChristmasFactoryRow, ServiceEquipmentWithStock> {
    REFLECTED(ChristmasFactory, ServiceEquipmentWithStock);

public:
    Trade GetTrade() const override;
    void AddToGameEngine() override;
    std::string GetGreyModeBubbleInfoText() const override;

private:
    float StartingStock() const override;
    float SavedStock(const BuildableRow& row) const override;
    void SaveStock() const override;
    void FillOwnColumns(ChristmasFactoryRow& row) const override;
};

/// A new one gets no car until the player assigns one.
class InspectionBuilding final
    : public BuildableKind<EngineInspectionBuilding, InspectionBuildingRow, ServiceEquipment> {
    REFLECTED(InspectionBuilding, ServiceEquipment);

public:
    Trade GetTrade() const override;
};

}  // namespace paxhaven
