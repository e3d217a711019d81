#include "economy/wallet/currency_operation_info.h"

#include "economy/wallet/currency_info.h"

namespace paxhaven {

REFLECT(CurrencyOperationInfo, _currency, _value);
REFLECT(FinancialOperationConfig, _id);

}  // namespace paxhaven
