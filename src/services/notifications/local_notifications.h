#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/date_time.h"
#include "engine/core/ptr.h"

namespace paxhaven {

class IMobileNotification;

/// The kinds of the game's local notifications. The value is the id under which each is scheduled and cancelled, so
/// that a kind has one pending notification at most.
ENUM(NotificationIds, Test = -1, SimulationLimit = 0, NewWeekPlanning = 1, NewDailyMissions = 2, GoneForDays = 3,
     RefreshContractAvailable = 5, TemporaryWorkerExpiring = 6, TemporaryDeliverExpiring = 7, SaturatedAirport = 8,
     FuelRunningLow = 9, UnclaimedLuggageAvailable = 11, GoneForDays_B = 12, GoneForDays7Days = 13,
     GoneForDays10Days = 14, GoneForDays15Days = 15, SaveUploadFailed = 16, ContractsFinished = 17,
     ConstructionFinished = 18, AllConstructionsFinished = 19, GarbageAlmostFull = 20);

/// The tag that each notification carries: a click on it reports the first.
struct LocalNotificationTags {
    static constexpr const char* ConstructionFinished = "ConstructionFinished";
    static constexpr const char* AllConstructionsFinished = "AllConstructionsFinished";
    static constexpr const char* FinishedContract = "FinishedContract";
    static constexpr const char* FuelRunningLow = "FuelRunningLow";
    static constexpr const char* GarbageAlmostFull = "GarbageFull";
    static constexpr const char* AlternativeGoneForDays = "AlternativeGoneForDays";
    static constexpr const char* NewDailyMissions = "NewDailyMissions";
    static constexpr const char* NewWeekPlanning = "NewWeekPlanning";
    static constexpr const char* RefreshContractsAvailable = "RefreshContractsAvailable";
    static constexpr const char* SimulationLimit = "SimulationLimit";
    static constexpr const char* SaveSuccessfullyUploaded = "SaveSuccessfullyUploaded";
};

/// The id of a notification channel, shared by the kinds that post on it.
class LocalNotificationChannelIdentifier final : public Asset {
    REFLECTED(LocalNotificationChannelIdentifier, Asset);

public:
    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

/// The name of an icon of the game's.
class LocalNotificationIconIdentifier final : public Asset {
    REFLECTED(LocalNotificationIconIdentifier, Asset);

public:
    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

/// One prepared notification, waiting in the scheduler's cache.
class LocalNotificationCachedSingle {
public:
    struct Keys {
        std::string Title, Content, TitleMultipleAirports, ContentMultipleAirports;
    };

    LocalNotificationCachedSingle(std::optional<int> airportId, std::string extraText, Keys keys, DateTime deliveryTime,
                                  NotificationIds notificationId, std::string channel, std::string smallIcon,
                                  std::string largeIcon, std::string tag, bool displayInBackground);

    std::optional<int> AirportId() const { return _airportId; }
    DateTime DeliveryTime() const { return _deliveryTime; }
    NotificationIds NotificationId() const { return _notificationId; }
    const std::string& Tag() const { return _tag; }
    const std::string& Channel() const { return _channel; }

    /// In the language of the moment: "#AIRPORTNAME" is the airport's name, "#BUILDABLE" the extra text.
    std::string GetTitle(bool severalAirports) const;
    std::string GetContent(bool severalAirports) const;
    Ptr<IMobileNotification> Schedule(bool severalAirports) const;

private:
    std::optional<int> _airportId;
    std::string _extraText;
    Keys _keys;
    DateTime _deliveryTime;
    NotificationIds _notificationId;
    std::string _channel, _smallIcon, _largeIcon, _tag;
    bool _displayInBackground;
};

/// While one lives, the kinds that read the same rows of the save read them once, as a pass over every kind does; the
/// save must not change meanwhile.
class LocalNotificationPass {
public:
    LocalNotificationPass();
    ~LocalNotificationPass();
    LocalNotificationPass(const LocalNotificationPass&) = delete;
    LocalNotificationPass& operator=(const LocalNotificationPass&) = delete;
};

/// A kind of local notification: it reads the save and the running airport, and says whether it is due and when.
/// It schedules nothing itself.
class LocalNotificationBase : public Asset {
    REFLECTED(LocalNotificationBase, Asset);

public:
    NotificationIds NotificationId() const { return _notificationId; }
    /// For the airport that is loaded.
    virtual std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const = 0;
    /// One for each airport where the kind applies.
    virtual std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const = 0;
    virtual LocalNotificationCachedSingle CreateCachedNotification(const std::string& tag, std::optional<int> airportId,
                                                                   DateTime deliveryTime, bool displayInBackground,
                                                                   const std::string& extraText) const;

protected:
    /// The one of the loaded airport, alone.
    std::vector<LocalNotificationCachedSingle> CurrentAirportAsList() const;

