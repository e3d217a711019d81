/*
 * Keeps the player's level in step with their experience, using the thresholds in the settings.
 * Gained experience passes through GrantExperience, which caps it, to SetExperience, which raises
 * the level, reports it and saves. Initialize and Restore write both values directly, so they
 * neither report nor save.
 */
#include "economy/wallet/player_level_manager.h"

#include "save/tables/progress_table.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_client_utils.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

REFLECT(PlayerLevelManager, _settings);

void PlayerLevelManager::Initialize() {
    _currentLevel.SetValue(1);
    _currentExperience.SetValue(0);
}

std::int64_t PlayerLevelManager::GrantExperience(std::int64_t experience, LevelingOperation) {
    // With a maximum of 1000 and 950 already held, 80 is cut to 50. At the maximum, or for a
    // negative amount, nothing is set or saved.
    const std::int64_t granted = std::min(experience, _settings->MaxExperience() - CurrentExperience());
    if (granted <= 0) return 0;
    SetExperience(CurrentExperience() + granted, true);
    return granted;
}

void PlayerLevelManager::SetExperience(std::int64_t experience, bool logLevelUpEvent) {
    // The level is set before the experience, so an observer of the experience already reads the
    // new level.
    if (const int level = _settings->GetLevelFromXP(experience); level > CurrentLevel()) {
        _currentLevel.SetValue(level);
        if (logLevelUpEvent) {
            const std::int64_t played = GameDate::Now() - GameDate::Current().GameStartOriginalDate().ToUnixSeconds();
            VelkorAnalytics::LogEvent(std::string(LevelUpEvent), true, false,
                                      {{std::string(TimeTycoonSpentParam), played}});
        }
        // Sent for a rise in level even when the analytics event is switched off.
        BackendClientUtils::SetStatistic("ClientLevel", level);
    }
    _currentExperience.SetValue(experience);
    // A replay writes it with the rest of what it did, all at once.
    if (!LightSimulation::PendingResult()) Saved<PlayerProgressTable>().UpdatePlayerProgress(Save());
}

void PlayerLevelManager::CollectRewards(int min, int max) const {
    // The currencies of every level first, then the workers.
    for (int level = min; level <= max; ++level) {
        if (const auto* currencies = GetCurrencyRewards(level)) currencies->Collect();
    }
    for (int level = min; level <= max; ++level) {
        if (const auto* workers = GetWorkerRewards(level)) workers->Collect();
    }
}

PlayerProgressRow PlayerLevelManager::Save() const {
    return {CurrentExperience(), CurrentLevel(), GetCurrentLevelProgressRatio()};
}

void PlayerLevelManager::Restore(const PlayerProgressRow& row) {
    const int level = _settings->GetLevelFromXP(row.Experience);
    // If either differs, the thresholds have moved. A save of level 3 at ratio 0.5, where level 3
    // now runs from 200 to 400, comes back as 300.
    const bool fits = level == row.Level &&
                      Approximately(_settings->GetLevelProgressRatio(level, row.Experience), row.LevelProgressRation);
    const std::int64_t experience = fits ? row.Experience : RecalculateXp(row.Level, row.LevelProgressRation);
    // Derived again from the experience, so it cannot exceed the highest level even if the row
    // does.
    _currentLevel.SetValue(_settings->GetLevelFromXP(experience));
    _currentExperience.SetValue(experience);
}

// A fraction of a point is rounded up: half of a level 75 long adds 38.
std::int64_t PlayerLevelManager::RecalculateXp(int level, float ratio) const {
    const std::int64_t start = _settings->GetXpFromLevel(level);
    const float progress = ratio * static_cast<float>(_settings->GetXpFromLevel(level + 1) - start);
    // Read at 7 digits, so that a float's 30.000002 is not rounded up to 31.
    const double asRead = std::strtod(fmt::format("{:.7g}", progress).c_str(), nullptr);
    return start + CeilToInt(asRead);
}

}  // namespace paxhaven
