/*
 * Hands short text values to the telemetry for use in crash reports. The setters pass their keys
 * to SetCustomKey, which turns the value into text at once but delivers it only when the telemetry
 * reports itself initialized. A key therefore shows the state at the time of the call, not at the
 * time of delivery.
 */
#include "services/analytics/crash_report_custom_keys.h"

#include "app/content/language_methods.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/render/screen.h"
#include "foundation/logging/logs.h"
#include "platform/analytics/telemetry.h"
#include "services/backend/backend_manager.h"
#include "services/signin/auth.h"

namespace paxhaven {

void CrashReportCustomKeys::SetCustomKey(const std::string& key, const AnalyticsValue& value) {
    // Cutting decoded characters instead of bytes keeps a multi-byte UTF-8 character from being
    // split; a shorter value passes whole.
    const auto set = [key, text = EncodeUtf8(DecodeUtf8(value.Text()).substr(0, 40))] {
        Logs::CrashReport.Write("[CrashReport] {} => {}", key, text);
        ITelemetry::Instance().SetCustomKey(key, text);
    };
    // Detached because no object owns the wait; the handler holds its own copies of the key and
    // the text.
    GameInitializationStatus::TelemetryInitialized().WhereTrueOnce().Subscribe(set).Detach();
}

void CrashReportCustomKeys::SendBasicUserInfoToTelemetry() {
    SetCustomKey("Resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height()));
    SetCustomKey("Localization", Translations::CurrentLanguageCode());
    SetCustomKey("DeviceLocal", LanguageMethods::GetDeviceLocale());
    SetCustomKey("PlayerId", BackendManager::PlayerBackendId().Value());
}

void CrashReportCustomKeys::SetScreenKey(const std::string& screenId) {
    SetCustomKey("Screen", screenId);
}

void CrashReportCustomKeys::SetPlayerLevelKey() {
    if (const auto& player = PlayerLevelManager::Instance())
        SetCustomKey("PlayerLevel", std::to_string(player->CurrentLevel()));
}

void CrashReportCustomKeys::SetCurrentBuildableKey(const std::string& id) {
    SetCustomKey("CurrentBuildable", id);
}

void CrashReportCustomKeys::SetAuthenticationKey(AuthenticationPlatform platform) {
    SetCustomKey("CurrentAuthentication", platform);
    SetCustomKey("LastAuthentication", Auth::LastAuthenticationMode());
}

void CrashReportCustomKeys::SetFunnelKey(const std::string& id) {
    SetCustomKey("Funnel", id);
}

void CrashReportCustomKeys::SetFunnelBlockKey(const std::string& id) {
    SetCustomKey("FunnelBlock", id);
}

}  // namespace paxhaven
