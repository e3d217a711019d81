/*
 * Turns things that happen in the game into analytics events. On creation the component
 * initializes the analytics from its configuration and waits for the game to be ready, and the
 * listeners it then registers build typed events and hand them to VelkorAnalytics::LogEvent. The
 * listeners are tied to the component, except the one for collected steps, which lives in a
 * static. Service reports take a longer path: a vehicle is added, its engine counterpart is
 * observed, and the end of a service action picks the event by the vehicle's type.
 */
#include "airlines/contracts/contract_manager.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/vehicles/vehicle_kinds.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/aircraft/service.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "foundation/player/player_data.h"
#include "progression/achievements/achievement.h"
#include "save/player.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/events/progress_events.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/upgrades/upgrade.h"
#include "simulation/utils/vehicle_helpers.h"
#include "simulation/vehicles/engine_service_vehicle.h"
#include "ui/hud/app_rating/app_rating.h"

namespace paxhaven {

namespace {

// Held outside the component because this subscription has no AddTo: it must outlive the instance
// that made it, and the single slot means that a new registration overwrites the previous one.
Static<Subscription> collectedSteps;

std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

std::string Ramps(HaulType haul) {
    return Decimal(BuildableHelpers::GetRampCount(haul));
}

std::string SignedContracts(ServiceType service) {
    return Decimal(std::ssize(ContractHelpers::GetSignedContractsByService(service)));
}

// The amount delivered is worked out as the refuelled share times the amount needed: a share of
// 0.5 with 200 needed gives 100. An aircraft that is not a CommercialEngineAircraft yields NaN,
// which keeps it distinct from a real result of 0.
AnalyticsValue FuelCompletion(const IEngineAircraft& aircraft) {
    if (!dynamic_cast<const CommercialEngineAircraft*>(&aircraft)) return std::nanf("");
    return aircraft.RefuelPercentage.Value() * static_cast<float>(aircraft.FuelNeeded());
}

/// A catering truck leaves once it has brought all that the aircraft needs.
AnalyticsValue CateringCompletion(const IEngineAircraft& aircraft) {
    if (!dynamic_cast<const CommercialEngineAircraft*>(&aircraft)) return std::nanf("");
    // For a commercial aircraft the completion therefore equals the catering_needed sent in the
    // same event; the truck's load is not consulted.
    return static_cast<float>(aircraft.CateringNeeded());
}

}  // namespace

/// Sets the analytics up, and reports the buildings activated and upgraded, each service that a vehicle completes and
/// each airline unlocked, from the first time the game is ready.
class AnalyticsInitializer final : public Behaviour {
    REFLECTED(AnalyticsInitializer, Behaviour);

    void OnCreate() override {
        // Comes before the subscription so that the analytics are set up by the time a listener
        // logs, even if the ready callback runs at once. Without a configuration this step is
        // skipped, but the listeners are still registered.
        if (_analyticsConfig) VelkorAnalytics::Initialize(*_analyticsConfig);
        GameInitializationStatus::ObserveGameReady().Subscribe([this] { RegisterListeners(); }).AddTo(this);
    }

    void RegisterListeners() {
        // Joining the inactive buildables is taken as the start of construction. Nothing is logged
        // yet, since the event waits for the validation.
        GameEngine::BuildableManager()
            .InactiveBuildables()
            .ObserveAdd()
            .Subscribe([this](const auto& added) { OnBuildableConstructionStarted(added.Value); })
            .AddTo(this);
        Player::Data()
            .OnUpgradePurchased()
            .Subscribe([](const UpgradePurchaseInfo& purchase) { OnBuildableUpgrade(purchase); })
            .AddTo(this);
        // The prompt gives its answer twice as it closes: the second is reported, once a run of this component.
        UIAppRating::OnResult()
            .Skip(1)
            .TakeFirst()
            .Subscribe([](UIAppRating::Result result) { OnAppRatingResult(result); })
            .AddTo(this);
        VehicleHelpers::ObserveServiceVehicleAdded()
            .Subscribe([this](const Ref<ServiceVehicle>& vehicle) { OnVehicleAdded(vehicle); })
            .AddTo(this);
        AchievementStep::OnComplete()
            .Subscribe([](AchievementStep* step) {
                VelkorAnalytics::LogEvent(AchievementStepCompletedEvent(step->GetAchievement().Id(), step->Objective()),
                                          true);
            })
            .AddTo(this);
        // Collected steps are reported for the rest of the run, even after this component is gone. The run holds one
        // such report: the component of the next airport takes it over, so that no step is reported twice.
        *collectedSteps = AchievementStep::OnCollect().Subscribe([](AchievementStep* step) {
            // The handler captures nothing, as it may run when the component that registered it is
            // gone; a captured this would then dangle.
            VelkorAnalytics::LogEvent(AchievementStepCollectedEvent(step->GetAchievement().Id(), step->Objective()),
                                      true);
        });
        if (const auto& airlines = PlayerAirlineManager::Instance()) {
            airlines->OnAirlineUnlock()
                .Subscribe([](const Ptr<PlayerAirline>& airline) { OnAirlineUnlocked(*airline); })
                .AddTo(this);
        }
    }

