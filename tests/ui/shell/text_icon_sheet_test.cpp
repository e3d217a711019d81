/*
 * Checks the text tags that show currency icons: the listed currencies each give a fixed sprite
 * index of their own, tinted.
 */
#include <gtest/gtest.h>

#include "economy/wallet/currency_type.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

TEST(TextIconSheet, EachCurrencyIsShownWithItsOwnIcon) {
    const struct {
        CurrencyType type;
        const char* expected;
    } cases[] = {
        {CurrencyType::Dollar, "<sprite=0 tint=1>"},        {CurrencyType::HardCurrency, "<sprite=1 tint=1>"},
        {CurrencyType::AirlineToken, "<sprite=13 tint=1>"}, {CurrencyType::ConstructToken, "<sprite=24 tint=1>"},
        {CurrencyType::Event, "<sprite=33 tint=1>"},        {CurrencyType::AirportToken, "<sprite=46 tint=1>"},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(TextIconSheet::GetCurrencySpriteTag(type), expected) << expected;
    // The flag becomes the tint, so false gives tint=0 where the currency tags above carry tint=1.
    EXPECT_EQ(TextIconSheetExtensions::ToSpriteTag(4, false), "<sprite=4 tint=0>");
}

}  // namespace
}  // namespace paxhaven
