/*
 * Defines what is saved of placed objects as a chain of structs that grows from general to
 * specific. A row begins with its place and angles, gains identity and construction times, then
 * wear and grade if it is equipment, and last what its own kind needs. The structs with a kTable
 * are the ones that are stored, while those without it only share fields. A column added to a
 * shared struct therefore reaches the table of each kind derived from it.
 */
#pragma once

#include <vector>

#include "app/config/aircraft/haul_type.h"
#include "engine/core/math.h"
#include "save/rows/builder_status.h"
#include "save/rows/stored_name.h"
#include "save/rows/upgrade_rows.h"
#include "save/tables/ranking.h"

namespace paxhaven {

// Position and angles are six separate numbers because each has a column of its own. The getters
// and setters convert between them and the engine's types.
struct SceneObjectRow {
    REFLECTED(SceneObjectRow);

    Vector3 GetPosition() const { return {PositionX, PositionY, PositionZ}; }
    // Built anew from the stored angles on each call. A row with all angles at 0 gives no
    // rotation.
    Quaternion GetRotation() const { return FromEuler({RotationX, RotationY, RotationZ}); }
    void SetPosition(Vector3 world);
    void SetRotation(Vector3 localEulerDegrees);

    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
};

/// What is saved of anything that the player places. Each kind below names its table.
struct BuildableRow : SceneObjectRow {
    REFLECTED(BuildableRow, SceneObjectRow);

    std::string ToString() const;

    // Other rows point at a placed object by this id, as BoardingDeskRow does with its ramp, so
    // changing it would break those links.
    std::string UID;
    /// The id of its configuration.
    std::string TemplateId;
    std::string SkinId;
    /// These two are real time.
    std::int64_t ConstructionIrlStartTime = 0;
    std::int64_t ConstructionIrlEndTime = 0;
    /// Game time.
    std::int64_t ActivationDate = 0;
    // The enum needs its namespace here because the member has the same name as its type.
    StoredName<paxhaven::BuilderStatus> BuilderStatus;
    bool IsDefaultBuildable = false;
    bool IsStashed = false;
    int AirportId = 0;
};

// Adds wear, opening and grade to what can be placed. Seat packages and decorations derive from
// BuildableRow directly and have none of these.
struct EquipmentRow : BuildableRow {
    REFLECTED(EquipmentRow, BuildableRow);

    /// When each level of the upgrade was bought, from the first.
    std::vector<std::int64_t> GetUpgradeTimesOfType(std::string_view upgradeId) const;

    float WearPercentage = 0;
    int WearResistance = 0;
    bool Closed = false;
    std::int64_t ClosedToggleDate = 0;
    /// Unset for equipment that has no grade.
    StoredName<Ranking> PerformanceRating;
    int Index = 0;

    /// These two have tables of their own.
    std::vector<EquipmentUpgradeRow> Upgrades;
    std::vector<EquipmentExpansionRow> Expansions;
};

// Shared by the buildings that have trucks assigned to them. The fuel depot and the vehicle depot
// derive from EquipmentRow instead, so they have no truck count.
struct ServiceEquipmentRow : EquipmentRow {
    REFLECTED(ServiceEquipmentRow, EquipmentRow);

