#pragma once

#include <optional>

#include "engine/core/date_time.h"

/// Playing without the cloud makes an outdated file look new. Its earlier date is kept for the next comparison.
namespace paxhaven::UncomparedPlay {

/// Of several such runs in a row, the first one's date is kept.
void Begin(DateTime fileDate);
std::optional<DateTime> DateBefore();
void Forget();

}  // namespace paxhaven::UncomparedPlay
