// The conditions under which a pool may draw a mission. Only content names them.

#include "app/config/aircraft/haul_type.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "economy/wallet/player_level_manager.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_data.h"
#include "liveops/events/live_event_manager.h"
#include "progression/licences/licence_screen_manager.h"
#include "progression/missions/mission.h"

namespace paxhaven {

namespace {

// A licence that was not found counts as not obtained, so callers can pass a lookup's result
// directly.
bool IsObtained(const Ptr<LicenceScreenLicence>& licence) {
    return licence && licence->IsObtained();
}

int CurrentLevel() {
    return PlayerLevelManager::Instance()->CurrentLevel();
}

}  // namespace

class HasServiceMissionCondition final : public MissionCondition {
    REFLECTED(HasServiceMissionCondition, MissionCondition);

    // Asks for the licence to be obtained, not merely to exist on the licence screen.
    bool IsFulfilled() const override {
        return IsObtained(LicenceScreenManager::Instance()->FindServiceLicence(_service->Id()));
    }

    Ref<Service> _service;
};

class HaulTypeAvailableMissionCondition final : public MissionCondition {
    REFLECTED(HaulTypeAvailableMissionCondition, MissionCondition);

    // The exact opposite of the condition below for the same haul: at a given moment one of the
    // two holds and the other does not.
    bool IsFulfilled() const override {
        return IsObtained(LicenceScreenManager::Instance()->FindHaulTypeLicence(_haulType));
    }

    HaulType _haulType{};
};

/// Also when the airport has no licence for that haul.
class HaulTypeUnavailableMissionCondition final : public MissionCondition {
    REFLECTED(HaulTypeUnavailableMissionCondition, MissionCondition);

    bool IsFulfilled() const override {
        // The negation covers both a licence still to be obtained and a lookup that finds none.
        return !IsObtained(LicenceScreenManager::Instance()->FindHaulTypeLicence(_haulType));
    }

    HaulType _haulType{};
};

/// The event's aircraft flies over the airport in play: a mission that sends the player to it is not drawn where it
/// never comes.
class EventAircraftFliesMissionCondition final : public MissionCondition {
    REFLECTED(EventAircraftFliesMissionCondition, MissionCondition);

    bool IsFulfilled() const override {
        const Ref<AirportData> airport = Airport::Current();
        // Without an airport in play the answer is no, and the library is not asked.
        return airport && _library->FliesOver(airport->Id());
    }
    // The answer changes with the airport, so a no here must hide the mission without discarding
    // its progress.
    bool HoldsPerAirport() const override { return true; }

    Ref<EventAircraftLibrary> _library;
};

class MainEventActiveCondition final : public MissionCondition {
    REFLECTED(MainEventActiveCondition, MissionCondition);

    bool IsFulfilled() const override {
        const LiveEventManager& events = *LiveEventManager::Instance();
        // Progress is tested first because the event is dereferenced next. Another main event in
        // progress does not fulfil the condition: its data must be the one named here.
        return events.MainEventInProgress() && events.MainEvent().Value()->Data() == _liveEvent;
    }

    Ref<LiveEventData> _liveEvent;
};

class MaximumLevelMissionCondition final : public MissionCondition {
    REFLECTED(MaximumLevelMissionCondition, MissionCondition);

    // Inclusive: with a maximum of 10, level 10 holds and level 11 does not.
    bool IsFulfilled() const override { return CurrentLevel() <= _maximumLevel; }

    // Left at 0, it would hold at no level from 1 upwards.
    int _maximumLevel = 0;
};

class MinimumLevelMissionCondition final : public MissionCondition {
    REFLECTED(MinimumLevelMissionCondition, MissionCondition);

    // Inclusive as well. Since all of a mission's conditions must hold, a minimum of 5 beside a
    // maximum of 10 admits levels 5 to 10.
    bool IsFulfilled() const override { return CurrentLevel() >= _minimumLevel; }

    // Left at 0, it holds at every level from 1 upwards and so restricts nothing.
    int _minimumLevel = 0;
};

REFLECT(HasServiceMissionCondition, _service);
REFLECT(HaulTypeAvailableMissionCondition, _haulType);
REFLECT(HaulTypeUnavailableMissionCondition, _haulType);
REFLECT(EventAircraftFliesMissionCondition, _library);
REFLECT(MainEventActiveCondition, _liveEvent);
REFLECT(MaximumLevelMissionCondition, _maximumLevel);
REFLECT(MinimumLevelMissionCondition, _minimumLevel);

}  // namespace paxhaven
