/*
 * Maps currency types and haul types to the categories of operations and the shop, and loads the
 * recorded operations of the current period. ToShopOfferCategory works on the result of
 * ToFinancialOperationId, so a new token type has to be added in one switch only.
 */
#include "economy/wallet/finance_utils.h"

#include "app/config/settings/ui_settings.h"
#include "engine/core/log.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/core/game_date.h"

namespace paxhaven {

FinancialOperationId CurrencyExtension::ToFinancialOperationId(CurrencyType type) {
    switch (type) {
        case CurrencyType::Dollar: return FinancialOperationId::SoftCurrencyShopPurchase;
        case CurrencyType::HardCurrency: return FinancialOperationId::HardCurrencyShopPurchase;
        case CurrencyType::AirlineToken:
        case CurrencyType::ConstructToken:
        case CurrencyType::Event:
        case CurrencyType::AirportToken: return FinancialOperationId::TokensShopPurchase;
        // None, Euro and Ad end here.
        default: throw std::out_of_range("currencyType");
    }
}

ShopOfferCategory CurrencyExtension::ToShopOfferCategory(CurrencyType type) {
    switch (ToFinancialOperationId(type)) {
        case FinancialOperationId::SoftCurrencyShopPurchase: return ShopOfferCategory::Dollars;
        case FinancialOperationId::HardCurrencyShopPurchase: return ShopOfferCategory::RazOriri;
        default: return ShopOfferCategory::Tokens;
    }
}

FinancialOperationCategory FinancialOperationUtils::HaulTypeToFinancialCategory(HaulType haul) {
    switch (haul) {
        case HaulType::ShortHaul: return FinancialOperationCategory::ShortHaul;
        case HaulType::MediumHaul: return FinancialOperationCategory::MediumHaul;
        case HaulType::LongHaul: return FinancialOperationCategory::LongHaul;
        // Logs and then leaves the switch, so an unlisted haul still gets a category instead of an
        // exception.
        default: Log::Error("Unknown haul type for financial category: " + ToString(haul));
    }
    return FinancialOperationCategory::AirportApron;
}

std::vector<FinancialOperation> FinanceUtils::GetFinancialOperations(std::int64_t periodSeconds) {
    // Integer division rounds down to the start of the period: at 200,000 with a period of 86,400,
    // it gives 2 * 86,400 = 172,800. The period must not be zero.
    const std::int64_t start = GameDate::Now() / periodSeconds * periodSeconds;
    std::vector<FinancialOperation> operations;
    for (const FinancialOperationRow& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(start))
        operations.emplace_back(row);
    return operations;
}

}  // namespace paxhaven
