/*
 * Fills the detail page of a building that borrows vehicles, and lets the player change how many
 * it has. Initialize sets the fixed texts once and gives the bindings closures that reread the
 * building and the depots' counts. The counter's Setter leads to OnTruckAssignmentChange, which
 * writes to the building and then sets the counter again from what the building really got. A
 * watch on the building's state ends in the same counter set-up, so changes made elsewhere reach
 * it too. The remaining methods count signed contracts and build the analytics parameters that a
 * derived kind can send from LogAssignment.
 */
#include "ui/equipmentpopups/kinds/service_popup_info.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/utils/vehicle_helpers.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/framework/buildable_popup_info.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/framework/popup_displays.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

using namespace PopupTexts;

// A kind that lends its vehicles from one level for the whole airport has neither the total nor the level's row.
REFLECT(ServicePopupInfo, _equipmentCostDisplay, _trucksAssignCount, _vehicleAssignTitle, _vehicleAssignAvailability,
        OPTIONAL(_totalTrucks), _trucksAvailable, OPTIONAL(_assignLink), OPTIONAL(_truckInfoUpgrade), _assignTitleKey,
        _cannotReduceKey, _equipmentCountKey, OPTIONAL(_buyVehicleCard), OPTIONAL(_buyVehicleButton),
        OPTIONAL(_buyVehicleLabel), OPTIONAL(_buyVehicle));

Ref<ServiceEquipment> ServicePopupInfo::Building() const {
    return _buildable.As<ServiceEquipment>();
}

// The cast is dereferenced unchecked, so a kind may call this only if its vehicle's upgrade is a
// SupplyTruckUpgrade.
const SupplyTruckUpgrade& ServicePopupInfo::Truck() const {
    return *Building()->EngineTruckLevel().GetVehicleUpgradeInfo().GetVehicleUpgrade().As<SupplyTruckUpgrade>();
}

