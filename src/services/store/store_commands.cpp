/*
 * Terminal commands that look up a product or a subscription by the SKU that the derived class
 * returns from GetSku, and write what is found to the store's log. Process takes one lookup at a
 * time; the first that comes back empty ends the command with a message that names the SKU.
 */
#include "services/store/store_commands.h"

#include "services/store/iap_manager.h"

namespace paxhaven {

REFLECT(BaseLogProductReceiptCommand);
REFLECT(LogProductReceiptCommand, _productSku);
REFLECT(BaseLogSubscriptionInfoCommand);
REFLECT(LogSubscriptionInfoCommand, _sku);

std::string BaseLogProductReceiptCommand::Help() const {
    return "Log the receipt of the product: " + GetSku();
}

void BaseLogProductReceiptCommand::Process(CommandArguments) {
    const std::string sku = GetSku();
    if (!IAPManager::GetProduct(sku)) return IAPManager::Log("No product found with sku " + sku, LoggingLevel::VERBOSE);
    IStore* const store = StoreListener::Instance().Controller();
    // A missing store controller gives an empty receipt too, so both cases end in the same message
    // below.
    const std::optional<StoreTransaction> receipt = store ? store->ReceiptOf(sku) : std::nullopt;
    if (!receipt) return IAPManager::Log("No receipt found for " + sku, LoggingLevel::VERBOSE);
    IAPManager::Log(receipt->Receipt, LoggingLevel::VERBOSE);
}

std::string BaseLogSubscriptionInfoCommand::Help() const {
    return "Log the subscription info of the product: " + GetSku();
}

void BaseLogSubscriptionInfoCommand::Process(CommandArguments) {
    const std::string sku = GetSku();
    const std::shared_ptr<store::Subscription> subscription = IAPManager::GetSubscription(sku);
    if (!subscription) return IAPManager::Log("No subscription found with sku: " + sku, LoggingLevel::VERBOSE);
    // A subscription can be found and still yield no info, hence a second message of its own.
    const std::optional<StoreSubscriptionInfo> info = IAPManager::GetSubscriptionInfo(*subscription);
    if (!info) {
        return IAPManager::Log("Could not get any subscription info from subscription with sku: " + sku,
                               LoggingLevel::VERBOSE);
    }
    SubscriptionInfoExtension::LogParams(*info);
}

}  // namespace paxhaven
