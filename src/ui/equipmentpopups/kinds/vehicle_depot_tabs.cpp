/*
 * Fills the popup of a vehicle depot: one page for costs and maintenance agents, one for the list
 * of vehicles. The popup hands its pages the depot and a shared set of bindings, and the pages
 * register there what to read and what to redraw. The parking page feeds an adapter with vehicles,
 * and a row shows one vehicle and takes the player's orders to sell it or release it from its
 * building. Orders go straight to the depot or the vehicle, and the widgets catch up by reading
 * those objects again. Hiding the popup is passed on to the pages.
 */
#include "ui/equipmentpopups/kinds/vehicle_depot_tabs.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "airport/vehicles/vehicle.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/reactive/models/any_model.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/vehicles/engine_luggage_cart.h"
#include "simulation/vehicles/engine_vehicle.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

/// The depot's costs, and the counter of its maintenance agents.
class VehicleDepotGeneralTab final : public VehicleDepotTab {
    REFLECTED(VehicleDepotGeneralTab, VehicleDepotTab);

    void UpdateTabInfo(PopupBindings& bindings, const Ref<VehicleDepot>& depot) override {
        bindings.ShowDailyCost(dailyCostDisplay, depot);
        // The pair serves as the trigger only: the display gets the whole depot. Both halves are
        // needed, since the answer of ShouldApplyDailyCost can change while the repair cost stays
        // the same.
        bindings.Watch(
            [depot] {
                return std::pair(depot->Twin().RepairDailyCost(),
                                 PlayerLevelManager::Instance()->ShouldApplyDailyCost());
            },
            [this, depot] { repairDailyCostDisplay->DisplayRepairCostPerDay(*depot); });
        bindings.Show(parkingSlotLimitText, [depot] {
            return fmt::format("{}/{}", depot->ParkingSlotCount(), depot->MaxParkingSlotCount());
        });
        bindings.Show(vehiclesInServiceText, [depot] { return std::to_string(depot->AllTrucks().Count()); });
        // The level replaces #VALUE in the translated text, so the placeholder has to be spelt the
        // same in the translations.
        bindings.Show(maintenanceAgentLevelText, [depot] {
            return Localize("Menus/PopupInfos/VehicleDepot/General/MaintenanceAgentsLevel",
                            {{"#VALUE", std::to_string(depot->Twin().MaintenanceAgentLevelUpgrade()->Level())}});
        });

        // Needed, maximum and assigned agents, in the order in which they are unpacked below.
        // Reading them as one value means that a change in one of the three sets up the counter
        // again. The depot is captured by value because the function is still called after this
        // method has returned.
        const auto agents = [depot] {
            const EngineVehicleDepot& twin = depot->Twin();
            return std::array<float, 3>{static_cast<float>(twin.GetNeededAgents()),
                                        static_cast<float>(twin.MaintenanceAgentCountUpgrade()->GetMaxAgentCount()),
                                        static_cast<float>(twin.MaintenanceAgentsAssigned.Value())};
        };
        bindings.Watch(agents, [this, agents] {
            const auto [needed, most, assigned] = agents();
            // With 3 agents needed, room for 8 and 5 assigned, the array is {3, 8, 5} and the
            // counter starts from those three numbers.
            maintenanceAgentAssignCount->Initialize(needed, most, assigned, 1);
        });
        // The same count is set and saved again, but tells the analytics nothing new. The cost displays follow the
        // depot on their own.
        maintenanceAgentAssignCount->Setter = [depot](float count) {
            // Has to be read before the update, which leaves nothing to compare with. From 4
            // assigned agents, a count of 5 is sent to the analytics and a count of 4 is only
            // saved.
            const int before = depot->Twin().MaintenanceAgentsAssigned.Value();
            depot->UpdateMaintenanceAgentsAssigned(RoundToInt(count));
            depot->SaveAssignedMaintenanceAgents();
            if (RoundToInt(count) != before) depot->SendParkingStatusAnalytics();
        };
    }