void ServicePopupInfo::Initialize() {
    const Ref<ServiceEquipment> building = Building();
    const VehicleType type = building->GetTrade().Vehicle;
    _bindings.ShowDailyCost(_equipmentCostDisplay, building);
    if (_truckInfoUpgrade) {
        _truckInfoUpgrade->Init(building->EngineTruckLevel(), Header().Dismantle(),
                                FinancialOperationUtils::BuildableFinancialCategory(*building), true);
    }
    GetComponentInParent<EquipmentPopupInfoContainer>()->ServiceEquipmentCommon().SetEquipmentCountTitle(
        Localize(_equipmentCountKey));

    _vehicleAssignTitle->SetText(Localize(_assignTitleKey, {{"#VEHICLETYPE", Localize(Utils::GetNameKey(type))}}));
    // This closure and the next hold copies of the type and the icon, because the bindings call
    // them after Initialize has returned.
    const auto free = [type] { return VehicleHelpers::GetAvailableVehicleCount(type); };
    // With 3 vehicles and an icon numbered 7 the text is "3 <sprite=7>". TruckIcon is virtual and
    // is asked once, here.
    const auto trucks = [icon = TruckIcon()](int count) { return fmt::format("{} <sprite={}>", count, icon); };
    _bindings.Show(_trucksAvailable, [=] { return trucks(free()); });
    if (_totalTrucks) {
        // The total is not stored anywhere: 3 free and 5 assigned vehicles of the type give 8.
        _bindings.Show(_totalTrucks, [=] { return trucks(free() + VehicleHelpers::GetAssignedVehicleCount(type)); });
    }
    _bindings.Show(_vehicleAssignAvailability, [building, free] {
        return Localize("Menus/PopupInfos/Elements/AvailableVehicles",
                        {{"#COUNT", Whole(free())}, {"#LEVEL", Whole(building->EngineTruckLevel().Level())}});
    });

    if (_assignLink) {
        _bindings.Keep(_assignLink->OnClick().Subscribe(
            [this] { GetComponentInParent<EquipmentPopupInfoContainer>()->OpenTab(BuildableInfoPopupTab::General); }));
    }

    // Hidden first, so that a card without a destination stays hidden: only the watch below can
    // show it.
    if (_buyVehicleCard) _buyVehicleCard->SetActive(false);
    if (_buyVehicleCard && _buyVehicle) {
        _buyVehicleLabel->SetText(
            Localize("Menus/LicenceScreen/Tooltip/GoTo",
                     {{"#VALUE", Localize(_buyVehicle->TargetNameKey("Config/Licences/Conditions/VehicleDepot"))}}));
        // The handler holds the redirection itself and not the page, so it needs nothing from the
        // page once the popups have been told to close.
        _bindings.Keep(_buyVehicleButton->OnClick().Subscribe([redirection = _buyVehicle] {
            UIManager::Instance()->CloseAllUiPopups(false, false);
            redirection->Execute();
        }));
        // The counter's + is greyed then, and nothing else would say where a vehicle comes from.
        const auto noneToCome = [building] {
            // The assignable count includes the vehicles that the building already has. With 2
            // assigned and a maximum of 4, an assignable count of 2 shows the card and a count of
            // 3 hides it.
            return !building->IsClosed() && building->AssignedVehicleCount() < building->MaxTrucks() &&
                   VehicleHelpers::GetAssignableVehicleCount(*building) <= building->AssignedVehicleCount();
        };
        _bindings.Watch(noneToCome, [this, noneToCome] { _buyVehicleCard->SetActive(noneToCome()); });
    }

    // The counter works in floats and the building in whole vehicles, hence the rounding.
    _trucksAssignCount->Setter = [this](float count) { OnTruckAssignmentChange(RoundToInt(count)); };
    _trucksAssignCount->SetCanDecreaseCallback([building] { return building->Twin().HasUnusedVehicles(); });
    _trucksAssignCount->SetUnassignFailedCallback(
        [this] { UIManager::Instance()->OpenGenericFeedbackPopup(Localize(_cannotReduceKey)); });
    // The tuple holds what the counter's bounds and value depend on. The free vehicles belong in
    // it because one bought or released elsewhere raises the upper bound.
    _bindings.Watch(
        [building, free] {
            return std::tuple(building->IsClosed(), building->AssignedVehicleCount(), free(), building->MaxTrucks());
        },
        [this, building] {
            // A closed building gives its vehicles back, and this comes before the refresh so that
            // the counter shows none. If that changes the count, LogAssignment runs as well.
            if (building->IsClosed()) OnTruckAssignmentChange(0);
            RefreshTrucksAssignCount();
        });
    // More vehicles than the maximum come only from the levels' settings or a save.
    if (OverMaximumName().empty()) return;
    _bindings.Watch(
        [building] { return std::pair(building->MaxTrucks(), building->AssignedVehicleCount()); },
        [this, building] {
            // A count equal to the maximum is allowed: with a maximum of 3, the fourth vehicle is
            // the first to be logged.
            if (!IsOverMaximum()) return;
            Log::Error(fmt::format(
                "Too many trucks are being added to {} {} ! (count {} should be lower), max trucks : {}",
                OverMaximumName(), building->BuildableId(), building->AssignedVehicleCount(), building->MaxTrucks()));
        });
}

// Adds no row when the building has no truck count upgrade.
void ServicePopupInfo::CreateTruckCountUpgrade() {
    if (const auto& trucks = Building()->Twin().TruckCount()) CreateUpgrade(*trucks);
}

bool ServicePopupInfo::IsOverMaximum() const {
    const ServiceEquipment& building = *Building();
    return !OverMaximumName().empty() && building.MaxTrucks() < building.AssignedVehicleCount();
}

void ServicePopupInfo::RefreshTrucksAssignCount() {
    // With a maximum of 3 and 4 vehicles assigned, the counter would be given a value above its
    // own upper bound.
    if (!IsOverMaximum()) InitTrucksAssignCount();
}

int ServicePopupInfo::TruckIcon() const {
    return TextIconSheet::GenericTruck;
}