    // Waits for the building's first validation value and then ends, so one addition gives at most
    // one event. The id is copied into the handler, which therefore needs no reference to the
    // building.
    void OnBuildableConstructionStarted(const Ref<Buildable>& buildable) {
        buildable->Validated()
            .TakeFirst()
            .Subscribe([id = buildable->BuildableId()](bool speedUp) { SendBuildableValidatedEvent(id, speedUp); })
            .AddTo(this);
    }

    static void SendBuildableValidatedEvent(const std::string& buildableId, bool speedUp) {
        VelkorAnalytics::LogEvent(BuildableValidatedEvent(buildableId, speedUp), true);
    }

    // Sends the general upgrade event for any purchase, then a second, more detailed one if the
    // building is a catering building or a fuel depot. Missing upgrade data does not stop the
    // report: the id and currency stay empty and the cost stays "0".
    static void OnBuildableUpgrade(const UpgradePurchaseInfo& purchase) {
        const std::string upgradeId = purchase.upgradeInfo ? purchase.upgradeInfo->Id() : std::string();
        std::string cost = "0", currency;
        // Levels count from 1 while LevelAt counts from 0, so with three levels, level 1 reads
        // LevelAt(0) and level 3 reads LevelAt(2). Levels 0 and 4 fall outside the list, so no
        // price is looked up and the cost remains "0".
        if (purchase.upgradeInfo && purchase.level >= 1 && purchase.level <= purchase.upgradeInfo->LevelCount()) {
            const CurrencyOperationInfo& price = purchase.upgradeInfo->LevelAt(purchase.level - 1).PurchasePrice();
            cost = Decimal(price.Value());
            if (price.Currency()) currency = price.Currency()->Id();
        }
        VelkorAnalytics::LogEvent(BuildableUpgradedEvent({{"element_id", purchase.buildableId},
                                                          {"upgrade_id", upgradeId},
                                                          {"upgrade_level", Decimal(purchase.level)},
                                                          {"purchase_cost", cost},
                                                          {"currency_id", currency}}),
                                  true);
        // The second event depends on the building's type, so the building is looked up by id
        // among the active ones. When none is found, only the general event is sent.
        const Ref<Buildable> buildable = GameEngine::BuildableManager().GetActiveBuildable(purchase.buildableId);
        if (!buildable) return;
        if (buildable.As<CateringBuilding>()) {
            VelkorAnalytics::LogEvent(CateringBuildingUpgradeEvent(
                                          {{"upgrade_id", upgradeId},
                                           {"upgrade_level", Decimal(purchase.level)},
                                           {"ramp_amount", Decimal(GameEngine::BuildableManager().All<Ramp>().Count())},
                                           {"catering_contracts_signed", SignedContracts(ServiceType::Catering)}}),
                                      true);
        } else if (buildable.As<FuelDepot>()) {
            VelkorAnalytics::LogEvent(
                FuelDepotUpgradeEvent({{"upgrade_id", upgradeId},
                                       {"upgrade_level", Decimal(purchase.level)},
                                       {"SH_ramp_amount", Ramps(HaulType::ShortHaul)},
                                       {"MH_ramp_amount", Ramps(HaulType::MediumHaul)},
                                       {"LH_ramp_amount", Ramps(HaulType::LongHaul)},
                                       {"fuel_contracts_signed", SignedContracts(ServiceType::Fuel)}}),
                true);
        }
    }