    // The code here uses these widgets without creating them. Their names are repeated in the
    // REFLECT list further down, so a rename has to be made in both places.
    Ref<EquipmentCostDisplay> dailyCostDisplay, repairDailyCostDisplay;
    Ref<Text> parkingSlotLimitText, vehiclesInServiceText, maintenanceAgentLevelText;
    Ref<AssignCounter> maintenanceAgentAssignCount;
};

// The name is the last part of the key: "Waiting" looks up
// Menus/PopupInfos/VehicleDepot/Parking/Status/Waiting. A search for a full key therefore finds no
// use in the code.
std::string StatusText(std::string_view name, const LocalizedString::Parameters& placeholders = {}) {
    return Localize(fmt::format("Menus/PopupInfos/VehicleDepot/Parking/Status/{}", name), placeholders);
}

// Chooses the sentence by the vehicle's status. Luggage carts get their own wording at a service
// building, because there the player wants to know whether they load or unload.
std::string DescribeActivity(const Vehicle& vehicle) {
    const EngineVehicle& twin = vehicle.Twin();
    // Null for any vehicle that is not a luggage cart, so the pointer doubles as the test for one.
    // A cart whose task is something other than Load is described as unloading.
    const auto* cart = dynamic_cast<const EngineLuggageCart*>(&twin);
    const bool isLoading = cart && cart->CurrentTask() == LuggageCartTask::Load;
    const Ref<ServiceEquipment> building = vehicle.GetServiceEquipment();
    // A vehicle without a building leaves #SERVICE empty instead of failing. Only the two service
    // building cases use it, and only when the vehicle is no cart.
    const LocalizedString::Parameters service = {{"#SERVICE", building ? building->BuildableName() : ""}};
    switch (twin.Status().Value()) {
        case VehicleStatus::Available: return StatusText("Available");
        case VehicleStatus::GoingToServiceBuilding:
            if (cart) return StatusText(isLoading ? "GoingToLoadLuggage" : "GoingToUnloadLuggage");
            return StatusText("GoingToServiceBuilding", service);
        case VehicleStatus::ActionAtServiceBuilding:
            if (cart) return StatusText(isLoading ? "LoadingLuggage" : "UnloadingLuggage");
            return StatusText("RefillingAtServiceBuilding", service);
        case VehicleStatus::GoingToRamp: {
            // The ramp is reached through the aircraft and its flight. With no aircraft, or no
            // ramp found under that UID, the sentence is still shown, with an empty name in place
            // of #RAMP.
            const Ptr<CommercialEngineAircraft> aircraft = twin.CommercialAircraft();
            const Ref<Ramp> ramp = aircraft ? Ramp::Find(aircraft->Flight()->RampUID()) : nullptr;
            return StatusText("GoingToRamp", {{"#RAMP", ramp ? ramp->RampName() : ""}});
        }
        case VehicleStatus::Waiting: return StatusText("Waiting");
        case VehicleStatus::ActionAtRamp: return StatusText("ActionAtRamp");
        case VehicleStatus::BackToParkingPosition: return StatusText("BackToVehicleDepot");
    }
    // Reached by a status that has no case above; the row then shows no activity.
    return {};
}

/// A vehicle of the depot: what it does and for whom. While it is parked it can be sold, or taken from its building.
class VehicleDepotVehicleItem final : public ViewHolder {
    REFLECTED(VehicleDepotVehicleItem, ViewHolder);

    // The handlers capture the row and not a vehicle. When BindData gives the row another vehicle,
    // they act on that one without being subscribed again.
    void OnCreate() override {
        ViewHolder::OnCreate();
        // A vehicle that is away opens the feedback popup and keeps the question shut, as
        // CheckIsParked then passes false on.
        _sellButton->OnClick().Subscribe([this] { AskToSell(CheckIsParked()); }).AddTo(this);
        _cancelSellButton->OnClick().Subscribe([this] { AskToSell(false); }).AddTo(this);
        _assignedButton->OnClick()
            .Subscribe([this] {
                // Null releases the vehicle from its building. The button is visible only while
                // Update finds a building to show on it.
                if (CheckIsParked()) _associatedTruck->SetServiceEquipment(nullptr);
            })
            .AddTo(this);
        _confirmSellButton->SetCallback([this] {
            // It may have set off since the question was asked.
            if (!CheckIsParked() || !_associatedTruck->CanBeSold()) return false;
            // The field is emptied before the sale runs, so an Update that comes during or after
            // it finds no vehicle and returns at once.
            std::exchange(_associatedTruck, {})->Sell();
            return true;
        });
    }

