#pragma once

#include "engine/core/ptr.h"

namespace paxhaven {

class CommercialEngineAircraft;

// In a replay, each of these chooses the vehicle for one service and has it play the service through, or tags the
// aircraft with the reason why none can. A request for a vehicle that is still busy at the end joins its live queue.
// Times are game times: the replay runs until `now`.

struct RequestComputers {
    /// Once for a whole replay.
    static void Init(std::int64_t gameSavedDate);
};

struct FuelRequestComputer {
    static void LightSimulateFuelService(std::int64_t now, const Ptr<CommercialEngineAircraft>& aircraft,
                                         std::int64_t requestTime);
};

struct MealsRequestComputer {
    static void LightSimulateCateringService(std::int64_t now, const Ptr<CommercialEngineAircraft>& aircraft,
                                             std::int64_t requestTime);
    /// Adds the meals that were made since the last call.
    static void ProduceUntil(std::int64_t time);
};

struct InspectionRequestComputer {
    static void LightSimulateInspectionService(std::int64_t now, const Ptr<CommercialEngineAircraft>& aircraft,
                                               std::int64_t requestTime);
};

struct CabinCleaningRequestComputer {
    static void LightSimulateCabinCleaningService(std::int64_t now, const Ptr<CommercialEngineAircraft>& aircraft,
                                                  std::int64_t requestTime);
    /// Takes away the garbage that was disposed of since the last call.
    static void AutoCleanUntil(std::int64_t time);
};

struct GiftsRequestComputer {
    static void LightSimulateChristmasService(std::int64_t now, const Ptr<CommercialEngineAircraft>& aircraft,
                                              std::int64_t requestTime);
};

struct LuggageRequestComputer {
    /// The first request of an aircraft unloads it, and the second loads it.
    static void LightSimulateLuggageService(std::int64_t now, const Ptr<CommercialEngineAircraft>& aircraft,
                                            std::int64_t requestTime);
};

}  // namespace paxhaven
