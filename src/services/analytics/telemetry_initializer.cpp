#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "platform/analytics/telemetry.h"

namespace paxhaven {

/// Starts the analytics service. Events and crash-report keys wait for the flag that it raises.
class TelemetryInitializer final : public Behaviour {
    REFLECTED(TelemetryInitializer, Behaviour);

    void OnCreate() override {
        const auto onReady = [] {
            Log::Info("The analytics platform was initialised correctly.");
            GameInitializationStatus::TelemetryInitialized().SetValue(true);
        };
        const auto onFailure = [](const Error& error) {
            Log::Error("The analytics platform's dependencies are not resolved: " + MessageOf(error));
        };
        ITelemetry::Instance().CheckDependencies().Subscribe(onReady, onFailure).Detach();
    }
};

REFLECT(TelemetryInitializer);

}  // namespace paxhaven
