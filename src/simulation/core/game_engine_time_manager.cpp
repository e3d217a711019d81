#include "simulation/core/game_engine_time_manager.h"

#include "save/gateway/user_save_manager.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kPaymentTime = kDay - 60;

}  // namespace

REFLECT(GameEngineTimeManager);

void GameEngineTimeManager::Update() {
    if (!_isRunning) return;
    const std::int64_t before = GameDate::Now();
    GameDate::Current().AddSeconds(GameEngine::DeltaTime());
    const std::int64_t now = GameDate::Now();

    // Only the running clock pays: the days that a load or a skip jumps over are paid by their replay.
    for (std::int64_t due = before / kDay * kDay + kPaymentTime; due <= now; due += kDay) {
        if (due > before) SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(due, true);
    }
    if (now / kDay != before / kDay) Saved<FinancialOperationTable>().AddDailyIncome(now);
    if (std::exchange(_currentDay, now / kDay) != now / kDay) _dayChanged.Trigger();
    if (std::exchange(_currentHour, now / kHour) != now / kHour) _hourChanged.Trigger();
}

DateTime GameEngineTimeManager::GetIrlDateTime(DateTime gameDate, DateTimeKind kind) {
    if (GameEngine::DefaultSpeed() == 0) return DateTime::MinValue();
    const double ahead = (gameDate - GameDate::Current().Date().Value()).TotalSeconds();
    return (kind == DateTimeKind::Utc ? WallClock::UtcNow() : WallClock::Now())
        .AddSeconds(ahead / GameEngine::DefaultSpeed());
}

}  // namespace paxhaven