    int AssignedTruckCount = 0;
};

// Adds no fields and no reflection. It only gives both kinds of ramp a common type.
struct GenericRampRow : EquipmentRow {};

struct SeatPackageRow : BuildableRow {
    static constexpr char kTable[] = "seat_package";
};

struct DecorationRow : BuildableRow {
    static constexpr char kTable[] = "decoration";
};

// This row and those after it down to BaggageCarouselRow differ only in their table. Their columns
// are exactly those of EquipmentRow, so a column added there has to exist in all of these tables.
struct WorksiteRow : EquipmentRow {
    static constexpr char kTable[] = "worksite";
};

struct CheckInDeskRow : EquipmentRow {
    static constexpr char kTable[] = "checkin_desk";
};

struct SecurityGateRow : EquipmentRow {
    static constexpr char kTable[] = "security_gate";
};

struct PoliceControlRow : EquipmentRow {
    static constexpr char kTable[] = "police_control";
};

struct TaxiwayRow : EquipmentRow {
    static constexpr char kTable[] = "taxiway";
};

struct RunwayRow : EquipmentRow {
    static constexpr char kTable[] = "runway";
};

struct ATCRow : EquipmentRow {
    static constexpr char kTable[] = "atc";
};

struct AdministrativeBuildingRow : EquipmentRow {
    static constexpr char kTable[] = "administrative_building";
};

struct PlaneHangarRow : EquipmentRow {
    static constexpr char kTable[] = "plane_hangar";
};

struct PAXServiceRow : EquipmentRow {
    static constexpr char kTable[] = "pax_service";
};

struct BaggageCarouselRow : EquipmentRow {
    static constexpr char kTable[] = "baggage_carousel";
};

// Has neither the haul type nor the visible number of a RampRow, and is kept in a different table.
struct GeneralAviationRampRow : GenericRampRow {
    static constexpr char kTable[] = "general_aviation_ramp";
};

// Holds no fuel amount of its own. The stock is in FuelDepotRow::CurrentFuel.
struct FuelStationRow : ServiceEquipmentRow {
    static constexpr char kTable[] = "fuel_station";
};

struct InspectionBuildingRow : ServiceEquipmentRow {
    static constexpr char kTable[] = "inspection_building";
};

struct BoardingDeskRow : EquipmentRow {
    REFLECTED(BoardingDeskRow, EquipmentRow);
    static constexpr char kTable[] = "boarding_desk";

    /// The unique id of the ramp that it serves, if any.
    std::string Ramp;
};

struct RampRow : GenericRampRow {
    // Names EquipmentRow as the base although the struct derives from GenericRampRow, which has no
    // reflection to refer to. No column is lost, because GenericRampRow has no fields. If it were
    // given columns, this line would have to name it instead.
    REFLECTED(RampRow, EquipmentRow);
    static constexpr char kTable[] = "ramp";

    StoredName<HaulType> RampType;
    /// The number that the player sees.
    int RampID = 0;
};

struct ShopRow : EquipmentRow {
    REFLECTED(ShopRow, EquipmentRow);
    static constexpr char kTable[] = "shop";

    // These four are independent values. The row does not derive one from another, and it does not
    // start DailyCustomers afresh for a new day.
    std::int64_t TotalCashEarned = 0;
    std::int64_t RentEarnings = 0;
    std::int64_t DailyCustomers = 0;
    std::int64_t UncollectedEarnings = 0;
};

struct FuelDepotRow : EquipmentRow {
    REFLECTED(FuelDepotRow, EquipmentRow);
    static constexpr char kTable[] = "fuel_depot";

    // The row sets no limits on this amount. Whoever changes it has to keep it between empty and
    // full.
    float CurrentFuel = 0;
};

struct VehicleDepotRow : EquipmentRow {
    REFLECTED(VehicleDepotRow, EquipmentRow);
    static constexpr char kTable[] = "vehicle_depot";

    int ParkingSlotsUnlocked = 0;
    int MaintenanceAgentsAssigned = 0;
};

struct CateringBuildingRow : ServiceEquipmentRow {
    REFLECTED(CateringBuildingRow, ServiceEquipmentRow);
    static constexpr char kTable[] = "catering_building";

    float CurrentMeals = 0;
};

struct ChristmasFactoryRow : ServiceEquipmentRow {
    REFLECTED(ChristmasFactoryRow, ServiceEquipmentRow);
    static constexpr char kTable[] = "christmas_factory";

    float CurrentGifts = 0;
};

struct CabinCleaningBuildingRow : ServiceEquipmentRow {
    REFLECTED(CabinCleaningBuildingRow, ServiceEquipmentRow);
    static constexpr char kTable[] = "cabin_cleaning_building";

    // Runs the opposite way to meals and gifts: CurrentFlightStateRow counts those as withdrawn
    // from a building, but garbage as given to it.
    float CurrentGarbage = 0;
};

}  // namespace paxhaven
