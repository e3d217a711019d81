/*
 * Turns a refusal message into a translation key in two steps: the word after the last space is
 * the reason, and an exact, case-sensitive match on it picks the key.
 */
#include "services/backend/coupon_failure.h"

namespace paxhaven {

std::string CouponFailure::ReasonOf(std::string_view message) {
    const std::size_t space = message.find_last_of(' ');
    // Without a space the whole message is the reason; a trailing space gives an empty one, which
    // TextKeyOf answers with the general key.
    return std::string(space == std::string_view::npos ? message : message.substr(space + 1));
}

std::string CouponFailure::TextKeyOf(std::string_view reason) {
    if (reason == "CodeAlreadyUsed") return "Menus/Profile/Coupons/ErrorAlreadyUsed";
    if (reason == "InvalidCode") return "Menus/Profile/Coupons/ErrorInvalidCode";
    if (reason == "CodeExpired") return "Menus/Profile/Coupons/ErrorCodeExpired";
    if (reason == "NotEligible") return "Menus/Profile/Coupons/ErrorNotEligible";
    return "BaseTranslation/AnErrorOccured";
}

}  // namespace paxhaven
