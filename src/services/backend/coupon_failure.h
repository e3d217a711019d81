#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

/// What the player is told when a coupon is refused.
namespace CouponFailure {

/// The last word of the backend's message.
std::string ReasonOf(std::string_view message);
/// A key of the translations: one for each refusal that the backend names, and a general one for the rest, a lost
/// connection among them.
std::string TextKeyOf(std::string_view reason);

}  // namespace CouponFailure

}  // namespace paxhaven
