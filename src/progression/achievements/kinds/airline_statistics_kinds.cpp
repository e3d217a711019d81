/*
 * Turns the figures kept for the player's airlines at the airport in play into achievement
 * progress. For passengers, flights and relationship, the definition's Create picks the
 * achievement: one airline's own figure if an airline is named, otherwise the sum over the
 * airlines. ObserveProgressUpdate then finds the player's records by id and subscribes to their
 * streams, whose callbacks call SetProgress. The subscriptions go into Disposable() because the
 * callbacks capture this. Full flights differ: they arrive as take-off events and add to the
 * progress already stored.
 */
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "engine/reflect/reflect.h"
#include "progression/achievements/achievement.h"
#include "save/gateway/save_table.h"
#include "save/tables/airline_tables.h"

// What the airlines of the airport in play add up: passengers, flights, relationship, satisfaction, full flights.

namespace paxhaven {

/// A definition that follows every airline, or one.
class AirlineAchievementData : public AchievementData {
    REFLECTED(AirlineAchievementData, AchievementData);

public:
    const Ref<Airline>& GetAirline() const { return _airline; }

private:
    Ref<Airline> _airline;
};
// The airline is optional at this level because the totals do without it; the kinds that need one
// demand it in CheckContent.
REFLECT(AirlineAchievementData, OPTIONAL(_airline));

namespace {

/// The player's airline of it here, or nothing; unlike the manager's own lookup, a miss is no fault.
Ptr<PlayerAirline> PlayerAirlineOf(const Airline& airline) {
    const Ref<PlayerAirlineManager>& manager = PlayerAirlineManager::Instance();
    // Without a manager the answer is the same as for an unknown airline, so callers need one null
    // test for both cases.
    if (!manager) return nullptr;
    for (const Ptr<PlayerAirline>& player : manager->AllAirlines())
        if (player->AirlineId() == airline.Id()) return player;
    return nullptr;
}

/// An achievement bound to one airline, whose texts name it.
template <class TData>
class AirlineAchievement : public AchievementOf<TData>, public IRequireAirline {
public:
    Ref<Airline> GetAirline() const override { return this->GetData()->GetAirline(); }
    std::string GetDescription(const AchievementStep& step) const override {
        std::string text = Achievement::GetDescription(step);
        return GetAirline() ? ReplacePlaceholder(std::move(text), "#AIRLINE", GetAirline()->BaseName()) : text;
    }
};

/// Sums a number over the airlines when it starts, then adds each change to the sum, falls included.
template <class T>
class RunningTotalAchievement : public AchievementOf<AirlineAchievementData> {
public:
    // Meant to run once per object: _total is not reset here, so a second run would add the
    // airlines' figures again.
    void ObserveProgressUpdate() override {
        for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
            const Ptr<PlayerAirline> player = PlayerAirlineOf(*airline);
            if (!player) continue;
            // Each subscription owns its previous value, so an airline's change is measured
            // against that airline alone. The first value counts in full because previous is still
            // empty: 100 and then 130 add 100 and 30, while a relationship going from 40 to 35
            // adds -5 at the second step.
            Disposable().Add(Source(*player).Subscribe([this, previous = std::optional<T>()](T value) mutable {
                // Both sides are widened before the subtraction, so the difference of two int
                // values cannot overflow.
                AddProgress(static_cast<std::int64_t>(value) - static_cast<std::int64_t>(previous.value_or(0)));
                previous = value;
            }));
        }
    }

protected:
    // Must deliver the figure itself and not its changes, since the subscriber works out the
    // differences.
    virtual Observable<T> Source(const PlayerAirline& airline) const = 0;

private:
    void AddProgress(std::int64_t delta) {
        _total += delta;
        SetProgress(static_cast<float>(_total));
    }

    // Kept as a 64-bit integer so that small steps are not lost to float rounding in a large sum.
    std::int64_t _total = 0;
};

/// Follows one number of its airline.
template <class T>
class AirlineValueAchievement : public AirlineAchievement<AirlineAchievementData> {
public:
    void ObserveProgressUpdate() override {
        // Without an airline, or without its record at this airport, nothing is subscribed and the
        // progress stays as it is.
        const Ptr<PlayerAirline> player = GetAirline() ? PlayerAirlineOf(*GetAirline()) : nullptr;
        if (!player) return;
        Disposable().Add(Source(*player).Subscribe([this](T value) { SetProgress(static_cast<float>(value)); }));
    }

protected:
    virtual Observable<T> Source(const PlayerAirline& airline) const = 0;
};

class PAXTotalAchievement final : public RunningTotalAchievement<std::int64_t> {
    Observable<std::int64_t> Source(const PlayerAirline& airline) const override { return airline.AirlineTotalPax(); }
};

class ParkedFlightsAchievement final : public RunningTotalAchievement<int> {
    Observable<int> Source(const PlayerAirline& airline) const override { return airline.AirlineTotalFlights(); }
};

class RelationshipAchievement final : public RunningTotalAchievement<int> {
    Observable<int> Source(const PlayerAirline& airline) const override { return airline.Relationship(); }
};

class PAXTotalAirlineAchievement final : public AirlineValueAchievement<std::int64_t> {
    Observable<std::int64_t> Source(const PlayerAirline& airline) const override { return airline.AirlineTotalPax(); }
};

class ParkedFlightsAirlineAchievement final : public AirlineValueAchievement<int> {
    Observable<int> Source(const PlayerAirline& airline) const override { return airline.AirlineTotalFlights(); }
};

class AirlinePAXSatisfactionAchievement final : public AirlineValueAchievement<float> {
    Observable<float> Source(const PlayerAirline& airline) const override { return airline.AveragePaxSatisfaction(); }
};

/// The airline's relationship here, or, for an achievement of every airport, the sum over all airports' rows.
class RelationshipAirlineAchievement final : public AirlineAchievement<AirlineAchievementData> {
public:
    void ObserveProgressUpdate() override {
        _playerAirline = GetAirline() ? PlayerAirlineOf(*GetAirline()) : nullptr;
        if (!_playerAirline) return;
        // The streamed value is dropped and merely signals that Evaluate should run. Throttling
        // gathers the changes of one frame, which spares repeated queries of the saved rows.
        Disposable().Add(
            Observable<int>(_playerAirline->Relationship()).ThrottleToEndOfFrame().Subscribe([this] { Evaluate(); }));
    }

private:
    void Evaluate() {
        // With an airport id the live figure of this airport is enough. Without one the saved rows
        // are added up: 30, 12 and 5 at three airports give 47. GetAirline() is set by now, as the
        // subscription is made after that test.
        if (!Data().AirportId().empty()) return SetProgress(static_cast<float>(_playerAirline->Relationship().Value()));
        int total = 0;
        for (const PlayerAirlineRow& row : Saved<AirlineTables>().RequestAirlineForAllAirports(GetAirline()->Id()))
            total += row.Relationship;
        SetProgress(static_cast<float>(total));
    }

