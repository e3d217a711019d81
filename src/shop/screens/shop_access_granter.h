#pragma once

#include <exception>
#include <string>

#include "foundation/core/behaviour_singleton.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_settings.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

class UIBuilderItem;

/// The door of the shop: it opens once there are offers and the store has started, and tells the player what is
/// missing when it is closed, asking for it again.
class ShopAccessGranter final : public BehaviourSingleton<ShopAccessGranter> {
    REFLECTED(ShopAccessGranter, BehaviourSingleton);

public:
    /// A closed gate says why, each time it is asked.
    bool CanAccessShop();
    void ManageErrors();

    static void DisplayErrorMicroMessage(const std::string& messageKey, const std::string& logText);
    static void OnIAPInitializationError(const std::exception_ptr& failure);
    static void DisplayErrorPopup(const std::string& messageKey, const std::string& description = {});

private:
    void OnStart() override;

    bool _canAccessShop = false;
    Subscription _iapInitializationDisposable;
};

/// Opens the shop on the category shown last, and then closes the screens of its layer.
class OpenShopButton : public ObservableButtonCloseLayer {
    REFLECTED(OpenShopButton, ObservableButtonCloseLayer);

protected:
    void OnClick() override;
};

/// Opens the shop on its own category.
class OpenShopButtonCategory final : public OpenShopButton {
    REFLECTED(OpenShopButtonCategory, OpenShopButton);

    void OnClick() override;

    ShopOfferCategory _shopOfferCategory = ShopOfferCategory::None;
};

/// Opens the shop on the offer that sells what its item shows; hidden when none does.
template <class Item>
class BaseShopOfferRedirectionButton : public BaseButton {
public:
    virtual void Init(const Item& item);
    Ptr<ShopOffer> ShopOffer;

protected:
    virtual std::string GetContentId(const Item& item) const = 0;
    void OnClick() override;

    std::string _contentId;
};

class BuildableShopOfferRedirectionButton final : public BaseShopOfferRedirectionButton<UIBuilderItem> {
    REFLECTED(BuildableShopOfferRedirectionButton, BaseButton);

    std::string GetContentId(const UIBuilderItem& item) const override;
};

}  // namespace paxhaven
