#include "simulation/core/game_engine_time_manager.h"

#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/times.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"

namespace paxhaven {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
/// What the time away is taken to be when the device's clock was set back.
constexpr std::int64_t kDefaultSecondsAway = 60;

/// Real seconds since the airport was last saved, negative when the device's clock was set back since.
std::int64_t SecondsAway(const DateTable& dates, int airportId) {
    return Times::GetCurrentIrlTimestamp() - dates.IrlSavedDateForAirport(airportId);
}

std::int64_t DateReached(const DateTable& dates, int airportId, std::int64_t secondsAway) {
    const std::int64_t limit = GameEngine::SimulationEngineConfig().SimulationDurationLimit();
    return dates.GameSavedDateForAirport(airportId) + GameEngine::Speed() * std::min(secondsAway, limit);
}

}  // namespace

REFLECT(GameEngineTimeManager);

void GameEngineTimeManager::OnStart() {
    GameReadyBehaviour::OnStart();
    // Nobody hears of the days and the hours that a replay jumps over, the one of the start-up included.
    LightSimulation::ObserveEnd()
        .Subscribe([this] {
            _currentDay = GameDate::Now() / kDay;
            _currentHour = GameDate::Now() / kHour;
        })
        .AddTo(this);
}

void GameEngineTimeManager::Update() {
    if (!_isRunning || LightSimulation::SimulationIsRunning().Value()) return;
    const std::int64_t before = GameDate::Now();
    GameDate::Current().AddSeconds(GameEngine::DeltaTime());
    const std::int64_t now = GameDate::Now();

    // Only the running clock pays: the days that a load or a skip jumps over are paid by their replay.
    SimulationEngine::PayDailyCostsBetween(before, now, true);
    if (now / kDay != before / kDay) Saved<FinancialOperationTable>().AddDailyIncome(now);
    if (std::exchange(_currentDay, now / kDay) != now / kDay) _dayChanged.Trigger();
    if (std::exchange(_currentHour, now / kHour) != now / kHour) _hourChanged.Trigger();
}

std::int64_t GameEngineTimeManager::GetNewDateForAirport(int airportId, std::optional<std::int64_t> maximum) {
    const DateTable& dates = Saved<DateTable>();
    std::int64_t elapsed = SecondsAway(dates, airportId);
    if (elapsed < 0) {
        DebugUtils::Report<TimeIssueException>(
            fmt::format("Trying to do simulation with negative time of {}", elapsed));
        elapsed = kDefaultSecondsAway;
    }
    const std::int64_t limit = GameEngine::SimulationEngineConfig().SimulationDurationLimit();
    const std::int64_t target = DateReached(dates, airportId, elapsed);
    // A stopped clock has no time left to replay.
    LightSimulation::SetResult(Make<SimulationResult>(GameEngine::Speed() == 0 ? 0 : limit - elapsed));
    LightSimulation::Result()->SimulationStoppedEarly = maximum && *maximum < target;
    return std::min(target, maximum.value_or(target));
}

std::int64_t GameEngineTimeManager::DateReachedAlone(int airportId) {
    const DateTable& dates = Saved<DateTable>();
    const std::int64_t away = SecondsAway(dates, airportId);
    return DateReached(dates, airportId, away < 0 ? kDefaultSecondsAway : away);
}

DateTime GameEngineTimeManager::GetIrlDateTime(DateTime gameDate, DateTimeKind kind) {
    if (GameEngine::DefaultSpeed() == 0) return DateTime::MinValue();
    const double ahead = (gameDate - GameDate::Current().Date().Value()).TotalSeconds();
    return (kind == DateTimeKind::Utc ? WallClock::UtcNow() : WallClock::Now())
        .AddSeconds(ahead / GameEngine::DefaultSpeed());
}

}  // namespace paxhaven
