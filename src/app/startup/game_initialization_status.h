#pragma once

#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

ENUM(AppVersionValidity, Unchecked = -1, Invalid, Valid);

/// How far the start-up has come. Every load of an airport lowers the four flags from AirportSceneLoaded to
/// GameReady, and raises them again in that order.
class GameInitializationStatus {
public:
    using Flag = ReactiveProperty<bool>;

    static Flag& TelemetryInitialized();
    static Flag& ConfigurationLoaded();
    static Flag& ContentLoaded();
    static Flag& SaveFileLoaded();
    /// Up while the loading brings an older save up to date.
    static Flag& SaveMigrating();
    static Flag& AirportSceneLoaded();
    static Flag& GameStateLoaded();
    static Flag& AirlineEventReadyToLoad();
    static Flag& GameReady();
    static Flag& LiveEventConfigFetched();
    static Flag& LiveEventInitialized();
    /// The latest failure that stopped the start-up.
    static ReactiveProperty<std::exception_ptr>& Error();
    static ReactiveProperty<AppVersionValidity>& AppVersionValid();

    // These fire once, as soon as their flag is up, and complete.
    static Observable<Unit> ObserveContentLoaded() { return Once(ContentLoaded()); }
    static Observable<Unit> ObserveSaveFileLoaded() { return Once(SaveFileLoaded()); }
    static Observable<Unit> ObserveAirportLoaded() { return Once(AirportSceneLoaded()); }
    static Observable<Unit> ObserveGameStateLoaded() { return Once(GameStateLoaded()); }
    static Observable<Unit> ObserveGameReady() { return Once(GameReady()); }
    static Observable<Unit> ObserveLiveEventConfigFetched() { return Once(LiveEventConfigFetched()); }
    static Observable<Unit> ObserveValidAppVersion();
    /// Fires at every load.
    static Observable<Unit> ObserveAirlineEventReadyToLoad();

private:
    static Observable<Unit> Once(const Observable<bool>& flag);
};

}  // namespace paxhaven
