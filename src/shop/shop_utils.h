#pragma once

#include <string_view>

namespace paxhaven::ShopUtils {

/// The builder's catalogue offers it at the current airport.
bool IsBuildableAvailableCurrentInAirport(std::string_view buildableId);

}  // namespace paxhaven::ShopUtils
