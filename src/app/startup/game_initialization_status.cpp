/*
 * Keeps how far the start-up has come in one shared record and hands out references to its fields,
 * so whoever raises a flag and whoever waits for it work on the same property. No order between
 * the flags is checked here: it rests with the callers that set them. The streams at the end are
 * built on the same accessors, and differ in whether they end at the first rise or go on.
 */
#include "app/startup/game_initialization_status.h"

#include "engine/core/statics.h"

namespace paxhaven {

namespace {

using Flag = GameInitializationStatus::Flag;

struct Status {
    Flag telemetryInitialized, configurationLoaded, contentLoaded, saveFileLoaded, saveMigrating;
    Flag airportSceneLoaded, gameStateLoaded, airlineEventReadyToLoad, gameReady;
    Flag liveEventConfigFetched, liveEventInitialized;
    ReactiveProperty<std::exception_ptr> error;
    // Until a check sets Valid, nothing that waits on ObserveValidAppVersion is let through.
    ReactiveProperty<AppVersionValidity> appVersionValid{AppVersionValidity::Invalid};
};

Static<Status> status;

}  // namespace

Flag& GameInitializationStatus::TelemetryInitialized() {
    return status->telemetryInitialized;
}
Flag& GameInitializationStatus::ConfigurationLoaded() {
    return status->configurationLoaded;
}
Flag& GameInitializationStatus::ContentLoaded() {
    return status->contentLoaded;
}
Flag& GameInitializationStatus::SaveFileLoaded() {
    return status->saveFileLoaded;
}
Flag& GameInitializationStatus::SaveMigrating() {
    return status->saveMigrating;
}
Flag& GameInitializationStatus::AirportSceneLoaded() {
    return status->airportSceneLoaded;
}
Flag& GameInitializationStatus::GameStateLoaded() {
    return status->gameStateLoaded;
}
Flag& GameInitializationStatus::AirlineEventReadyToLoad() {
    return status->airlineEventReadyToLoad;
}
Flag& GameInitializationStatus::GameReady() {
    return status->gameReady;
}
Flag& GameInitializationStatus::LiveEventConfigFetched() {
    return status->liveEventConfigFetched;
}
Flag& GameInitializationStatus::LiveEventInitialized() {
    return status->liveEventInitialized;
}
ReactiveProperty<std::exception_ptr>& GameInitializationStatus::Error() {
    return status->error;
}
ReactiveProperty<AppVersionValidity>& GameInitializationStatus::AppVersionValid() {
    return status->appVersionValid;
}

Observable<Unit> GameInitializationStatus::ObserveValidAppVersion() {
    // Unchecked and Invalid both count as false here, so a change from one to the other fires
    // nothing.
    return Once(AppVersionValid().Select([](AppVersionValidity each) { return each == AppVersionValidity::Valid; }));
}

Observable<Unit> GameInitializationStatus::ObserveAirlineEventReadyToLoad() {
    // Without Once, each later rise of the flag fires again, so a subscriber has to bear being
    // called more than once.
    return AirlineEventReadyToLoad().WhereTrue().AsUnit();
}

Observable<Unit> GameInitializationStatus::Once(const Observable<bool>& flag) {
    // A lowered flag is filtered out, not reported, and a later fall cannot undo what has fired.
    return flag.WhereTrueOnce().AsUnit();
}

}  // namespace paxhaven
