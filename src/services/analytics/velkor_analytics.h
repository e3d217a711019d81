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

/// Once a real day for each airport, at the end of its loading: the airport's money over the game day, week and four
/// weeks, the player's profile, wallet and consumables, the equipment built, the airline objectives and the licences.
void LogDailyAnalyticsEventsIfNeeded();
/// What the current airport earned and spent in the period that now lies in, by kind: revenues, then expenses.
std::pair<AnalyticsParameters, AnalyticsParameters> GetFinancialAnalytics(std::int64_t periodSeconds);
void LogDailyConsumableEvent();

}  // namespace VelkorAnalytics

}  // namespace paxhaven
