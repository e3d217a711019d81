/*
 * Defines the events of the start-up, from the app's start through loading to the game's start,
 * and the crash report events, which add the device's state to their own fields.
 */
#pragma once

#include "services/analytics/analytics_event.h"

namespace paxhaven {

struct AppStartedEvent final : ListedEvent {
    AppStartedEvent() : ListedEvent("app_started") {}
    bool SendToBackend() const override { return false; }
};

struct LoadingStartedEvent final : ListedEvent {
    LoadingStartedEvent();
    bool SendToBackend() const override { return false; }
};

struct LoadingCompletedEvent final : ListedEvent {
    LoadingCompletedEvent();
};

struct GameStartedEvent final : ListedEvent {
    GameStartedEvent();
};

/// The state of the device at a step of the loading, for reading crashes by.
struct CrashReportEvent : ListedEvent {
    explicit CrashReportEvent(std::string eventName, std::vector<Field> fields = {})
        : ListedEvent(std::move(eventName), std::move(fields)) {}
    // This override and FormatParameters are final: a derived report can add fields through the
    // constructor, but it can neither drop the device's figures nor turn on sending to the
    // backend.
    bool SendToBackend() const final { return false; }
    AnalyticsParameters FormatParameters() const final;
    static AnalyticsParameters GetBaseParameters();
};

struct SceneCrashReportEvent final : CrashReportEvent {
    SceneCrashReportEvent(std::string eventName, const std::string& sceneName)
        : CrashReportEvent(std::move(eventName), {{"SceneName", sceneName}}) {}
};

}  // namespace paxhaven
