#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/content/game_data.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/missions/mission_manager.h"

// What the missions and achievements cost a frame: a game without any that listens, or one with many missions in
// progress at once.

namespace paxhaven::missions {

/// Ends the missions in progress and stops the achievements from listening: nothing of either follows the game.
inline void StopAll() {
    for (const MissionType type : {MissionType::Main, MissionType::Secondary, MissionType::Daily, MissionType::Event})
        MissionManager::CompleteCurrentMissions(type);
    for (const Ptr<Achievement>& achievement : AchievementManager::Instance()->AvailableAchievements().Value())
        achievement->Dispose();
}

/// Starts missions of the content, main, secondary and daily ones in turn, until that many are in progress beside
/// the achievements. Gives how many are.
inline int StartMissions(int count) {
    std::vector<std::vector<Ref<MissionData>>> pools;
    for (const MissionType type : {MissionType::Main, MissionType::Secondary, MissionType::Daily})
        pools.push_back(GameData::GetMissionsOfType(type));
    for (std::size_t index = 0; std::ssize(MissionManager::GetActiveMissions()) < count; ++index) {
        bool left = false;
        for (const auto& pool : pools) {
            if (index >= pool.size()) continue;
            left = true;
            if (std::ssize(MissionManager::GetActiveMissions()) < count) MissionManager::StartMissions({pool[index]});
        }
        if (!left) break;
    }
    return static_cast<int>(MissionManager::GetActiveMissions().size());
}

/// 0: no mission nor achievement listens; otherwise that many missions are in progress, with the achievements.
inline void Prepare(benchmark::State& state, int count) {
    if (count == 0)
        StopAll();
    else
        state.counters["missions"] = StartMissions(count);
    state.counters["achievements"] =
        count == 0 ? 0 : static_cast<double>(AchievementManager::Instance()->AvailableAchievements().Value().size());
}

}  // namespace paxhaven::missions
