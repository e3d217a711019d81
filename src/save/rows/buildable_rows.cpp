/*
 * Ties the rows of placed objects to their columns and holds their few longer methods. Each
 * REFLECT lists only what its own struct adds, and the base named in REFLECTED supplies the rest.
 * A shop thus has the four columns listed here besides those of EquipmentRow, BuildableRow and
 * SceneObjectRow. Rows with no entry, such as DecorationRow, add no columns to their base.
 */
#include "save/rows/buildable_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(SceneObjectRow, COLUMN(PositionX, "position_x"), COLUMN(PositionY, "position_y"),
        COLUMN(PositionZ, "position_z"), COLUMN(RotationX, "rotation_x"), COLUMN(RotationY, "rotation_y"),
        COLUMN(RotationZ, "rotation_z"));
REFLECT(BuildableRow, COLUMN(UID, "buildable_uid"), COLUMN(TemplateId, "prefab_id"), COLUMN(SkinId, "skin_id"),
        COLUMN(ConstructionIrlStartTime, "construction_irl_start_time"),
        COLUMN(ConstructionIrlEndTime, "construction_irl_end_time"), COLUMN(ActivationDate, "activation_game_date"),
        COLUMN(BuilderStatus, "builder_status"), COLUMN(IsDefaultBuildable, "default_buildable"),
        COLUMN(IsStashed, "stashed"), COLUMN(AirportId, "airport_id"));
// Upgrades and Expansions are not listed, so reading this row alone leaves both lists empty.
// Whoever loads equipment has to fill them separately.
REFLECT(EquipmentRow, COLUMN(WearPercentage, "wear_percentage"), COLUMN(WearResistance, "wear_resistance"),
        COLUMN(Closed, "closed"), COLUMN(ClosedToggleDate, "closed_date"),
        COLUMN(PerformanceRating, "performance_ranking"), COLUMN(Index, "equipment_index"));
REFLECT(ServiceEquipmentRow, COLUMN(AssignedTruckCount, "assigned_truck_count"));
// Holds the UID of a RampRow, not its RampID. Matching it against ramp_id would compare a unique
// id with a display number.
REFLECT(BoardingDeskRow, COLUMN(Ramp, "ramp_uid"));
REFLECT(RampRow, COLUMN(RampType, "ramp_type"), COLUMN(RampID, "ramp_id"));
REFLECT(ShopRow, COLUMN(TotalCashEarned, "cash_earned"), COLUMN(RentEarnings, "rent_earnings"),
        COLUMN(DailyCustomers, "daily_customers"), COLUMN(UncollectedEarnings, "uncollected_ingame_sales"));
REFLECT(FuelDepotRow, COLUMN(CurrentFuel, "current_fuel"));
REFLECT(VehicleDepotRow, COLUMN(ParkingSlotsUnlocked, "parking_slots_unlocked"),
        COLUMN(MaintenanceAgentsAssigned, "maintenance_agents_assigned"));
// The column's name is misspelt in existing saves.
REFLECT(CateringBuildingRow, COLUMN(CurrentMeals, "currrent_meals"));
REFLECT(ChristmasFactoryRow, COLUMN(CurrentGifts, "current_gifts"));
REFLECT(CabinCleaningBuildingRow, COLUMN(CurrentGarbage, "current_garbage"));

void SceneObjectRow::SetPosition(Vector3 world) {
    PositionX = world.x;
    PositionY = world.y;
    PositionZ = world.z;
}

// Keeps the angles just as they are given. GetRotation turns them back into a quaternion when one
// is needed.
void SceneObjectRow::SetRotation(Vector3 localEulerDegrees) {
    RotationX = localEulerDegrees.x;
    RotationY = localEulerDegrees.y;
    RotationZ = localEulerDegrees.z;
}

// Prints the status as its stored text and the three times as raw numbers. The first two are real
// time and the last is game time, so they cannot be compared with each other.
std::string BuildableRow::ToString() const {
    return fmt::format(
        " - Unique ID: {} | BuilderStatus: {} | ConstructionStartTime: {} | ConstructionEndTime: {} | ActivationDate: "
        "{}",
        UID, BuilderStatus.Text, ConstructionIrlStartTime, ConstructionIrlEndTime, ActivationDate);
}

// Nothing is sorted here: the result follows the order of Upgrades, so that list must hold the
// levels in the order they were bought. Matching entries with timestamps 100 and then 250 give
// {100, 250}, and the size of the result is the number of matches. An id without a match gives an
// empty list.
std::vector<std::int64_t> EquipmentRow::GetUpgradeTimesOfType(std::string_view upgradeId) const {
    std::vector<std::int64_t> times;
    for (const EquipmentUpgradeRow& upgrade : Upgrades) {
        if (upgrade.UpgradeId == upgradeId) times.push_back(upgrade.Timestamp);
    }
    return times;
}

}  // namespace paxhaven
