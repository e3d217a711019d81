#pragma once

#include "engine/core/enum.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

ENUM(LoadingStep, None, LoadingAirport, LoadingRemoteContent, ConnectingToBackend, ConnectingToGameServices,
     RetrievingUserData, LoadingGameState = 7, RunningSimulation, LoadingBuildables, LoadingTrucks, LoadingAchievements,
     LoadingLicenses);

ENUM(DownloadStep, Catalogs, Airlines, Airports, SpriteAtlas);

/// The same stream, which the loading screen shows as that step for as long as it runs.
Observable<Unit> ToLoadingStep(const Observable<Unit>& work, LoadingStep step);

}  // namespace paxhaven
