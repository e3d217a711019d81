/*
 * Answers every permission query with a fixed 0, without asking the phone.
 */
#include "services/attribution/tracking_bridge.h"

#include "engine/input/desktop.h"

namespace paxhaven {

int TrackingBridgeCheck::GetTrackingAuthorizationStatus() {
    return 0;
}

int TrackingBridgeCheck::GetStatus() {
    return 0;
}

void TrackingBridgeRequest::OpenSettings() {
    // On iOS this address opens the application's own page in Settings.
    Browser::OpenUrl("app-settings:");
}

void TrackingBridgeRequest::OpenAppSettings() {}

}  // namespace paxhaven