    std::string _titleKey, _contentKey, _titleKeyMultipleAirports, _contentKeyMultipleAirports;
    NotificationIds _notificationId = NotificationIds::Test;
    Ref<LocalNotificationChannelIdentifier> _channelIdentifier;
    Ref<LocalNotificationIconIdentifier> _iconIdentifierSmall, _iconIdentifierLarge;
};

/// The earliest construction of each airport ends.
class LocalNotificationConstructionFinished final : public LocalNotificationBase {
    REFLECTED(LocalNotificationConstructionFinished, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
};

/// The last of two constructions or more, over all airports, ends.
class LocalNotificationAllConstructionsFinished final : public LocalNotificationBase {
    REFLECTED(LocalNotificationAllConstructionsFinished, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
};

/// So many contracts have flown their last flight.
class LocalNotificationContractsFinished final : public LocalNotificationBase {
    REFLECTED(LocalNotificationContractsFinished, LocalNotificationBase);

public:
    struct PendingFlight {
        std::string ContractId;
        std::int64_t LandingStartTime = 0;
    };

    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
    /// The game time at which that many contracts have landed their last flight, or none.
    std::optional<std::int64_t> GetNotificationGameTime(const std::vector<PendingFlight>& flights) const;

private:
    std::optional<DateTime> GetNotificationDate(const std::vector<PendingFlight>& flights) const;

    int _finishedContractsToSendNotification = 1;
};

/// What a stock must serve: a flight's time, in game time, and its need.
struct FlightWithNeed {
    std::int64_t StartTime = 0;
    int Needed = 0;
};
using FlightWithFuel = FlightWithNeed;
using FlightWithGarbageClean = FlightWithNeed;

/// The depots' fuel, with what is on order, runs short for a coming flight.
class LocalNotificationFuelRunningLow final : public LocalNotificationBase {
    REFLECTED(LocalNotificationFuelRunningLow, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
    std::optional<LocalNotificationCachedSingle> PrepareNotification(int airportId, float fuel, int ordered,
                                                                     const std::vector<FlightWithFuel>& flights) const;

private:
    float _fuelQuantityRatioRunningLow = 0.2F;
    int _fuelRunningLowNotificationMinMinutes = 10;
};

/// The cleaning centres' room, with what is on order, runs short for a coming flight's garbage.
class LocalNotificationGarbageAlmostFull final : public LocalNotificationBase {
    REFLECTED(LocalNotificationGarbageAlmostFull, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
    std::optional<LocalNotificationCachedSingle> PrepareNotification(
        int airportId, float room, int ordered, const std::vector<FlightWithGarbageClean>& flights) const;

private:
    float _garbageRatioAlmostFull = 0.8F;
    int _garbageAlmostFullNotificationMinMinutes = 10;
};

/// So many days after the player left. An experiment splits the players between two texts and ids.
class LocalNotificationGoneForDays final : public LocalNotificationBase {
    REFLECTED(LocalNotificationGoneForDays, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
    LocalNotificationCachedSingle CreateCachedNotification(const std::string& tag, std::optional<int> airportId,
                                                           DateTime deliveryTime, bool displayInBackground,
                                                           const std::string& extraText) const override;
    /// The experiment's variable "morvish" is false.
    static bool IsMorvishGroupB();

private:
    int _days = 1;
    NotificationIds _notificationIdB = NotificationIds::GoneForDays_B;
    std::string _titleKeyB, _contentKeyB;
    Ref<LocalNotificationIconIdentifier> _iconIdentifierSmallB, _iconIdentifierLargeB;
};

/// Some minutes before each airport's daily missions renew.
class LocalNotificationNewDailyMissions final : public LocalNotificationBase {
    REFLECTED(LocalNotificationNewDailyMissions, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;

private:
    LocalNotificationCachedSingle PrepareForAirport(int airportId, DateTime lastRefresh) const;

    int _newDailyMissionsInMinutes = 0;
};

/// A new week of planning begins at an airport, unless that lies beyond what the time away replays.
class LocalNotificationNewPlanningWeek final : public LocalNotificationBase {
    REFLECTED(LocalNotificationNewPlanningWeek, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
    std::optional<LocalNotificationCachedSingle> PrepareForAirport(int airportId, DateTime gameDate) const;
};

/// Some hours after each airport's contract offers can be renewed.
class LocalNotificationRefreshContractsAvailable final : public LocalNotificationBase {
    REFLECTED(LocalNotificationRefreshContractsAvailable, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;
    std::optional<LocalNotificationCachedSingle> PrepareForSingleAirport(int airportId, DateTime nextRefresh) const;

private:
    int _contractRefreshNotificationDelayRealTimeHours = 0;
    int _contractRefreshMinTimeNotificationRealTimeHours = 0;
};

/// Shortly before the time away exceeds what the catch-up replays.
class LocalNotificationSimulationEnded final : public LocalNotificationBase {
    REFLECTED(LocalNotificationSimulationEnded, LocalNotificationBase);

public:
    std::optional<LocalNotificationCachedSingle> PrepareForCurrentAirport() const override;
    std::vector<LocalNotificationCachedSingle> PrepareForAllAirports() const override;

private:
    LocalNotificationCachedSingle PrepareForAirport(int airportId, DateTime lastSave) const;
};

}  // namespace paxhaven
