/*
 * Checks the analytics platform's dependencies when the component is created, then either
 * publishes the service and raises the shared flag or logs the failure.
 */
#include "services/analytics/telemetry_initializer.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "platform/analytics/telemetry.h"

namespace paxhaven {

REFLECT(TelemetryInitializer);

void TelemetryInitializer::OnCreate() {
    const auto onReady = [this] {
        // The pointer and the local flag are set before the shared flag is raised, so whatever
        // that wakes finds both in place.
        _telemetryApp = &ITelemetry::Instance();
        _isTelemetryReady = true;
        Log::Info("The analytics platform was initialised correctly.");
        GameInitializationStatus::TelemetryInitialized().SetValue(true);
    };
    const auto onFailure = [this](const Error& error) {
        _isTelemetryReady = false;
        Log::Error("The analytics platform's dependencies are not resolved: " + MessageOf(error));
    };
    ITelemetry::Instance().CheckDependencies().Subscribe(onReady, onFailure).AddTo(this);
}

}  // namespace paxhaven
