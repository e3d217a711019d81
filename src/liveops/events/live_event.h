#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "engine/core/ptr.h"
#include "engine/reactive/observable.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

class LiveEventData;
class MissionData;
class Sprite;

/// One entry of the remote list of events.
struct LiveEventJsonData {
    REFLECTED(LiveEventJsonData);

    /// "main" or "secondary".
    std::string type;
    std::string id;
    /// The id of its LiveEventData, if it has one.
    std::string mainEventId;
    std::string description;
    /// Without a zone, a date is in the device's.
    std::string startDate, endDate;
    std::int64_t initialTokenAmount = 0;
    int minimumAppVersion = 0;
    std::string eventBannerUrl, airlineBannerUrl;
    std::vector<std::string> airlineIdsForAllAirports;
    bool tokenDisabled = false, missionsDisabled = false;
    std::map<std::string, std::vector<std::string>> airlineIdsForSpecificAirports;
};

/// An event's schedule, joined to its definition.
class LiveEvent : public std::enable_shared_from_this<LiveEvent> {
public:
    using Ids = std::vector<std::string>;

    LiveEvent(LiveEventJsonData entry, Ref<LiveEventData> data);
    static Ptr<LiveEvent> FromRemoteConfig(const LiveEventJsonData& entry, const Ref<LiveEventData>& data);
    /// One with no schedule.
    static Ptr<LiveEvent> FromConfig(const Ref<LiveEventData>& data) { return FromRemoteConfig({}, data); }

    const std::string& Id() const { return _entry.id; }
    const std::string& MainEventId() const { return _entry.mainEventId; }
    const std::string& Type() const { return _entry.type; }
    const std::string& Description() const { return _entry.description; }
    /// Both are UTC. An event without a start never runs, and one without an end never stops.
    std::optional<DateTime> StartDateTime() const { return _start; }
    std::optional<DateTime> EndDateTime() const { return _end; }
    std::int64_t InitialTokenAmount() const { return _entry.initialTokenAmount; }
    int MinimumAppVersion() const { return _entry.minimumAppVersion; }
    const std::string& EventBannerUrl() const { return _entry.eventBannerUrl; }
    const std::string& AirlineBannerUrl() const { return _entry.airlineBannerUrl; }
    bool TokenDisabled() const { return _entry.tokenDisabled; }
    bool MissionsDisabled() const { return _entry.missionsDisabled; }
    /// A secondary event may have none.
    const Ref<LiveEventData>& Data() const { return _data; }
    /// These two are the definition's.
    const Ref<Sprite>& ShopCategoryBackgroundIcon() const;
    const std::string& ShopCategoryBackgroundURL() const;

    bool IsValid() const { return static_cast<bool>(_data); }
    bool IsValidAppVersion() const;
    bool HasStarted() const { return _start && *_start <= WallClock::UtcNow(); }
    TimeSpan RemainingTime() const { return _end ? *_end - WallClock::UtcNow() : TimeSpan::MaxValue(); }
    bool HasReachedEndDate() const { return RemainingTime() <= TimeSpan::Zero(); }
    /// In Unix seconds; 0 without an end.
    double EndTimeTotalSeconds() const { return _end ? (*_end - DateTime::UnixEpoch()).TotalSeconds() : 0; }
    /// The time away counts.
    Observable<Ptr<LiveEvent>> ObserveTimerEndReached();

    /// Those that it brings to every airport.
    const Ids& AirlineIdsForAllAirports() const { return _entry.airlineIdsForAllAirports; }
    Ids AllAirlinesForAirport(const std::string& airportId) const;
    Ids AllAirlinesForCurrentAirport() const;
    bool ContainsAirlineForCurrentAirport(const std::string& airlineId) const;

    /// Empty until the event starts on this device: the manager hands it the game's event missions then.
    std::vector<Ref<MissionData>>& Missions() { return _missions; }
    const std::vector<Ref<MissionData>>& Missions() const { return _missions; }

    void OnEventStart() const;
    void OnEventEnd() const;
    /// Takes out of the airport in play what the event, ended while another was, left there.
    void ClearTheAirport() const;

private:
    LiveEventJsonData _entry;
    Ref<LiveEventData> _data;
    std::optional<DateTime> _start, _end;
    std::vector<Ref<MissionData>> _missions;
};

}  // namespace paxhaven
