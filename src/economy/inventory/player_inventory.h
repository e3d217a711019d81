#pragma once

#include "economy/inventory/inventory.h"
#include "engine/core/enum.h"
#include "save/tables/inventory_table.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class Blueprint;

// An item is its own row of the save.
using BuildableItem = BuildableItemSave;
using VehicleItem = VehicleItemSave;
using BlueprintItem = BlueprintItemSave;
using BuildableSkinItem = BuildableSkinItemSave;
using AircraftItem = AircraftItemSave;
using AircraftLiveryItem = AircraftLiveryItemSave;

/// What a mission can count.
ENUM(InventoryItemType, Buildable, BuildableSkin, Blueprint, AircraftSkin);

/// The current airport's stock of BuildableConfigurations.
class BuildableInventory final : public CountedInventory<BuildableItem> {
    REFLECTED(BuildableInventory, CountedInventory);

    void Prepare(BuildableItem& item, const IStashable&) const override;
};

/// The current airport's stock of VehicleInfos.
class VehicleInventory final : public CountedInventory<VehicleItem> {
    REFLECTED(VehicleInventory, CountedInventory);

    void Prepare(VehicleItem& item, const IStashable&) const override;
};

class BlueprintInventory final : public Inventory<BlueprintItem> {
    REFLECTED(BlueprintInventory, Inventory);

public:
    Observable<BlueprintItem> OnBlueprintActivated() const { return _onBlueprintActivated; }
    bool IsActivated(const Blueprint& blueprint) const;
    /// Add it first.
    void SetActivated(const Blueprint& blueprint, bool activated);

private:
    Subject<BlueprintItem> _onBlueprintActivated;
};

class BuildableSkinInventory final : public Inventory<BuildableSkinItem> {
    REFLECTED(BuildableSkinInventory, Inventory);
};

/// One item for each livery that brought an airline a model of aircraft.
class AircraftInventory final : public Inventory<AircraftItem> {
    REFLECTED(AircraftInventory, Inventory);

public:
    using Inventory::Contains;
    bool Contains(const AircraftModel& model, const Airline& airline) const;

private:
    void Prepare(AircraftItem& item, const IStashable& source) const override;
};

class AircraftLiveryInventory final : public CountedInventory<AircraftLiveryItem> {
    REFLECTED(AircraftLiveryInventory, CountedInventory);
};

/// What the player has unlocked, or owns and has not placed.
class PlayerInventory final : public Asset {
    REFLECTED(PlayerInventory, Asset);

public:
    /// The game has only one.
    static PlayerInventory& Get();

    void Clear();

    Ref<BuildableInventory> Buildables;
    Ref<BlueprintInventory> Blueprints;
    Ref<BuildableSkinInventory> BuildableSkins;
    Ref<AircraftInventory> Aircraft;
    Ref<VehicleInventory> Vehicles;
    Ref<AircraftLiveryInventory> AircraftLiveries;
};

}  // namespace paxhaven
