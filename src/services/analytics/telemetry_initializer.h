#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class ITelemetry;

/// Starts the analytics service. Events and crash-report keys wait for the flag that it raises.
class TelemetryInitializer final : public Behaviour {
    REFLECTED(TelemetryInitializer, Behaviour);

public:
    /// The service once it can be used on this device, else none.
    ITelemetry* TelemetryApp() const { return _telemetryApp; }
    bool IsTelemetryReady() const { return _isTelemetryReady; }

private:
    void OnCreate() override;

    ITelemetry* _telemetryApp = nullptr;
    bool _isTelemetryReady = false;
};

}  // namespace paxhaven
