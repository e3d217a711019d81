// The missions of an event's own content.

#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "progression/missions/mission_kind.h"

namespace paxhaven {

class TapEventPassengerMission;

/// Counts the event passengers whose first reward the player collected.
class TapEventPassengerMissionData final : public MissionData {
    REFLECTED(TapEventPassengerMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class TapEventPassengerMission final : public MissionOf<TapEventPassengerMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(
            EventPassengerManager::Instance().OnBaseRewardCollected().Subscribe([this] { IncrementProgress(1); }));
    }
};

Ptr<Mission> TapEventPassengerMissionData::CreateRuntimeObject() const {
    return Made<TapEventPassengerMission>();
}

REFLECT(TapEventPassengerMissionData);

class TapEventAircraftMission;

/// Counts the rewards that the taps on the event aircraft earned during its game.
class TapEventAircraftMissionData final : public MissionData {
    REFLECTED(TapEventAircraftMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class TapEventAircraftMission final : public MissionOf<TapEventAircraftMissionData> {
public:
    void RegisterListeners() override {
        // The handler sits on the airport's event pieces: an airport without them has no game to count.
        if (const Ref<EventAircraftClickRewardHandler>& handler = EventAircraftClickRewardHandler::Instance())
            Disposables.Add(
                handler->OnRewardObservable().Subscribe([this](const ClickReward&) { IncrementProgress(1); }));
    }
};

Ptr<Mission> TapEventAircraftMissionData::CreateRuntimeObject() const {
    return Made<TapEventAircraftMission>();
}

REFLECT(TapEventAircraftMissionData);

}  // namespace paxhaven
