#include "services/store/store_commands.h"

#include "services/store/iap_manager.h"

namespace paxhaven {

REFLECT(BaseLogProductReceiptCommand);
REFLECT(LogProductReceiptCommand, _productSku);

std::string BaseLogProductReceiptCommand::Help() const {
    return "Log the receipt of the product: " + GetSku();
}

void BaseLogProductReceiptCommand::Process(CommandArguments) {
    const std::string sku = GetSku();
    if (!IAPManager::GetProduct(sku)) return IAPManager::Log("No product found with sku " + sku, LoggingLevel::VERBOSE);
    IStore* const store = StoreListener::Instance().Controller();
    const std::optional<std::string> receipt = store ? store->ReceiptOf(sku) : std::nullopt;
    if (!receipt) return IAPManager::Log("No receipt found for " + sku, LoggingLevel::VERBOSE);
    IAPManager::Log(*receipt, LoggingLevel::VERBOSE);
}

}  // namespace paxhaven