    // Sets what stays the same for a vehicle, such as icon, title and price, and leaves the
    // changing parts to Update. Index 3 gives a title that ends in "#3".
    void BindData(const AnyModel& item) override {
        _associatedTruck = item.As<Vehicle>();
        const VehicleInfo& info = _associatedTruck->Info();
        _truckIcon->SetSprite(info.ThumbnailSprite());
        _truckTitle->SetText(fmt::format("{} #{}", Localize(Utils::GetNameKey(info.GetVehicleType())),
                                         _associatedTruck->VehicleIndex()));
        _sellText->SetText(Utils::DisplayDollarValue(info.SellingPrice()));
        // A row may come here with the question still open for its former vehicle; it must not
        // carry over to the new one.
        AskToSell(false);
        Update();
    }

    void Update() override {
        // There is no vehicle before the first BindData and after a sale.
        if (!_associatedTruck) return;
        const EngineVehicle& twin = _associatedTruck->Twin();
        _stateText->SetText(DescribeActivity(*_associatedTruck));
        _agentsAmount->SetText(fmt::format("{}/{}{}", twin.AssignedAgentsCount().Value(), twin.RequiredAgentsCount(),
                                           IconTag(TextIconSheet::MaintenanceAgent)));

        // An understaffed vehicle shows "AgentRequired" and no building, even if it has one. With
        // enough agents, a vehicle that is no ServiceVehicle shows "AllAircraftRamps", and a
        // ServiceVehicle shows the button of its building, or "Unassigned" without one.
        const bool isStaffed = twin.HasRequiredAgents();
        const bool servesAllRamps = isStaffed && !_associatedTruck.As<ServiceVehicle>();
        const Ref<ServiceEquipment> building = isStaffed ? _associatedTruck->GetServiceEquipment() : nullptr;
        _assignedButton->GetSceneObject().SetActive(static_cast<bool>(building));
        if (building) _assignedButtonText->SetText(fmt::format("{} #{}", building->BuildableName(), building->Index()));
        // Empty strings are set on purpose of clearing: the texts would otherwise keep what an
        // earlier call wrote.
        _assignedText->SetText(servesAllRamps ? StatusText("AllAircraftRamps") : "");
        _unassignedText->SetText(servesAllRamps || building ? ""
                                                            : StatusText(isStaffed ? "Unassigned" : "AgentRequired"));
    }

    // More than a question: when the answer is no, it also opens a feedback popup. That suits the
    // click handlers, but a call from Update would bring up popups unasked.
    bool CheckIsParked() const {
        if (_associatedTruck && _associatedTruck->Twin().IsAvailable()) return true;
        UIManager::Instance()->OpenGenericFeedbackPopup(Localize("Menus/PopupInfos/VehicleDepot/Parking/CannotSell"));
        return false;
    }

    /// The question takes the place of the sell button, of the agents and of what the vehicle is doing.
    void AskToSell(bool ask) const {
        _sellParent->SetActive(ask);
        _sellButtonParent->SetActive(!ask);
        _agentsAmount->GetSceneObject().SetActive(!ask);
        _stateText->GetSceneObject().SetActive(!ask);
    }

    Ref<Image> _truckIcon;
    Ref<Text> _truckTitle, _unassignedText, _assignedText, _assignedButtonText, _agentsAmount, _stateText, _sellText;
    Ref<Button> _assignedButton, _sellButton, _cancelSellButton;
    Ref<BooleanButton> _confirmSellButton;
    Ref<SceneObject> _sellParent, _sellButtonParent;
    // Comes from BindData and is emptied by a sale; unlike the widgets above, it is not in the
    // REFLECT list.
    Ref<Vehicle> _associatedTruck;
};

