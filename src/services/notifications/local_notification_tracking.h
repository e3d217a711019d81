#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/core/ptr.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

class IMobileNotification;

/// A click on one of the game's notifications brought it forward.
class LocalNotificationIntentTrackingEvent final : public AnalyticsEvent {
public:
    LocalNotificationIntentTrackingEvent(std::string notificationKey, std::string applicationState)
        : _notificationKey(std::move(notificationKey)), _applicationState(std::move(applicationState)) {}

    std::string EventName() const override { return "local_notification_clicked"; }
    AnalyticsParameters FormatParameters() const override {
        return {{"local_notification_key", _notificationKey}, {"application_state", _applicationState}};
    }

private:
    std::string _notificationKey, _applicationState;
};

/// Reports which notification brought the game forward: from the background while the game ran, or at the start.
class LocalNotificationTracking final : public GameReadyBehaviour {
    REFLECTED(LocalNotificationTracking, GameReadyBehaviour);

public:
    static void Track(const Ptr<IMobileNotification>& notification, bool startedTheApplication);
    /// Its first tag; "empty" without tags, "null" without a payload.
    static std::string GetNotificationKey(const Ptr<IMobileNotification>& notification);
    static std::string GetApplicationState(bool startedTheApplication) {
        return startedTheApplication ? "closed" : "background";
    }

private:
    void OnCreate() override { GameReadyBehaviour::OnCreate(); }
    void OnStart() override;
    void OnGameReady() override;
};

}  // namespace paxhaven
