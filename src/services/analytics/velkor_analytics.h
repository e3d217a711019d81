#pragma once

#include "app/config/server_updatable_config.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

class AnalyticsInfo final : public ServerUpdatableConfig {
    REFLECTED(AnalyticsInfo, ServerUpdatableConfig);

public:
    bool LogEverythingToBackend() const { return _logEverythingToBackend; }

private:
    bool _logEverythingToBackend = false;
};

/// The way out for every analytics event. An event waits, in order, until its receiver is ready, and no failure
/// reaches the caller. The event classes are in events/.
///
///     VelkorAnalytics::LogEvent(CreditsDisplayedEvent());
///     VelkorAnalytics::LogEvent("gate_opened", false, false, {{"gate", id}});
namespace VelkorAnalytics {

void Initialize(const AnalyticsInfo& config);

void LogEvent(const AnalyticsEvent& event, bool includeAirportId = true);
/// For an event without a class. It never carries the current airport.
void LogEvent(const std::string& eventName, bool mandatoryOnBackend, bool withPlayerCurrencies,
              AnalyticsParameters parameters);
void LogGameScreenOpened(const std::string& screenId);

// TODO(analytics): the daily summary: LogDailyAnalyticsEventsIfNeeded, GetFinancialAnalytics, LogDailyConsumableEvent.

}  // namespace VelkorAnalytics

}  // namespace paxhaven
