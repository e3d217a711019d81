#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class IFlight;

/// One flight's claim on the runway. Times are game times.
struct RunwayReservation {
    std::int64_t TheoreticalEndTime() const;
    /// A landing needs its final approach first.
    std::int64_t MandatoryTimeBeforeReservationStarts() const;
    std::string ToString() const;

    Ptr<IFlight> Flight;
    bool Landing = false;
    /// When it should be on the runway.
    std::int64_t TheoreticalStartTime = 0;
    bool Started = false;
    /// When its final approach must start, or its aircraft may pass the holding position.
    std::int64_t RealStartTime = 0;
};

/// The queue for the airport's runway. Flights are planned without regard to each other; here each is pushed back
/// behind the one before it. A flight has one reservation at most.
class RunwayReservationManager final : public Singleton<RunwayReservationManager> {
public:
    /// Empty when all have started.
    const ReadOnlyReactiveProperty<Ptr<RunwayReservation>>& NextReservationToStart() const {
        return _nextReservationToStart;
    }
    Ptr<RunwayReservation> FindReservation(const IFlight& flight) const;

    void AddReservation(const Ptr<IFlight>& flight, bool landing, std::int64_t theoreticalStartTime, bool started);
    /// For a flight that has just been planned or restored.
    void ReserveLanding(const Ptr<IFlight>& flight);
    /// The runway is taken for that many seconds.
    void StartReservation(const IFlight& flight, std::int64_t currentDate, std::int64_t reservationDuration);
    /// Frees the runway.
    void RemoveReservation(const IFlight& flight);
    /// For a flight that will not come. An aircraft that is under way keeps its claim, or it could never leave.
    void CancelLanding(const IFlight& flight);
    /// For an aircraft that leaves the airport whatever it is doing: its claim goes, and the runway is free again if it
    /// was on it.
    void Withdraw(const IFlight& flight);
    /// Works the real starts out anew.
    void UpdateReservations();
    /// Drops those that a catch-up until then will replay.
    void ClearForSimulation(std::int64_t simulationEndTime);

private:
    void Erase(const Ptr<RunwayReservation>& reservation);

    std::vector<Ptr<RunwayReservation>> _reservations;
    ReactiveProperty<Ptr<RunwayReservation>> _nextReservationToStart;
};

}  // namespace paxhaven
