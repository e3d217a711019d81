#pragma once

#include "engine/reactive/observable.h"
#include "platform/analytics/analytics_value.h"

namespace paxhaven {

/// The analytics service and its crash reporter.
class ITelemetry {
public:
    static ITelemetry& Instance();
    virtual ~ITelemetry() = default;

    /// Fires on a later frame when the service can be used on this device, and fails when it cannot.
    virtual Observable<Unit> CheckDependencies() = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

    /// Goes with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void RecordNonFatal(const std::string& kind, const std::string& message) = 0;
};

}  // namespace paxhaven
