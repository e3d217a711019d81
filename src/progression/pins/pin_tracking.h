#pragma once

#include "app/startup/game_ready_behaviour.h"

namespace paxhaven {

class PinClickedEvents;

/// Tells the analytics when a pin shows, goes and is tapped: by its flow and the path of its view.
class PinTracking final : public GameReadyBehaviour {
    REFLECTED(PinTracking, GameReadyBehaviour);

public:
    static void TrackFlowActive(int pinFlowId, const std::string& pinObjectId);
    static void TrackFlowCompleted(int pinFlowId, const std::string& pinObjectId);
    static void TrackClick(int pinFlowId, const std::string& pinObjectId);

private:
    void OnGameReady() override;

    Ref<PinClickedEvents> events;
};

}  // namespace paxhaven