void ServicePopupInfo::InitTrucksAssignCount() {
    const ServiceEquipment& building = *Building();
    // With 5 assignable vehicles and a maximum of 3 the counter runs from 0 to 3; for a closed
    // building both ends are 0.
    const int most =
        building.IsClosed() ? 0 : std::min(VehicleHelpers::GetAssignableVehicleCount(building), building.MaxTrucks());
    _trucksAssignCount->Initialize(0, static_cast<float>(most), static_cast<float>(building.AssignedVehicleCount()), 1);
}

void ServicePopupInfo::OnTruckAssignmentChange(int trucks) {
    const int before = Building()->AssignedVehicleCount();
    // The watch passes 0 each time it runs for a closed building, so a number that changes nothing
    // must end here.
    if (trucks == before) return;
    Building()->SetAssignedTruckCount(trucks);
    // The depots may have given fewer.
    InitTrucksAssignCount();
    // Compares what the building got, not what was asked: a request to go from 3 to 5 that leaves
    // it at 3 logs nothing.
    if (Building()->AssignedVehicleCount() != before) LogAssignment();
}

// Without a haul, contracts of all hauls count. A contract that needs several of the services
// counts once, and an empty list of services gives 0.
int ServicePopupInfo::SignedContracts(std::optional<HaulType> haul, const std::vector<std::string>& services) const {
    int count = 0;
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts) {
        const bool needed =
            std::ranges::any_of(services, [&](const std::string& each) { return contract->HasService(each); });
        // A generated contract counts as signed when the player's contracts hold a save under its
        // id. The save is looked up only for contracts that need one of the services.
        const bool counts = needed && PlayerContractManager::Instance().GetContractSaveById(id) &&
                            (!haul || contract->IsOfHaulType(*haul));
        if (counts) ++count;
    }
    return count;
}

int ServicePopupInfo::SignedContracts(std::optional<HaulType> haul) const {
    return SignedContracts(haul, {Building()->GetTrade().ServiceId});
}

AnalyticsParameters ServicePopupInfo::ContractsByHaul() const {
    // The service's id serves both as the prefix of the parameter names and as the filter.
    const std::string service = Building()->GetTrade().ServiceId;
    return ContractsByHaul(service, {service});
}

AnalyticsParameters ServicePopupInfo::ContractsByHaul(std::string_view name,
                                                      const std::vector<std::string>& services) const {
    return {{"ramp_amount", SimulationEngine::Data().EngineRamps.Count()},
            {fmt::format("{}_SH_contract_signed", name), SignedContracts(HaulType::ShortHaul, services)},
            {fmt::format("{}_MH_contract_signed", name), SignedContracts(HaulType::MediumHaul, services)},
            {fmt::format("{}_LH_contract_signed", name), SignedContracts(HaulType::LongHaul, services)}};
}

void ServicePopupInfo::SendAssignmentEvent(std::string_view trade, std::string_view vehicle,
                                           const AnalyticsParameters& more) const {
    const ServiceEquipment& building = *Building();
    // For "fuel" and "truck" the names are "fuel_truck_amount", "fuel_building_amount",
    // "fuel_building_truck_assigned" and "fuel_truck_level". The first counts this building's
    // vehicles, the third those assigned across the airport.
    AnalyticsParameters parameters = {
        {fmt::format("{}_{}_amount", trade, vehicle), building.AssignedVehicleCount()},
        {fmt::format("{}_building_amount", trade),
         static_cast<int>(building.Twin().GetListOfSameEngineEquipments().size())},
        {fmt::format("{}_building_{}_assigned", trade, vehicle),
         VehicleHelpers::GetAssignedVehicleCount(building.GetTrade().Vehicle)},
        {fmt::format("{}_{}_level", trade, vehicle), building.EngineTruckLevel().Level()}};
    // Appended as they are: a name that repeats one of those above is not merged with it.
    parameters.insert(parameters.end(), more.begin(), more.end());
    parameters.push_back({"airport_id", Airport::Current()->Id()});
    VelkorAnalytics::LogEvent(fmt::format("{}_{}_assigned", trade, vehicle), true, false, std::move(parameters));
}

}  // namespace paxhaven
