#pragma once

#include "save/gateway/save_table.h"

namespace paxhaven {

class PlayerInventory;

/// Each kind of item has a record and a table of its own.
struct InventoryItemSave {
    REFLECTED(InventoryItemSave);

    /// Of the content that the item stands for.
    std::string Id;
};

struct BuildableItemSave : InventoryItemSave {
    REFLECTED(BuildableItemSave, InventoryItemSave);
    static constexpr char DatabaseTableName[] = "buildable_inventory";

    int Count = 0;
    int AirportId = 0;
};

struct BlueprintItemSave : InventoryItemSave {
    REFLECTED(BlueprintItemSave, InventoryItemSave);
    static constexpr char DatabaseTableName[] = "blueprint_inventory";

    bool Activated = false;
};

struct BuildableSkinItemSave : InventoryItemSave {
    REFLECTED(BuildableSkinItemSave, InventoryItemSave);
    static constexpr char DatabaseTableName[] = "buildable_skin_inventory";
};

struct AircraftItemSave : InventoryItemSave {
    REFLECTED(AircraftItemSave, InventoryItemSave);
    static constexpr char DatabaseTableName[] = "aircraft_inventory";

    std::string AirlineId;
    std::string AircraftModelId;
};

struct AircraftLiveryItemSave : InventoryItemSave {
    REFLECTED(AircraftLiveryItemSave, InventoryItemSave);
    static constexpr char DatabaseTableName[] = "aircraft_livery_inventory";

    int Count = 0;
};

struct VehicleItemSave : InventoryItemSave {
    REFLECTED(VehicleItemSave, InventoryItemSave);
    static constexpr char DatabaseTableName[] = "vehicle_inventory";

    int Count = 0;
    int AirportId = 0;
};

/// A row of the single table that older saves kept for all items.
struct InventoryItemRow {
    REFLECTED(InventoryItemRow);

    std::string Id;
    std::string Type;
    int Stack = 0;
    bool Available = false;
};

/// The six inventories. Buildables and vehicles are kept by airport, the others for the whole save.
class InventoryTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    /// Each leaves a table that exists as it is.
    void CreateInventoryTables();
    void CreateBuildableInventoryTable();
    void CreateBlueprintInventoryTable();
    void CreateBuildableSkinInventoryTable();
    void CreateAircraftInventoryTable();
    void CreateAircraftLiveryInventoryTable();
    void CreateVehicleInventoryTable();

    /// From now on every change of an item is written.
    void RegisterInventoryListeners(const PlayerInventory& inventory);

    /// These two take any of the six records.
    template <std::derived_from<InventoryItemSave> Record>
    void UpdateInventoryItem(const Record& record);
    /// Of all airports.
    template <std::derived_from<InventoryItemSave> Record>
    std::vector<Record> FetchInventoryContent() const;
    /// Of the current airport.
    std::vector<BuildableItemSave> FetchBuildableInventoryContent() const;
    std::vector<VehicleItemSave> FetchVehicleInventoryContent() const;

    void DeleteInventoryItem(const std::string& itemId, const char* tableName);
    void DeleteInventoryItemForCurrentAirport(const std::string& itemId, const char* tableName);
};

}  // namespace paxhaven
