#pragma once

#include <optional>

#include "app/startup/game_ready_behaviour.h"
#include "engine/core/date_time.h"
#include "services/ads/ad_buttons.h"
#include "services/analytics/analytics_event.h"
#include "ui/feedback/redirections/redirection_action.h"

namespace paxhaven {

class Ad;
class EventAircraftAirportBundleConfig;
class EventAircraftData;
class EventAircraftLibrary;
class EventAircraftThematicBundleConfig;
class EventAircraftTriggerConfig;
class HoverLabel;
class Image;
class Text;

/// The device's record of each airport's last event aircraft and last recall, in UTC, as "MM/dd/yyyy HH:mm:ss".
namespace EventAircraftTriggerPlayerPref {

inline constexpr char EventAircraftPrefix[] = "EventAircraft_";
inline constexpr char SpawnPrefix[] = "Spawn_";
inline constexpr char AdPrefix[] = "Ad_";

std::string GetSpawnKey(std::string_view eventAircraftKey);
std::string GetAdKey(std::string_view eventAircraftKey);
/// None for a date that is absent or unreadable.
std::optional<DateTime> GetLastDateTimeSpawn(std::string_view key);
std::optional<DateTime> GetLastDateTimeAd(std::string_view key);
void SetLastDateTimeSpawn(std::string_view key, DateTime dateTime);
void SetLastDateTimeAd(std::string_view key, DateTime dateTime);
std::optional<DateTime> GetDatePlayerPref(const std::string& prefKey);
void SetDate(const std::string& prefKey, DateTime dateTime);
std::optional<DateTime> GetDateTimeFromString(std::string_view text);

}  // namespace EventAircraftTriggerPlayerPref

/// While the airport's event runs, a check each minute sends an event aircraft over once its cooldown and the delay
/// since the game began have both passed.
class EventAircraftTriggerSpawn final : public GameReadyBehaviour {
    REFLECTED(EventAircraftTriggerSpawn, GameReadyBehaviour);

public:
    bool CheckIfCanSpawn(const EventAircraftTriggerConfig& triggerConfig) const;
    /// At an airport without one, now plus a cooldown, stored at once.
    static DateTime GetLastSpawnDate(const EventAircraftTriggerConfig& triggerConfig);

private:
    void OnGameReady() override;
    void PrepareSchedule();
    void Tick(const std::string& airportId);

    Ref<EventAircraftLibrary> _library;
    Ref<EventAircraftData> _data;
    DateTime _startSessionDate;
    /// A slot: the schedule made again takes the place of the one before. It ends with the component.
    Subscription _intervalDisposable;
};

/// A rewarded ad that calls something of the event in, then waits for its cooldown, shown on its timer panel.
class CallEventButton : public ShowRewardedAdButton {
    REFLECTED(CallEventButton, ShowRewardedAdButton);

public:
    void RefreshButtonState(bool isActive);
    std::optional<TimeSpan> GetCooldownTimeSpanEllapsed() const;
    bool IsInCooldown(std::optional<TimeSpan> elapsed) const;
    /// Whether it cools down.
    bool CheckForCooldown();
    /// Five seconds later, so that the return from the ad runs no time-away replay.
    void RemoveCatchUpBlockingProcess();
    void RefreshTimer(TimeSpan timeSpan);

protected:
    virtual int BaseCooldown() const { return 0; }
    virtual std::string BlockingProcessKey() const { return {}; }
    virtual std::optional<DateTime> LastDateTimeAd() const { return std::nullopt; }
    /// Whether the ad would bring what the offer beside the button says, now.
    virtual bool OfferHolds() const { return true; }
    /// How many times a player was sent to it: each time, it says again what it brings.
    virtual int PointOuts() const { return 0; }
    /// Whether the airport's view is in front, with no window or popup over it.
    static bool OverTheAirport();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnError(const Error& error) override;

    Ref<Text> _timer;
    Ref<SceneObject> _panelTimer;
    /// Beside the button while a tap may play its ad: says what the ad brings, before the ad plays. It stands there
    /// for a while the first time the button is ready and each time a player is sent to it, and while a mouse rests
    /// on the button.
    Ref<SceneObject> _panelOffer;
    /// The button's own, with no label: it says when the mouse rests on the button.
    Ref<HoverLabel> _hover;
    float _offerSecondsLeft = 0;
    bool _offerSaid = false;
    /// Those it has answered.
    int _pointOutsAnswered = 0;
    Ref<Image> _iconImage;
    Ptr<Ad> _ad;
    Subscription _cooldownDisposable, _removeBlockingProcessDisposable;
};

/// Calls the airport's event aircraft in and starts its game at once.
class CallNewEventAircraftButton final : public CallEventButton {
    REFLECTED(CallNewEventAircraftButton, CallEventButton);

public:
    void Spawn();
    /// Has it say again beside it what it brings, or how long it still waits: for a player sent to it.
    static void PointOut();

protected:
    int BaseCooldown() const override;
    std::string BlockingProcessKey() const override { return "event_aircraft_ad"; }
    std::optional<DateTime> LastDateTimeAd() const override;
    int PointOuts() const override;
    void Initialize() override;
    bool OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<EventAircraftLibrary> _config;
    Ref<EventAircraftAirportBundleConfig> _airportBundleConfig;
    Ref<EventAircraftThematicBundleConfig> _thematicBundleConfig;
    Subscription _seen, _spawning;
};

/// To the airfield's homepage, where the event's jet flies over, with its call button pointed out.
class GoToEventAircraftRedirectionAction final : public RedirectionAction {
    REFLECTED(GoToEventAircraftRedirectionAction, RedirectionAction);

    void Execute() override;
};

class CallNewEventAircraftTrackingEvent final : public ListedEvent {
public:
    explicit CallNewEventAircraftTrackingEvent(const std::string& eventName)
        : ListedEvent("call_new_event_aircraft", {{"event_name", eventName}, AirportId()}) {}
};

}  // namespace paxhaven
