#pragma once

#include <string>

#include "engine/core/function.h"

namespace paxhaven {

/// How the services speak to the player.
namespace ServicePopups {

/// The loading overlay, with the text of that key.
void ShowBusy(std::string_view textKey);
void HideBusy();

void ShowFeedback(const std::string& text);
/// A transfer of the save has failed. `keys` is "Save/Upload/Failed" or "Save/Download/Failed".
void OfferRetry(const std::string& keys, Action retry);

}  // namespace ServicePopups

}  // namespace paxhaven
