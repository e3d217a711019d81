/*
 * Builds the text tags for icons: GetCurrencySpriteTag maps a currency to its picture number, and
 * ToSpriteTag formats that number.
 */
#include "ui/shell/assets/text_icon_sheet.h"

#include "economy/wallet/currency_type.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

using TextIconSheetExtensions::ToSpriteTag;

std::string TextIconSheetExtensions::ToSpriteTag(int spriteKey, bool color) {
    // The d format writes the flag as 1 or 0, so key 24 with the default colour gives sprite=24
    // and tint=1.
    return fmt::format("<sprite={} tint={:d}>", spriteKey, color);
}

std::string TextIconSheet::GetCurrencySpriteTag(CurrencyType type) {
    switch (type) {
        case CurrencyType::Dollar: return ToSpriteTag(Dollar);
        case CurrencyType::HardCurrency: return ToSpriteTag(HardCurrency);
        case CurrencyType::AirlineToken: return ToSpriteTag(AirlineToken);
        case CurrencyType::ConstructToken: return ToSpriteTag(ConstructToken);
        // The names differ here: Event uses EventToken, picture 33.
        case CurrencyType::Event: return ToSpriteTag(EventToken);
        case CurrencyType::AirportToken: return ToSpriteTag(AirportToken);
        default: Logs::Currencies.Error().Write("Currency not found: {}", ToString(type)); return {};
    }
}

}  // namespace paxhaven
