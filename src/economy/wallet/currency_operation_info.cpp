/*
 * Registers the fields of amounts and formats an amount as text; Format needs a currency to be
 * set, because it reads the sprite number from it.
 */
#include "economy/wallet/currency_operation_info.h"

#include "economy/wallet/currency_info.h"
#include "foundation/helpers/text/text_builders.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

REFLECT(CurrencyOperationInfo, _currency, _value);
REFLECT(FinancialOperationConfig, _id);

std::string CurrencyOperationInfo::Format(AbbreviationMode mode) const {
    return Utils::PrependSprite(AbbreviationUtility::Format(_value, mode), _currency->SpriteAtlasIndex());
}

}  // namespace paxhaven
