#pragma once

#include <string_view>

#include "engine/input/key.h"

// Places where a developer can hang instruments. In the game they do nothing.

namespace paxhaven {

/// Debug keys.
struct PXHInputs {
    static bool IsPressed(Key) { return false; }
};

/// Messages to the team's chat.
struct SlackUtils {
    static void SendToBuildChannel(std::string_view /*message*/) {}
    static void SendToDebug(std::string_view /*message*/, bool /*asFile*/ = false) {}
};

/// Named stopwatches around long steps.
struct StopwatchManager {
    static void StartWatch(std::string_view /*name*/) {}
    static void StopWatch(std::string_view /*name*/) {}
    static void StopCurrentWatchAndStartWatch(std::string_view /*name*/) {}
    static void ShowWatchReport() {}
    static void ShowWatchReport(std::string_view /*name*/) {}
    static bool HasWatch(std::string_view /*name*/) { return false; }
};

// Measures around a stream. Each returns the stream that it was given.

auto MeasureObservable(auto stream, std::string_view /*name*/) {
    return stream;
}
auto StartMeasureOnSubscribe(auto stream, std::string_view /*name*/) {
    return stream;
}
auto StartMeasureOnDo(auto stream, std::string_view /*name*/) {
    return stream;
}
auto StopMeasureOnDo(auto stream, std::string_view /*name*/) {
    return stream;
}
auto StopMeasureOnEnd(auto stream, std::string_view /*name*/) {
    return stream;
}

}  // namespace paxhaven
