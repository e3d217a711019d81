/*
 * Checks the two steps that turn a failed coupon's message into a translation key, first the
 * reason and then its text.
 */
#include <gtest/gtest.h>

#include "services/backend/coupon_failure.h"

namespace paxhaven {
namespace {

TEST(CouponFailure, EachRefusalHasItsTextAndAnyOtherFailureTheGeneralOne) {
    // The reason is the last word of the message, or all of it when there is no space. A word that
    // is no known refusal, such as "unreachable", leads to the general error text.
    const struct {
        const char* message;
        const char* reason;
        const char* key;
    } cases[] = {
        {"Coupon refused: CodeAlreadyUsed", "CodeAlreadyUsed", "Menus/Profile/Coupons/ErrorAlreadyUsed"},
        {"Coupon refused: InvalidCode", "InvalidCode", "Menus/Profile/Coupons/ErrorInvalidCode"},
        {"CodeExpired", "CodeExpired", "Menus/Profile/Coupons/ErrorCodeExpired"},
        {"Coupon refused: NotEligible", "NotEligible", "Menus/Profile/Coupons/ErrorNotEligible"},
        {"The network is unreachable", "unreachable", "BaseTranslation/AnErrorOccured"},
        {"", "", "BaseTranslation/AnErrorOccured"},
    };
    for (const auto& [message, reason, key] : cases) {
        EXPECT_EQ(CouponFailure::ReasonOf(message), reason) << message;
        EXPECT_EQ(CouponFailure::TextKeyOf(CouponFailure::ReasonOf(message)), key) << message;
    }
}

}  // namespace
}  // namespace paxhaven
