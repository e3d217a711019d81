// The missions of an event's own content.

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

// TODO(live-events): TapEventAircraftMission, 1 for each click reward of the event aircraft's mini-game.

}  // namespace paxhaven
