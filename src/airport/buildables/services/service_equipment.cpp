/*
 * Lends depot vehicles to service buildings and keeps the engine twin and the save in step with
 * them. A change of count goes through the vehicle: the building picks one and calls its
 * SetServiceEquipment, and the vehicle calls back AddVehicle or RemoveVehicle, which update the
 * twin and save. The subscriptions in _whileWorking live from AddToGameEngine to
 * RemoveFromGameEngine. They send vehicles back on closing and repeat the check for a missing
 * truck when vehicles or flights change.
 */
#include "airport/buildables/services/service_equipment.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/vehicles/engine_vehicle_interface.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {
namespace {

/// The first vehicle of that kind that is free for a job and works for `building`, or for none.
Ref<IVehicle> FindAvailable(VehicleType type, const Ref<ServiceEquipment>& building) {
    for (const Ref<VehicleDepot>& depot : GameEngine::BuildableManager().All<VehicleDepot>()) {
        for (const Ref<IVehicle>& vehicle : depot->TrucksOf(type)) {
            // Passing null finds vehicles that work for nobody, passing a building finds its own.
            // A busy vehicle is skipped in both cases, so it is neither lent out nor taken back
            // through here.
            if (vehicle->GetServiceEquipment().Get() == building.Get() && vehicle->GetEngineVehicle()->IsAvailable())
                return vehicle;
        }
    }
    return nullptr;
}

}  // namespace

REFLECT(ActionPoint, _waitingPoints);
REFLECT(ServiceEquipment);

const Ptr<EngineVehicleActionPoint>& ActionPoint::UpdateEnginePosition() {
    // Made on the first call and reused afterwards, so holders of the pointer see later moves. The
    // waiting points are cleared before they are added again; otherwise three marks would become
    // six on the second call.
    if (!_engineVehicleActionPoint) _engineVehicleActionPoint = Make<EngineVehicleActionPoint>();
    _engineVehicleActionPoint->SetPosition(GetTransform().Position());
    _engineVehicleActionPoint->WaitingPoints.clear();
    for (const Ref<Transform>& point : _waitingPoints) _engineVehicleActionPoint->AddWaitingPoints({point->Position()});
    return _engineVehicleActionPoint;
}

EngineServiceEquipment& ServiceEquipment::Twin() const {
    // The cast to a reference throws std::bad_cast if the twin is of another type.
    return dynamic_cast<EngineServiceEquipment&>(*GetEngineBuildable());
}

EngineVehicleLevel& ServiceEquipment::EngineTruckLevel() const {
    return GlobalUpgradeManager::FindEngineVehicleUpgrade(GetTrade().Vehicle);
}

int ServiceEquipment::MaxTrucks() const {
    return Twin().MaxVehicles();
}

int ServiceEquipment::AssignedVehicleCount() const {
    return Twin().AssignedVehicles().Count();
}

Observable<int> ServiceEquipment::OnAssignedVehicleCountChanged() const {
    return Twin().AssignedVehicles().ObserveCountChanged();
}

void ServiceEquipment::SetAssignedTruckCount(int count) {
    // Both ends are allowed. With a maximum of 4, the counts 0 and 4 pass, while -1 and 5 are
    // logged and change nothing.
    if (count < 0 || count > MaxTrucks())
        return Log::Error(fmt::format("Trying to set an incorrect number of trucks: {}", count));
    // Read once, because the real count moves while the loops run. At most one loop does any work:
    // from 3 to 1 it removes twice, from 1 to 3 it adds twice. A step that finds no free vehicle
    // does nothing, so the result can fall short of the request.
    const int assigned = AssignedVehicleCount();
    for (int truck = assigned; truck > count; --truck) RemoveVehicleFromDepot();
    for (int truck = assigned; truck < count; ++truck) AddVehicleFromDepot();
}

void ServiceEquipment::ActivateTrucks(bool activate) {
    SetAssignedTruckCount(activate ? MaxTrucks() : 0);
    // Saves even when no vehicle moved, in which case AddVehicle and RemoveVehicle have written
    // nothing.
    SaveAssignedTruckCount();
}

void ServiceEquipment::AddVehicleFromDepot() {
    if (const Ref<IVehicle> vehicle = FindAvailable(GetTrade().Vehicle, nullptr)) vehicle->SetServiceEquipment(this);
}

void ServiceEquipment::RemoveVehicleFromDepot() {
    if (const Ref<IVehicle> vehicle = FindAvailable(GetTrade().Vehicle, this)) vehicle->SetServiceEquipment(nullptr);
}

void ServiceEquipment::AddVehicle(const IVehicle& vehicle) {
    const Ptr<IEngineVehicle> truck = vehicle.GetEngineVehicle();
    // Checked before anything is changed, so a vehicle of the wrong kind leaves the twin and the
    // save as they were.
    if (truck->GetVehicleType() != GetTrade().Vehicle)
        throw std::invalid_argument("A vehicle of another kind cannot work for " + BuildableId());
    // The link is set before the vehicle joins the observed list, and the save comes last so that
    // its count includes the new vehicle.
    truck->SetAssociatedServiceEquipment(GetEngineBuildable().As<EngineServiceEquipment>());
    Twin().AddVehicle(truck);
    SaveAssignedTruckCount();
}

