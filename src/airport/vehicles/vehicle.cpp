/*
 * Ties a vehicle in the scene to its simulated twin: each frame the twin is stepped first, then
 * its place and rotation are copied to the transform, and status changes reach the animator
 * through a subscription. A depot calls SetVehicleDepot before InitializeVehicle, because a new id
 * is built from the depot's UID. ServiceVehicle adds the link to the building that employs it, and
 * keeps both ends and the saved row in step. While the light simulation runs, neither the stepping
 * nor the animation happens here.
 */
#include "airport/vehicles/vehicle.h"

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/vehicles/vehicle_animators.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/random.h"
#include "engine/locale/translations.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/helpers/text/display_names.h"
#include "progression/tutorial/game_interactions.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/vehicle_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_global_vehicle_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/vehicles/engine_service_vehicle.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/actor_controllers.h"

namespace paxhaven {

REFLECT(Vehicle, _info, _selectable, _vehicleHidingBoundsObject);
REFLECT(ServiceVehicle);

void Vehicle::OnCreate() {
    // InitializeVehicle may have made and set up the twin already; a second one would lose that
    // state.
    if (!_engineVehicle) _engineVehicle = CreateTwin();
}

void Vehicle::OnStart() {
    const Ref<VehicleAnimatorManager> animator = GetComponent<VehicleAnimatorManager>();
    if (!animator) return;
    // While the light simulation runs, the inner stream is empty, so no status reaches the
    // animator; when it stops, the twin's own status stream takes over. The aircraft is read on
    // delivery, one frame after the status. AddTo ends the subscription with the vehicle, which
    // both lambdas need because they hold `this`.
    LightSimulation::SimulationIsRunning()
        .SelectSwitch([this](bool running) {
            return running ? Observable<VehicleStatus>::Empty() : Observable<VehicleStatus>(Twin().Status());
        })
        .DelayFrame(1)
        .Subscribe([this, animator](VehicleStatus status) {
            animator->SetVehicleAnimation(status, Twin().CommercialAircraft());
        })
        .AddTo(this);
}

void Vehicle::OnDestroy() {
    // Its aircraft and its building must not keep a vehicle that nothing drives any more.
    if (_engineVehicle) Twin().Reset();
}

void Vehicle::Update() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    // An airport that is left unloads its engine first: its vehicles stand still for the frames that they outlive it.
    if (!GlobalUpgradeManager::Instance()) return;
    Twin().InGameSimulation(GameEngine::DeltaTime());
    FollowTwin();
    // Tested only on the move: a vehicle that has stopped keeps the visibility it had last.
    if (Twin().IsDriving()) HideInsideZone();
}

void Vehicle::FollowTwin() const {
    Transform& transform = GetTransform();
    const Vector3 offset = transform.Position() - Twin().Position();
    if (glm::dot(offset, offset) >= 1e-10F) transform.SetPosition(Twin().Position());
    if (glm::dot(transform.Rotation(), Twin().Rotation()) <= 0.999999F) transform.SetRotation(Twin().Rotation());
}

void Vehicle::HideInsideZone() {
    const std::optional<Bounds>& zone = GameEngine::GlobalVehicleManager().VehiclesHidingZone;
    if (!zone) return;
    // The box is centred on the object's position and reaches half its scale to each side; the
    // object's rotation is not passed on.
    const bool hidden =
        zone->Intersects({_vehicleHidingBoundsObject->Position(), _vehicleHidingBoundsObject->LocalScale() / 2.0F});
    // Stores the new state and compares the old one, so the renderers are walked only on a change.
    // TrySelectByTap reads the same flag.
    if (std::exchange(_hidden, hidden) == hidden) return;
    // Inactive children are included, or one switched on later would show in a hidden vehicle.
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetEnabled(!hidden);
}

Ptr<IEngineVehicle> Vehicle::GetEngineVehicle() const {
    return _engineVehicle;
}

// A plain vehicle has no employer, so Save leaves that column at its default; ServiceVehicle
// overrides this.
Ref<ServiceEquipment> Vehicle::GetServiceEquipment() const {
    return nullptr;
}

// Needs the depot to be set, since its UID goes into the row.
VehicleRow Vehicle::Save() const {
    VehicleRow row;
    row.VehicleId = _vehicleId;
    row.Type = _info->GetVehicleType();
    row.CreationTime = Twin().CreationTime();
    row.AssociatedVehicleDepot = _depot->UID();
    if (const Ref<ServiceEquipment> building = GetServiceEquipment()) row.AssignedServiceEquipment = building->UID();
    row.AssignedAgents = Twin().AssignedAgentsCount().Value();
    return row;
}

void Vehicle::SetVehicleDepot(VehicleDepot& depot) {
    _depot = &depot;
    _vehicleIndex = depot.GetNextAvailableIndex(_info->GetVehicleType());
}

void Vehicle::InitializeVehicle(const Ref<Transform>& parkingSpot, std::int64_t creationTime, const std::string& id) {
    // Under a depot that is still switched off, it has not been woken yet.
    if (!_engineVehicle) _engineVehicle = CreateTwin();
    Twin().Init(_info, parkingSpot, creationTime);
    // Puts the vehicle at its place at once, without waiting for the first Update.
    FollowTwin();
    _vehicleId = id;
    // Reads _vehicleId when it is called, so each pass of the loop below tests the id just made.
    const auto taken = [this](const Ref<IVehicle>& other) { return other.As<Vehicle>()->VehicleId() == _vehicleId; };
    if (!id.empty()) return;
    // Draws again until no truck of the depot has the same id. This vehicle must not be in
    // AllTrucks yet: it would match itself and the loop would never end.
    do {
        _vehicleId = fmt::format("{}_{}_{}_{}", _depot->UID(), ToString(_info->GetVehicleType()), GameEngine::GetTime(),
                                 Random::Range(0, 1000));
    } while (std::ranges::any_of(_depot->AllTrucks(), taken));
}

