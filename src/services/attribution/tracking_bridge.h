#pragma once

namespace paxhaven {

/// The phone's permission to track the player across applications. This build never asks for it.
namespace TrackingBridgeCheck {

/// 0: not determined.
int GetTrackingAuthorizationStatus();
int GetStatus();

}  // namespace TrackingBridgeCheck

namespace TrackingBridgeRequest {

/// The phone's settings page of the game, where the player can grant the permission.
void OpenSettings();
/// Does nothing on this build.
void OpenAppSettings();

}  // namespace TrackingBridgeRequest

}  // namespace paxhaven