    Ptr<PlayerAirline> _playerAirline;
};

/// Counts on from the saved progress: each full flight of its airline, or of none, that takes off.
class FullyBoardedFlightAchievement final : public AirlineAchievement<AirlineAchievementData> {
public:
    // This class keeps no count of its own: each match adds one to the stored progress, so nothing
    // is recounted at the start.
    void ObserveProgressUpdate() override {
        Disposable().Add(GameEvents::FlightTookOff()
                             .Where([this](const Ptr<IFlight>& flight) { return IsValidPassengerFlight(*flight); })
                             .Subscribe([this] { SetProgress(Progress().Value() + 1); }));
    }

private:
    // Flights that are not commercial or not full drop out first. A full flight without an airline
    // passes whichever airline the achievement names; one with an airline passes if the ids match.
    bool IsValidPassengerFlight(const IFlight& flight) const {
        const auto* commercial = dynamic_cast<const CommercialFlight*>(&flight);
        if (!commercial || !commercial->FullyBoarded()) return false;
        const Ref<Airline>& airline = commercial->GetAirline();
        return !airline || (GetAirline() && airline->Id() == GetAirline()->Id());
    }
};

}  // namespace

class PAXTotalAchievementData final : public AirlineAchievementData {
    REFLECTED(PAXTotalAchievementData, AirlineAchievementData);
    Ptr<Achievement> Create() const override {
        if (GetAirline()) return Achievement::Make<PAXTotalAirlineAchievement>(*this);
        return Achievement::Make<PAXTotalAchievement>(*this);
    }
};
REFLECT(PAXTotalAchievementData);

class ParkedFlightsAchievementData final : public AirlineAchievementData {
    REFLECTED(ParkedFlightsAchievementData, AirlineAchievementData);
    Ptr<Achievement> Create() const override {
        if (GetAirline()) return Achievement::Make<ParkedFlightsAirlineAchievement>(*this);
        return Achievement::Make<ParkedFlightsAchievement>(*this);
    }
};
REFLECT(ParkedFlightsAchievementData);

class RelationshipAchievementData final : public AirlineAchievementData {
    REFLECTED(RelationshipAchievementData, AirlineAchievementData);
    Ptr<Achievement> Create() const override {
        // With an airline, the definition's airport id decides between this airport and the rows
        // of all airports; without one, the sum covers the airlines' records at this airport.
        if (GetAirline()) return Achievement::Make<RelationshipAirlineAchievement>(*this);
        return Achievement::Make<RelationshipAchievement>(*this);
    }
};
REFLECT(RelationshipAchievementData);

/// These two name their airline.
class AirlinePAXSatisfactionAchievementData final : public AirlineAchievementData {
    REFLECTED(AirlinePAXSatisfactionAchievementData, AirlineAchievementData);
    Ptr<Achievement> Create() const override { return Achievement::Make<AirlinePAXSatisfactionAchievement>(*this); }
    // The inherited field is optional, so the demand is made here. Without an airline the
    // achievement would subscribe to nothing and could not move.
    void CheckContent(ContentCheck& check) const override {
        AchievementData::CheckContent(check);
        check.Require(GetAirline().IsSet(), "it names its airline");
    }
};
REFLECT(AirlinePAXSatisfactionAchievementData);

class FullyBoardedFlightAchievementData final : public AirlineAchievementData {
    REFLECTED(FullyBoardedFlightAchievementData, AirlineAchievementData);
    Ptr<Achievement> Create() const override { return Achievement::Make<FullyBoardedFlightAchievement>(*this); }
    // Without an airline, just the full flights that have none themselves would count.
    void CheckContent(ContentCheck& check) const override {
        AchievementData::CheckContent(check);
        check.Require(GetAirline().IsSet(), "it names its airline");
    }
};
REFLECT(FullyBoardedFlightAchievementData);

}  // namespace paxhaven
