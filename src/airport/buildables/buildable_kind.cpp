/*
 * Ties kinds of buildable to their rows in the save and, where they have one, to their twin in the
 * simulation. SavedAs builds a row in steps, from the base class to the kind's own columns, and
 * hands it to the buildable tables; it also fetches stashed rows of the same type. BuildableKind
 * adds typed access to the twin. The template bodies live here, so the list of instantiations
 * decides which kinds can link. The last function sorts buildables into financial categories by
 * their class.
 */
#include "airport/buildables/buildable_kind.h"

#include "airport/buildables/airside/buildings.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/debug_buildable.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/baggage_carousel.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/furniture.h"
#include "airport/buildables/terminal/shop.h"
#include "airport/builder/worksite.h"
#include "economy/wallet/finance_utils.h"
#include "engine/core/log.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"

namespace paxhaven {
namespace {

// Matches derived classes as well, because dynamic_cast succeeds for them: GenericRamp also covers
// Ramp and GeneralAviationRamp. It stops at the first match.
template <class... Kinds>
bool IsAnyOf(const Buildable& buildable) {
    return (dynamic_cast<const Kinds*>(&buildable) || ...);
}

}  // namespace

template <class RowClass, class Base>
std::string_view SavedAs<RowClass, Base>::GetTableName() const {
    return RowClass::kTable;
}

template <class RowClass, class Base>
RowClass SavedAs<RowClass, Base>::SaveRow() const {
    RowClass row;
    // The base class fills its part first and FillOwnColumns runs last, so a kind can still
    // overwrite what was set before it.
    this->FillRow(row);
    // Decided at compile time, so only a base whose row derives from ServiceEquipmentRow needs to
    // have AssignedVehicleCount.
    if constexpr (std::derived_from<RowClass, ServiceEquipmentRow>)
        row.AssignedTruckCount = this->AssignedVehicleCount();
    FillOwnColumns(row);
    return row;
}

template <class RowClass, class Base>
void SavedAs<RowClass, Base>::AddToSave() {
    std::vector<EquipmentUpgradeRow> upgrades;
    // Rows that do not derive from EquipmentRow have no upgrades; the list is then passed on
    // empty.
    if constexpr (std::derived_from<RowClass, EquipmentRow>) upgrades = this->SaveUpgrades();
    Saved<BuildableTables>().AddBuildable(SaveRow(), upgrades);
}

template <class RowClass, class Base>
Buildable::StashedRows SavedAs<RowClass, Base>::GetStashedBuildablesOfSameType() const {
    std::vector<RowClass> rows;
    // Equipment rows have their own fetch; the row's class picks it when the template is compiled.
    if constexpr (std::derived_from<RowClass, EquipmentRow>) {
        rows = Saved<BuildableTables>().FetchStashedEquipments<RowClass>();
    } else {
        rows = Saved<BuildableTables>().FetchStashedBuildables<RowClass>();
    }
    Buildable::StashedRows stashed;
    // The rows are moved into objects of their own, so callers can hold stashed rows of any kind
    // as one type. The local vector is not read again.
    for (RowClass& row : rows) stashed.push_back(Make<RowClass>(std::move(row)));
    return stashed;
}

template <class TwinClass, class RowClass, class Base>
TwinClass& BuildableKind<TwinClass, RowClass, Base>::Twin() const {
    // The engine buildable is dereferenced without a test, so it must be set before this is
    // called.
    return dynamic_cast<TwinClass&>(*this->GetEngineBuildable());
}

// Builds the class names from one word: KIND(Runway, Equipment) instantiates SavedAs with
// RunwayRow and BuildableKind with EngineRunway and RunwayRow. A new kind needs a line below with
// the same base as its class, or its use elsewhere will not link.
#define KIND(Name, Base)                     \
    template class SavedAs<Name##Row, Base>; \
    template class BuildableKind<Engine##Name, Name##Row, Base>

// Decorations have no twin, so they need only the save half and do not go through the macro.
template class SavedAs<DecorationRow, Buildable>;
KIND(SeatPackage, BuildableWithEngineEquivalent);
KIND(AdministrativeBuilding, Equipment);
KIND(ATC, Equipment);
KIND(FuelDepot, Equipment);
KIND(PlaneHangar, Equipment);
KIND(Runway, Equipment);
KIND(Taxiway, Equipment);
KIND(VehicleDepot, Equipment);
KIND(Worksite, Equipment);
KIND(BaggageCarousel, EquipmentWithQueue);
KIND(BoardingDesk, EquipmentWithQueue);
KIND(CheckInDesk, EquipmentWithQueue);
KIND(PAXService, EquipmentWithQueue);
KIND(PoliceControl, EquipmentWithQueue);
KIND(SecurityGate, EquipmentWithQueue);
KIND(Shop, EquipmentWithQueue);
KIND(GeneralAviationRamp, GenericRamp);
KIND(Ramp, GenericRamp);
KIND(FuelStation, ServiceEquipment);
KIND(InspectionBuilding, ServiceEquipment);
KIND(CabinCleaningBuilding, ServiceEquipmentWithStock);
KIND(CateringBuilding, ServiceEquipmentWithStock);
KIND(ChristmasFactory, ServiceEquipmentWithStock);

// GetRefundOperation files a sale under this category. A new kind must be added to one of these
// lists, or its refunds fall to the end, where they log an error and land in Default.
FinancialOperationCategory FinancialOperationUtils::BuildableFinancialCategory(const Buildable& buildable) {
    using Category = FinancialOperationCategory;
    if (IsAnyOf<ATC, GenericRamp, Runway, Taxiway>(buildable)) return Category::AirportApron;
    if (IsAnyOf<AdministrativeBuilding, PlaneHangar>(buildable)) return Category::Management;
    if (IsAnyOf<BoardingDesk, CheckInDesk, PoliceControl, SecurityGate, Worksite>(buildable))
        return Category::TerminalEquipments;
    if (IsAnyOf<Decoration, DebugBuildable, PAXService, SeatPackage, Shop>(buildable)) return Category::TerminalShops;
    if (IsAnyOf<VehicleDepot>(buildable)) return Category::VehicleDepot;
    if (IsAnyOf<FuelDepot, FuelStation>(buildable)) return Category::FuelService;
    if (IsAnyOf<CateringBuilding>(buildable)) return Category::CateringService;
    if (IsAnyOf<InspectionBuilding>(buildable)) return Category::InspectionService;
    if (IsAnyOf<BaggageCarousel>(buildable)) return Category::LuggageService;
    if (IsAnyOf<ChristmasFactory>(buildable)) return Category::ChristmasService;
    if (IsAnyOf<CabinCleaningBuilding>(buildable)) return Category::CabinCleaningService;
    Log::Error("Unknown buildable financial category: buildable " + buildable.Path());
    return Category::Default;
}

}  // namespace paxhaven
