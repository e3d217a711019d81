// The debug panel's buttons that change the airport in play: its buildings, its airlines' unlocks and its event
// aircraft.

#include <fmt/format.h>
#include <cmath>
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/builder/buildable_placer.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "liveops/event_aircraft/event_aircraft_spawn.h"
#include "progression/objectives/airline_objective_data.h"
#include "save/gateway/save_table.h"
#include "save/tables/buildable_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/stock.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

/// Puts every building of one category in the stock, as the builder's stash does, and logs how many it went over.
class StashAllButton final : public Behaviour {
    REFLECTED(StashAllButton, Behaviour);

    void OnEnable() override {
        GetComponent<Button>()->OnClick().Subscribe([this] { StashAll(); }).AddToOnDisable(this);
    }

    void StashAll() const {
        const double started = Time::RealtimeSinceStartup();
        // A stash takes the building off the engine's list, so the list is walked as it stood.
        std::vector<Ref<Buildable>> snapshot;
        for (const Ref<Buildable>& buildable : GameEngine::BuildableManager().Buildables())
            if (buildable->Configuration()->Category() == _category) snapshot.push_back(buildable);
        for (const Ref<Buildable>& buildable : snapshot)
            if (buildable && buildable->CanStash()) BuildablePlacer::Instance()->TryStash(buildable);
        const auto elapsed = static_cast<long long>((Time::RealtimeSinceStartup() - started) * 1000);
        Log::Info(fmt::format("[Debug] Stashed {0} decorations! ({1}ms)", snapshot.size(), elapsed));
    }

    BuildableCategory _category = BuildableCategory::Decoration;
};
REFLECT(StashAllButton, _category);

/// Fills every cabin-cleaning building with garbage up to what it holds now, and saves it so.
class FillCabinCleaningBuildings final : public BaseButton {
    REFLECTED(FillCabinCleaningBuildings, BaseButton);

    void OnClick() override {
        for (const Ref<CabinCleaningBuilding>& building : GameEngine::BuildableManager().All<CabinCleaningBuilding>()) {
            Stock& garbage = building->CurrentStock();
            garbage.Set(garbage.Capacity(GameDate::Now()));
            Saved<BuildableTables>().UpdateCurrentGarbage(building->UID(), garbage.Value());
        }
    }
};
REFLECT(FillCabinCleaningBuildings);

/// Meets every unlock objective of every airline the player knows, which unlocks those that only waited for them.
class ValidateAllAirlineUnlockObjectivesButton final : public BaseButton {
    REFLECTED(ValidateAllAirlineUnlockObjectivesButton, BaseButton);

    void OnClick() override {
        PlayerAirlineManager& manager = *PlayerAirlineManager::Instance();
        const std::vector<Ptr<PlayerAirline>> airlines(manager.AllAirlines().begin(), manager.AllAirlines().end());
        for (const Ptr<PlayerAirline>& airline : airlines) {
            const std::vector<Ptr<AirlineObjective>> objectives(airline->Objectives().begin(),
                                                                airline->Objectives().end());
            for (const Ptr<AirlineObjective>& objective : objectives)
                objective->SetProgress(objective->Data().Variable());
        }
    }
};
REFLECT(ValidateAllAirlineUnlockObjectivesButton);

/// An airport's unlock conditions follow the game as it stands, so there is no progress of theirs to complete: the
/// button does nothing.
class ValidateAllAirportUnlockConditionsButton final : public ObservableButton {
    REFLECTED(ValidateAllAirportUnlockConditionsButton, ObservableButton);

    void OnClick() override {}
};
REFLECT(ValidateAllAirportUnlockConditionsButton);

/// Calls the airport's event aircraft in at once, as its recall button does after an ad, and starts its game.
class TriggerEventAircraft final : public BaseButton {
    REFLECTED(TriggerEventAircraft, BaseButton);

    void OnClick() override {
        const Ref<AirportData> airport = Airport::Current();
        const std::string key = airport ? airport->Id() : std::string();
        if (!_config->AirportIdToAirportBundles().ContainsKey(key) ||
            !_config->AirportIdToThematicBundles().ContainsKey(key)) {
            Log::Error(fmt::format("No event aircraft is loaded for the airport '{}'", key));
            return;
        }
        _airportBundleConfig = _config->AirportIdToAirportBundles()[key];
        _thematicBundleConfig = _config->AirportIdToThematicBundles()[key];
        VelkorAnalytics::LogEvent(CallNewEventAircraftTrackingEvent(key));
        const DateTime now = WallClock::UtcNow();
        EventAircraftTriggerPlayerPref::SetLastDateTimeSpawn(key, now);
        EventAircraftTriggerPlayerPref::SetLastDateTimeAd(key, now);
        _spawning = EventAircraftManager::Instance()
                        ->Spawn(_airportBundleConfig, _thematicBundleConfig)
                        .Subscribe([](const Ref<SceneObject>&) {
                            EventAircraftManager::Instance()->StartMiniGame("call_button");
                        });
    }

    Ref<EventAircraftLibrary> _config;
    Ref<EventAircraftAirportBundleConfig> _airportBundleConfig;
    Ref<EventAircraftThematicBundleConfig> _thematicBundleConfig;
    Subscription _spawning;
};
REFLECT(TriggerEventAircraft, _config);

}  // namespace paxhaven