void ServiceEquipment::RemoveVehicle(const IVehicle& vehicle) {
    Twin().RemoveVehicle(vehicle.GetEngineVehicle());
    vehicle.GetEngineVehicle()->SetAssociatedServiceEquipment(nullptr);
    SaveAssignedTruckCount();
}

void ServiceEquipment::SaveAssignedTruckCount() const {
    ServiceEquipmentRow row;
    FillRow(row);
    row.AssignedTruckCount = AssignedVehicleCount();
    // The table name is passed along because the kinds do not share one row type.
    Saved<BuildableTables>().UpdateTruckCount(GetTableName(), row);
}

bool ServiceEquipment::FlightRequiringServicePlanned() const {
    // Flights that are not commercial are skipped. The end of take-off must lie strictly in the
    // future, so a flight whose end equals the current time no longer counts.
    return std::ranges::any_of(SimulationEngineData::Instance().FlightList, [this](const Ptr<IFlight>& each) {
        const Ptr<CommercialFlight> flight = each.As<CommercialFlight>();
        return flight && flight->TheoreticalTakeOffEndTime > GameEngine::GetTime() &&
               std::ranges::count(flight->GetContractInfo()->NecessaryServicesIds(), GetTrade().ServiceId) > 0;
    });
}

bool ServiceEquipment::LacksTruck() const {
    // The scan of the flight list stands last, so it runs only when the cheaper tests have all
    // passed.
    return IsActive() && !IsBeingDestroyed() && !IsBeingSold() && !IsStashed() && AssignedVehicleCount() == 0 &&
           FlightRequiringServicePlanned();
}

void ServiceEquipment::VerifyTruckAssignment() {
    // Reports false as well as true, so the controller also hears when the lack is over.
    UIWorldItemTruckNotAssignedController::Instance()->TruckNotAssignedFeedback(this, LacksTruck());
}

void ServiceEquipment::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // Emptied first, so that adding the building twice does not double its subscriptions.
    _whileWorking.Clear();
    // Reacts to closing only; opening again brings no vehicles back through this subscription.
    Twin().Closed.WhereTrue().Subscribe([this] { ActivateTrucks(false); }).AddTo(_whileWorking);
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] { SubscribeActionsOnGameReady(); })
        .AddTo(_whileWorking);
}

void ServiceEquipment::SubscribeActionsOnGameReady() {
    Twin()
        .AssignedVehicles()
        .ObserveCountChanged(true)
        .Subscribe([this] { VerifyTruckAssignment(); })
        .AddTo(_whileWorking);
    // Throttled because each run may scan the whole flight list: ten flights added in one frame
    // lead to one check.
    SimulationEngineData::Instance()
        .FlightList.ObserveCountChanged(true)
        .ThrottleToEndOfFrame()
        .Subscribe([this] { SubscribeActionsOnFlightListChanged(); })
        .AddTo(_whileWorking);
}

void ServiceEquipment::RemoveFromGameEngine() {
    Equipment::RemoveFromGameEngine();
    // Dropped before the vehicles are released, so the changes of count below do not each trigger
    // a check. The single call at the end replaces them.
    _whileWorking.Clear();
    // Closing it sent back only the vehicles that were idle.
    for (const Ref<VehicleDepot>& depot : GameEngine::BuildableManager().All<VehicleDepot>()) {
        for (const Ref<IVehicle>& vehicle : depot->AllTrucks()) {
            if (vehicle->GetServiceEquipment() == this) vehicle->SetServiceEquipment(nullptr);
        }
    }
    VerifyTruckAssignment();
}

void ServiceEquipment::SetEngineEquipmentPositionAndRotation() {
    Equipment::SetEngineEquipmentPositionAndRotation();
    // Rebuilt from nothing on every call, otherwise each move of the building would list its
    // points again. Inactive children are included.
    Twin().ActionPoints.clear();
    for (const Ref<ActionPoint>& point : GetComponentsInChildren<ActionPoint>(Inactive::Include))
        Twin().ActionPoints.push_back(point->UpdateEnginePosition());
}

bool ServiceEquipment::HasBusyTruck() const {
    // With no vehicles assigned all_of is true, so an empty building is not busy.
    return !std::ranges::all_of(Twin().AssignedVehicles(),
                                [](const Ptr<IEngineVehicle>& truck) { return truck->IsAvailable(); });
}

bool ServiceEquipment::TrySetClosed(bool closed, std::int64_t toggleDate) {
    // Asked before closing, because closing takes back only vehicles that are free.
    if (HasBusyTruck()) return Refuse(GetTrade().CantCloseLocalizedKey);
    SetClosed(closed, toggleDate);
    return true;
}

void ServiceEquipment::Unstash() {
    Equipment::Unstash();
    // Checked after the base call, since LacksTruck is false for as long as the building is
    // stashed.
    VerifyTruckAssignment();
}

}  // namespace paxhaven
