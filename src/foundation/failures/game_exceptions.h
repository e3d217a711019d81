/*
 * Gives each kind of broken game invariant a type of its own, so that issues can be told apart
 * without reading their text. Most kinds come from one macro and inherit the constructor of
 * GameException, whose parameters are the ones DebugUtils::Report passes. The types at the end
 * differ by a factory, a constructor or a base of their own.
 */
#pragma once

#include "foundation/failures/custom_exception.h"
#include "foundation/failures/debug_utils.h"

namespace paxhaven {

// Create takes the passenger by reference, so this declaration is enough and the header need not
// include the simulation.
class EnginePassenger;

/// A broken invariant of the game, which keeps the call stack of its creation.
struct GameException : CustomException {
    explicit GameException(std::string_view message, std::exception_ptr inner = {});
};

/// Declares a failure that adds only its name, by which the crash reporter groups issues.
#define GAME_EXCEPTION(Name)                \
    struct Name final : GameException {     \
        using GameException::GameException; \
    }

// The macro leaves out the final semicolon, so each line supplies it. The types add no members and
// are final; renaming one changes the type name that ReportIssue records.
GAME_EXCEPTION(AddingNullAirportExceptionCustomException);
GAME_EXCEPTION(AdsLeftCustomException);
GAME_EXCEPTION(AircraftListDuplicateCustomException);
GAME_EXCEPTION(AnalyticsException);
GAME_EXCEPTION(AppVersionException);
GAME_EXCEPTION(BackToTheFutureCustomException);
GAME_EXCEPTION(BuildableWearViewCustomException);
GAME_EXCEPTION(ContractNotCompletedException);
GAME_EXCEPTION(ContractNotFoundException);
GAME_EXCEPTION(CouldNotSaveFlightPerformanceException);
GAME_EXCEPTION(CurrencyNotFoundCustomException);
GAME_EXCEPTION(DequeueEmptyVehicleException);
GAME_EXCEPTION(DuplicateFlightException);
GAME_EXCEPTION(EmptyUpgradeException);
GAME_EXCEPTION(FacebookAuthException);
GAME_EXCEPTION(FunnelAlreadyAddedException);
GAME_EXCEPTION(FunnelAlreadySkippedException);
GAME_EXCEPTION(FunnelFailedToSkipException);
GAME_EXCEPTION(GameInitializationErrorCustomException);
GAME_EXCEPTION(InvalidAirlineContractCustomException);
GAME_EXCEPTION(NewGridIndexOutOfBoundException);
GAME_EXCEPTION(NoAnalyticsFoundForOperation);
GAME_EXCEPTION(NoOpenEquipmentException);
GAME_EXCEPTION(NoPathPushbackCustomException);
GAME_EXCEPTION(NoPathTrajectoryCustomException);
GAME_EXCEPTION(PathfindingIndexOutOfBoundsException);
GAME_EXCEPTION(PilotNullCustomException);
GAME_EXCEPTION(PushbackHookPointCustomException);
GAME_EXCEPTION(RampWithNoDeskCustomException);
GAME_EXCEPTION(RemoteAssetLoadException);
GAME_EXCEPTION(RemoteLiveryException);
GAME_EXCEPTION(SetBuildableZoneVisibilityCustomException);
GAME_EXCEPTION(ShowAdUnknownErrorException);
GAME_EXCEPTION(TelemetryTestException);
GAME_EXCEPTION(TimeIssueException);
GAME_EXCEPTION(UnknownGameInitException);
GAME_EXCEPTION(UpdateAccessibilityForNearbyEquipmentsCustomException);
GAME_EXCEPTION(UpdateVehicleStatusCustomException);

/// A boarding passenger whose flight has no aircraft.
struct MissingAircraftInPaxException final : GameException {
    using GameException::GameException;

    /// With the debug message of the passenger's flight and timings.
    static MissingAircraftInPaxException Create(const EnginePassenger& passenger);
};

// Derives from CustomException directly, so StackTrace() is empty unless the caller passes a text.
// The call stack is still part of what().
struct FlightPerformanceException final : CustomException {
    using CustomException::CustomException;
};

// Here too StackTrace() holds just what the caller passes. The first argument is the bare skin id,
// not a message, because the constructor writes the sentence around it.
struct BuildableSkinPickerMissingEquippedException final : CustomException {
    explicit BuildableSkinPickerMissingEquippedException(std::string_view skinId, std::exception_ptr inner = {},
                                                         std::optional<std::string> stackTrace = {});
};

}  // namespace paxhaven
