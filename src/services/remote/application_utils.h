#pragma once

#include "engine/core/ref.h"

namespace paxhaven {

class Sprite;

namespace ApplicationUtils {

void Quit();
/// Deletes the local save, and the preferences that belong to it.
void DeleteLocalSaveAndCache();

void NavigateToStorePage();
void OpenRateMyApp();
void NavigateToDiscordServer();

/// Nothing closes it: the player can only go to the store.
void DisplayForceUpdatePopup(Ref<Sprite> popupIcon = {});
/// Closing it lets the start-up go on.
void DisplayRecommendUpdatePopup();

}  // namespace ApplicationUtils

}  // namespace paxhaven
