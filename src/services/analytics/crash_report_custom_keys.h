#pragma once

#include "platform/analytics/analytics_value.h"

namespace paxhaven {

enum class AuthenticationPlatform;

/// What every crash report says about the game's state. A key waits until the telemetry is ready.
namespace CrashReportCustomKeys {

/// The value is cut to 40 characters.
void SetCustomKey(const std::string& key, const AnalyticsValue& value);

/// The resolution, the language, the device's locale and the player's id.
void SendBasicUserInfoToTelemetry();
void SetScreenKey(const std::string& screenId);
void SetPlayerLevelKey();
void SetCurrentBuildableKey(const std::string& id);
void SetAuthenticationKey(AuthenticationPlatform platform);
void SetFunnelKey(const std::string& id);
void SetFunnelBlockKey(const std::string& id);

}  // namespace CrashReportCustomKeys

}  // namespace paxhaven
