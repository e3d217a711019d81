#pragma once

#include "app/config/aircraft/haul_type.h"
#include "economy/wallet/financial_operation.h"

namespace paxhaven {

class Buildable;

enum class ShopOfferCategory;

namespace CurrencyExtension {
/// The operation of buying that currency in the shop. Throws std::out_of_range for a kind that has no balance.
FinancialOperationId ToFinancialOperationId(CurrencyType type);
/// Where the shop sells it. Throws likewise.
ShopOfferCategory ToShopOfferCategory(CurrencyType type);
}  // namespace CurrencyExtension

namespace FinancialOperationUtils {
/// Logs an error for general aviation, which counts with the apron.
FinancialOperationCategory HaulTypeToFinancialCategory(HaulType haul);
FinancialOperationCategory BuildableFinancialCategory(const Buildable& buildable);
}  // namespace FinancialOperationUtils

/// The current airport's operations since the present period began. Periods are counted from Unix time 0, so a week
/// begins on Thursday, and a month is 28 days.
namespace FinanceUtils {
std::vector<FinancialOperation> GetFinancialOperations(std::int64_t periodSeconds);
inline std::vector<FinancialOperation> GetDailyFinancialOperations() {
    return GetFinancialOperations(86'400);
}
inline std::vector<FinancialOperation> GetWeeklyFinancialOperations() {
    return GetFinancialOperations(7 * 86'400);
}
inline std::vector<FinancialOperation> GetMonthlyFinancialOperations() {
    return GetFinancialOperations(28 * 86'400);
}
}  // namespace FinanceUtils

}  // namespace paxhaven
