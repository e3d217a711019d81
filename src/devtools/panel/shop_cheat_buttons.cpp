// The debug panel's buttons for the shop and the store behind it.

#include "engine/reflect/reflect.h"
#include "services/store/iap_manager.h"
#include "shop/shop_manager.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

/// Puts the shop's offers back as they were first read.
class DropShopData final : public BaseButton {
    REFLECTED(DropShopData, BaseButton);
    void OnClick() override { ShopManager::Drop(); }
};
REFLECT(DropShopData);

class RefreshShopBackend final : public BaseButton {
    REFLECTED(RefreshShopBackend, BaseButton);
    void OnClick() override { ShopManager::FetchOffers(); }
};
REFLECT(RefreshShopBackend);

/// From the tap on, tells the store that each pending purchase has been given: those waiting now and those to come.
/// A second tap takes the place of the first, so each purchase is confirmed once.
class ConfirmPendingPurchasesButton final : public BaseButton {
    REFLECTED(ConfirmPendingPurchasesButton, BaseButton);

    void OnClick() override {
        _serialDisposable =
            IAPManager::PendingTransactions().Subscribe([](const std::shared_ptr<Transaction>& transaction) {
                if (transaction) IAPManager::ConfirmPendingPurchase(*transaction);
            });
    }

    Subscription _serialDisposable;
};
REFLECT(ConfirmPendingPurchasesButton);

}  // namespace paxhaven
