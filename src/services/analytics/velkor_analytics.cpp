/*
 * Completes analytics events with common parameters and sends them to the telemetry service and,
 * for some, to the backend. Both LogEvent forms build the whole parameter list at once and hand it
 * to Dispatch, which holds a copy for each receiver until that receiver's ready flag is true. The
 * values therefore describe the moment of the event, not of its delivery. The one shared state is
 * the setting that sends everything to the backend.
 */
#include "services/analytics/velkor_analytics.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "foundation/device/app_version.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "platform/analytics/telemetry.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

REFLECT(AnalyticsInfo, _logEverythingToBackend);

namespace {

Static<bool> logEverythingToBackend;

// Runs the action once, when the flag is true. The subscription has no owner, so the action must
// hold copies of all it needs; RunGuarded keeps its failures from the code that raises the flag.
void WhenTrue(const Observable<bool>& flag, Action action) {
    flag.WhereTrueOnce().Subscribe([action] { RunGuarded(action, "analytics"); }).Detach();
}

void AddMandatoryParameters(AnalyticsParameters& parameters, bool includeAirportId) {
    if (const auto& player = PlayerLevelManager::Instance())
        parameters.push_back({"player_level", std::to_string(player->CurrentLevel())});
    parameters.push_back({"game_version", std::to_string(Utils::ApplicationVersionAsInteger())});
    // Without the master object no airport is in play, even one that a load left set.
    if (includeAirportId && GameMaster::Instance() && Airport::Current())
        parameters.push_back({"current_airport_id", Airport::Current()->Id()});
}

void AddCurrencies(AnalyticsParameters& parameters) {
    // Before any currency exists the event goes out without wallet parameters.
    if (CurrencyManager::Currencies().Count() == 0) return;
    // The service and the backend get these as texts, as the mandatory ones.
    parameters.push_back({"player_dollars", fmt::format("{}", CurrencyManager::GetAmount(CurrencyType::Dollar))});
    parameters.push_back({"player_hc", fmt::format("{}", CurrencyManager::GetAmount(CurrencyType::HardCurrency))});
}

// Writes the parameters as "(level, 4) | (gate, B2)" after the event's name.
void LogDebugEvent(const std::string& name, const AnalyticsParameters& parameters) {
    const auto toText = [](const AnalyticsParameter& each) {
        return fmt::format("({}, {})", each.Name, each.Value.Text());
    };
    Logs::Analytics.Write("{} {}{}", name, parameters.empty() ? "" : " - ", Join(parameters, " | ", toText));
}

void LogTelemetryEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Dispatch has already waited for this flag, but LogBackendEvent also calls here, perhaps
    // before telemetry is ready.
    WhenTrue(GameInitializationStatus::TelemetryInitialized(),
             [=] { ITelemetry::Instance().LogEvent(name, parameters); });
}

void LogBackendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    IBackendClient& client = IBackendClient::Instance();
    // The flag that Dispatch waits for is BackendManager's; here the client itself is asked. If it
    // says no, the event is not sent to the backend and a telemetry event without parameters is
    // logged instead. That one bypasses Dispatch, which could lead back here when everything goes
    // to the backend.
    if (!client.IsLoggedIn()) {
        Log::Error("The backend client is not logged in");
        return LogTelemetryEvent("backend_not_logged_in", {});
    }
    try {
        BackendUtils::Send(client.WritePlayerEvent(name, parameters), &BackendManager::OnBackendRequestSuccess,
                           &BackendManager::OnBackendRequestError);
    } catch (...) {
        // Takes what is thrown while the request is made or sent; a failed answer goes to
        // OnBackendRequestError.
        DebugUtils::Report<AnalyticsException>("Error sending Analytics", std::current_exception());
    }
}

// The two receivers wait independently, so either may get the event first, and one that never
// becomes ready does not hold up the other.
void Dispatch(const std::string& name, bool mandatoryOnBackend, const AnalyticsParameters& parameters) {
    WhenTrue(GameInitializationStatus::TelemetryInitialized(), [=] {
        LogDebugEvent(name, parameters);
        LogTelemetryEvent(name, parameters);
    });
    // The setting is read now, not when the login comes, so a later Initialize does not change the
    // route of events already dispatched.
    if (mandatoryOnBackend || *logEverythingToBackend) {
        WhenTrue(BackendManager::LoggedIn(), [=] { LogBackendEvent(name, parameters); });
    }
}

}  // namespace

void VelkorAnalytics::Initialize(const AnalyticsInfo& config) {
    *logEverythingToBackend = config.LogEverythingToBackend();
}

// The event object is read completely before this returns, so a temporary will do.
void VelkorAnalytics::LogEvent(const AnalyticsEvent& event, bool includeAirportId) {
    AnalyticsParameters parameters = event.FormatParameters();
    AddMandatoryParameters(parameters, includeAirportId);
    if (event.WithPlayerCurrencies()) AddCurrencies(parameters);
    Dispatch(event.EventName(), event.SendToBackend(), parameters);
}

void VelkorAnalytics::LogEvent(const std::string& eventName, bool mandatoryOnBackend, bool withPlayerCurrencies,
                               AnalyticsParameters parameters) {
    AddMandatoryParameters(parameters, false);
    if (withPlayerCurrencies) AddCurrencies(parameters);
    Dispatch(eventName, mandatoryOnBackend, parameters);
}

void VelkorAnalytics::LogGameScreenOpened(const std::string& screenId) {
    LogEvent("gamescreen_opened", false, false, {{"game_screen_id", screenId}});
}

}  // namespace paxhaven