int Vehicle::AssignAgents(int count) {
    return Twin().AssignAgents(count);
}

void Vehicle::UpdatePositionIfNeeded() {
    Twin().UpdateVehiclePositionIfNeeded();
}

void Vehicle::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

std::string Vehicle::GetLevelInfo() const {
    return ReplaceAll(Translations::Translate("UI/Elements/VehicleLevel"), "#LEVEL",
                      std::to_string(Twin().GetVehicleLevel()));
}

std::string Vehicle::GetFormattedCurrentLoadBubbleInfo() const {
    // The twin knows only the engine's ramp, so the scene's ramps are searched for the one whose
    // twin has the same address. Without an aircraft, or without a match, the vehicle reads as
    // available.
    if (const Ptr<IEngineAircraft>& aircraft = Twin().CurrentAircraftValue()) {
        for (const Ref<Ramp>& ramp : GameEngine::BuildableManager().All<Ramp>()) {
            if (&ramp->Twin() == aircraft->GetEngineRamp().get()) return ramp->RampName();
        }
    }
    return Translations::Translate("UI/Elements/VehicleAvailable");
}

bool Vehicle::TrySelectByTap(bool isInteriorView) {
    if (isInteriorView || _hidden) return false;
    if (GameInteractions::TruckSelectionAuthorized())
        UIWorldItemVehicleInfoController::Instance()->ShowVehicleBubbleInfo(this);
    // The tap counts as a hit even when the tutorial does not allow the bubble to open.
    return true;
}

// The result is false every time, so that a check can end in this call and both refuse and
// explain.
bool Vehicle::Refuse(std::string_view key, std::string_view nameKey) {
    UIManager::Instance()->OpenGenericFeedbackPopup(
        ReplaceAll(Translations::Translate(key), "#EQUIPMENT", Translations::Translate(nameKey)));
    return false;
}

// Not a silent query: with an aircraft assigned, the right side runs and opens the popup.
bool Vehicle::CanBeSold() const {
    // An aircraft that counts on it would wait for ever.
    return !Twin().CurrentAircraftValue() ||
           Refuse("FloatingText/Vehicle/Busy", Utils::GetNameKey(_info->GetVehicleType()));
}

// Does not ask CanBeSold; the caller has to. The building is left first, as that may still update
// the saved row, which is removed further down. The logged amount is taken before the depot lets
// the vehicle go, and the object is destroyed last because every step before uses it.
void Vehicle::Sell() {
    SetServiceEquipment(nullptr);
    VelkorAnalytics::LogEvent(
        "vehicle_sold", true, false,
        {{"vehicle_amount", _depot->AllTrucks().Count()}, {"vehicle_type_sold", ToString(_info->GetVehicleType())}});
    _depot->RemoveSingleVehicle(this);
    Saved<VehicleTable>().RemoveVehicle(_vehicleId);
    CurrencyManager::Earn({FinancialOperationId::VehicleSale, CurrencyType::Dollar, _info->SellingPrice(),
                           _info->GetFinancialOperationCategory(), true});
    Destroy(&GetSceneObject());
}

Ref<ServiceEquipment> ServiceVehicle::GetServiceEquipment() const {
    return _assignedServiceEquipment;
}

void ServiceVehicle::SetServiceEquipment(const Ref<ServiceEquipment>& building) {
    if (building == _assignedServiceEquipment) return;
    // The field is emptied before the building is told, so anything that RemoveVehicle asks of
    // this vehicle already finds it unassigned.
    if (const Ref<ServiceEquipment> former = std::exchange(_assignedServiceEquipment, nullptr))
        former->RemoveVehicle(*this);
    // A building whose trade needs another type of vehicle is not taken; the vehicle has still
    // left its former one and ends up unassigned.
    if (building && building->GetTrade().Vehicle == Info().GetVehicleType()) {
        _assignedServiceEquipment = building;
        building->AddVehicle(*this);
    }
    // Until the game state is loaded, assignments are not written back to the table.
    if (GameInitializationStatus::GameStateLoaded().Value())
        Saved<VehicleTable>().UpdateAssignedServiceEquipment(Save());
}

std::string ServiceVehicle::GetFormattedCurrentLoadBubbleInfo() const {
    // The cast relies on CreateTwin of each subclass making an EngineServiceVehicle. Halves round
    // to the even number: 2.5 shows 2, and 3.5 shows 4.
    return fmt::format("{} {}", ToInt64(RoundHalfToEven(static_cast<EngineServiceVehicle&>(Twin()).CurrentLoad())),
                       TextIconSheetExtensions::ToSpriteTag(GetRelatedServiceIcon()));
}

float ServiceVehicle::GetBubbleInfoGaugeFill() const {
    const auto& twin = static_cast<EngineServiceVehicle&>(Twin());
    // A load of 30 with a capacity of 120 fills a quarter of the gauge.
    return twin.CurrentLoad() / static_cast<float>(twin.Capacity());
}

}  // namespace paxhaven