    // Joins the two sides of a vehicle: the ServiceVehicle shows its kind, the engine object
    // signals the end of a service and holds the level. If the engine object is not an
    // EngineServiceVehicle, nothing is subscribed and its services go unreported.
    void OnVehicleAdded(const Ref<ServiceVehicle>& vehicle) {
        const auto twin = std::dynamic_pointer_cast<EngineServiceVehicle>(vehicle->GetEngineVehicle());
        if (!twin) return;
        // Both captures are raw pointers and keep nothing alive, so the handler relies on the
        // vehicle and its twin still existing when the action ends.
        twin->OnEndServiceAction()
            .Subscribe([vehicle = vehicle.Get(), car = twin.get()](const Ptr<IEngineAircraft>& aircraft) {
                // The first matching type decides, so one service gives at most one event; a
                // vehicle of another type ends its service without a report.
                if (dynamic_cast<CateringTruck*>(vehicle)) return LogCatering(*aircraft, *car);
                if (dynamic_cast<InspectionCar*>(vehicle)) return LogInspection(*aircraft, *car);
                if (dynamic_cast<FuelTruck*>(vehicle)) LogFuel(*aircraft, *car);
            })
            .AddTo(this);
    }

    static void LogCatering(const IEngineAircraft& aircraft, const EngineServiceVehicle& truck) {
        VelkorAnalytics::LogEvent(
            CateringServiceNotationEvent(
                {{"catering_completion", CateringCompletion(aircraft)},
                 {"catering_needed", aircraft.CateringNeeded()},
                 {"assigned_vehicle_amount", VehicleHelpers::GetAssignedVehicleCount(VehicleType::CateringTruck)},
                 {"catering_truck_level", truck.GetVehicleLevel()},
                 {"catering_building_amount", SimulationEngine::Data().EngineCateringBuildings.Count()},
                 {"ramp_amount", GameEngine::BuildableManager().All<Ramp>().Count()},
                 {"catering_contracts_signed", SignedContracts(ServiceType::Catering)}}),
            true);
    }

    // Depots and stations both count as fuel elements, so 2 depots and 3 stations send 5. The
    // figures are read when the service ends, not when the truck was sent.
    static void LogFuel(const IEngineAircraft& aircraft, const EngineServiceVehicle& truck) {
        const auto& data = SimulationEngine::Data();
        VelkorAnalytics::LogEvent(
            FuelServiceNotationEvent(
                {{"fuel_completion", FuelCompletion(aircraft)},
                 {"fuel_needed", aircraft.FuelNeeded()},
                 {"assigned_vehicle_amount", VehicleHelpers::GetAssignedVehicleCount(VehicleType::FuelTruck)},
                 {"fuel_truck_level", truck.GetVehicleLevel()},
                 {"fuel_element_amount", data.EngineFuelDepots.Count() + data.EngineFuelStations.Count()},
                 {"SH_ramp_amount", Ramps(HaulType::ShortHaul)},
                 {"MH_ramp_amount", Ramps(HaulType::MediumHaul)},
                 {"LH_ramp_amount", Ramps(HaulType::LongHaul)},
                 {"fuel_contracts_signed", SignedContracts(ServiceType::Fuel)}}),
            true);
    }

    // Completion is the load on the car when the service ends, set against the data capacity of
    // the aircraft's model. Unlike fuel and catering, there is no test of the aircraft's type
    // here.
    static void LogInspection(const IEngineAircraft& aircraft, const EngineServiceVehicle& car) {
        VelkorAnalytics::LogEvent(
            InspectionServiceNotationEvent(
                {{"inspection_completion", car.CurrentLoad()},
                 {"inspection_needed", aircraft.Model().DataCapacity()},
                 {"assigned_vehicle_amount", VehicleHelpers::GetAssignedVehicleCount(VehicleType::InspectionCar)},
                 {"inspection_building_amount", SimulationEngine::Data().EngineInspectionBuildings.Count()},
                 {"inspection_car_level", car.GetVehicleLevel()},
                 {"SH_ramp_amount", Ramps(HaulType::ShortHaul)},
                 {"MH_ramp_amount", Ramps(HaulType::MediumHaul)},
                 {"LH_ramp_amount", Ramps(HaulType::LongHaul)},
                 {"inspection_contracts_signed", SignedContracts(ServiceType::Inspection)}}),
            true);
    }

    static void OnAppRatingResult(UIAppRating::Result result) {
        VelkorAnalytics::LogEvent(RateMyAppEvent(ToString(result)), true);
    }

    static void OnAirlineUnlocked(const PlayerAirline& airline) {
        VelkorAnalytics::LogEvent(
            AirlineUnlockedEvent(airline.AirlineId(), airline.TotalAirlinesUnlockedCountWithExtraSegments()), true);
    }

    Ref<AnalyticsInfo> _analyticsConfig;
};

// OPTIONAL goes with the null test in OnCreate: the field may be left unset.
REFLECT(AnalyticsInitializer, OPTIONAL(_analyticsConfig));

}  // namespace paxhaven