// Adds nothing to the template, but gives this use of it a named type that REFLECT can register
// and the parking tab can hold.
class VehicleDepotParkingAdapter final : public SingleViewTypeAdapter<Ref<Vehicle>> {
    REFLECTED(VehicleDepotParkingAdapter, SingleViewTypeAdapter);
};

class VehicleDepotParkingTab final : public VehicleDepotTab {
    REFLECTED(VehicleDepotParkingTab, VehicleDepotTab);

    void UpdateTabInfo(PopupBindings& bindings, const Ref<VehicleDepot>& depot) override {
        const auto vehicles = [depot] {
            std::vector<Ref<Vehicle>> all;
            for (const Ref<IVehicle>& vehicle : depot->AllTrucks()) all.push_back(vehicle.As<Vehicle>());
            return all;
        };
        // Both the rows and the message for an empty depot depend on the list alone, so they share
        // one watch.
        bindings.Watch(vehicles, [this, vehicles] {
            _adapter->ReplaceImmediate(vehicles());
            _noTrucksMessage->SetActive(vehicles().empty());
        });
        // Watched apart from the list, since a vehicle can become operational or stop being so
        // while the list stays the same. One such vehicle among many is enough for the warning; an
        // empty depot gives false, so it shows no warning.
        const auto hasIdleOne = [vehicles] {
            return std::ranges::any_of(vehicles(),
                                       [](const auto& each) { return !each->Twin().IsOperational().Value(); });
        };
        bindings.Watch(hasIdleOne, [this, hasIdleOne] { _warning->SetActive(hasIdleOne()); });
    }

    // Drops the rows when the popup is hidden; the next UpdateTabInfo registers the watch that
    // fills them again.
    void OnPopupClose() override { _adapter->Clear(); }

    Ref<VehicleDepotParkingAdapter> _adapter;
    Ref<SceneObject> _noTrucksMessage, _warning;
};

class VehicleDepotPopupInfo final : public DetailPopupInfo<VehicleDepot> {
    REFLECTED(VehicleDepotPopupInfo, DetailPopupInfoBase);

    // The pages bind themselves to the shown depot first. The two upgrades are created by the
    // popup itself, level before count.
    void Initialize() override {
        for (const Ref<VehicleDepotTab>& tab : _tabs) tab->UpdateTabInfo(_bindings, Shown());
        CreateUpgrade(*Shown()->Twin().MaintenanceAgentLevelUpgrade());
        CreateUpgrade(*Shown()->Twin().MaintenanceAgentCountUpgrade());
    }

    // Only the parking page depends on the depot's state: it is unavailable while the depot has no
    // vehicles.
    bool IsPageAvailable(BuildableInfoPopupTab tab) const override {
        return tab != BuildableInfoPopupTab::Parking || !Shown()->AllTrucks().IsEmpty();
    }

    void OnHidden() override {
        for (const Ref<VehicleDepotTab>& tab : _tabs) tab->OnPopupClose();
    }

    // Handled through the base type alone, so a further kind of page needs no change in this
    // class.
    std::vector<Ref<VehicleDepotTab>> _tabs;
};

REFLECT(VehicleDepotGeneralTab, dailyCostDisplay, repairDailyCostDisplay, parkingSlotLimitText, vehiclesInServiceText,
        maintenanceAgentLevelText, maintenanceAgentAssignCount);
REFLECT(VehicleDepotVehicleItem, _truckIcon, _truckTitle, _unassignedText, _assignedText, _assignedButtonText,
        _agentsAmount, _stateText, _sellText, _assignedButton, _sellButton, _cancelSellButton, _confirmSellButton,
        _sellParent, _sellButtonParent);
REFLECT(VehicleDepotParkingAdapter);
REFLECT(VehicleDepotParkingTab, _adapter, _noTrucksMessage, _warning);
REFLECT(VehicleDepotPopupInfo, _tabs);

}  // namespace

// Stands outside the unnamed namespace because the header declares this class for other files too.
REFLECT(VehicleDepotTab);

}  // namespace paxhaven
