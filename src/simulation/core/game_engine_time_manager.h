#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/core/date_time.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

/// Runs the game's clock once the game is ready, and has the daily costs paid at 23:59.
class GameEngineTimeManager final : public GameReadyBehaviour {
    REFLECTED(GameEngineTimeManager, GameReadyBehaviour);

public:
    /// Each fires once in every frame in which its number has changed, the day first, and at the clock's first frame
    /// unless a replay has ended before it.
    Observable<Unit> DayChanged() const { return _dayChanged; }
    Observable<Unit> HourChanged() const { return _hourChanged; }
    /// When the clock will reach that date, at the default speed.
    static DateTime GetIrlDateTime(DateTime gameDate, DateTimeKind kind);

    /// The game time to which the time away brings that airport, as far as it is replayed. It also gives the light
    /// simulation a new result.
    static std::int64_t GetNewDateForAirport(int airportId, std::optional<std::int64_t> maximum = {});
    /// The game time to which that airport's own time away brings it, as far as it is replayed, leaving the light
    /// simulation's result as it is.
    static std::int64_t DateReachedAlone(int airportId);

    /// Until the frame after the skip's replay.
    ReactiveProperty<bool> SkippingTime;

private:
    void OnGameReady() override { _isRunning = true; }
    void OnStart() override;
    void Update() override;

    Subject<> _dayChanged, _hourChanged;
    std::int64_t _currentDay = 0, _currentHour = 0;
    bool _isRunning = false;
};

}  // namespace paxhaven
