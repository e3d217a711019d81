#pragma once

#include "shop/shop_manager.h"
#include "shop/shop_settings.h"
#include "ui/shell/screen_components.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Button;
class CanvasGroup;
class Image;
class ModelHolder;
class ScreenElement;
class ShopOfferRewardAdapter;
class Text;

// Each popup of a purchase follows one value of the shop: an opener outside it opens its element when the value
// comes, a PopupInstantiator makes the popup while the element is in the stack, and the popup clears or takes the
// value when it goes.

/// The offers tapped, at most one a frame, at the end of it.
class ShopOfferPopupListener : public Behaviour {
    REFLECTED(ShopOfferPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnOfferSelected(const Ptr<ShopOffer>& offer) = 0;

    Ref<SelectedShopOffer> _selectedShopOffer;
};

/// The first of the offers just bought, at each that comes and each that goes.
class ShopOfferRewardPopupListener : public Behaviour {
    REFLECTED(ShopOfferRewardPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnRewardReceived(const Ptr<ShopOffer>& offer) = 0;
};

/// Each failed transaction.
class ShopTransactionErrorPopupListener : public Behaviour {
    REFLECTED(ShopTransactionErrorPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnError(const ShopTransactionError& error) = 0;
};

class ShopOfferPopupOpener final : public ShopOfferPopupListener {
    REFLECTED(ShopOfferPopupOpener, ShopOfferPopupListener);

    void OnOfferSelected(const Ptr<ShopOffer>& offer) override;

    Ref<ScreenElement> _screenElement;
};

class ShopOfferRewardPopupOpener final : public ShopOfferRewardPopupListener {
    REFLECTED(ShopOfferRewardPopupOpener, ShopOfferRewardPopupListener);

    void OnRewardReceived(const Ptr<ShopOffer>& offer) override;

    Ref<ScreenElement> _screenElement;
};

class PurchasedFailedPopupOpener final : public ShopTransactionErrorPopupListener {
    REFLECTED(PurchasedFailedPopupOpener, ShopTransactionErrorPopupListener);

    void OnError(const ShopTransactionError& error) override;

    Ref<ScreenElement> _screenElement;
};

/// The details of the offer tapped, with its button to buy it. Closing it lets the same offer open it again.
class UIShopOfferPopup final : public UIPopup {
    REFLECTED(UIShopOfferPopup, UIPopup);

public:
    void BindData(const Ptr<ShopOffer>& offer);
    void Close() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitializeActions() override;

    Ref<SelectedShopOffer> _selectedShopOffer;
    Ref<ModelHolder> _modelHolder;
};

/// What a purchase gave. Closing it shows the next offer bought, if there is one.
class UIShopOfferRewardPopup final : public Behaviour {
    REFLECTED(UIShopOfferRewardPopup, Behaviour);

    void OnDestroy() override;
};

class ShopOfferRewardBinder final : public ShopOfferRewardPopupListener {
    REFLECTED(ShopOfferRewardBinder, ShopOfferRewardPopupListener);

    void OnCreate() override;
    void OnRewardReceived(const Ptr<ShopOffer>& offer) override;

    Ref<ModelHolder> _modelHolder;
    Ref<ShopOfferRewardAdapter> _shopOfferRewardLinearAdapter, _shopOfferRewardGridAdapter;
    /// Under the contents, what the store says of a purchase it made.
    Ref<paxhaven::Text> _purchaseNotice;
    int _maxLinearLayoutElements = 3;
};

/// What the entrance of a purchase's popup moves: the dim comes over the game, the lines open out, the picture and
/// the button pop, and the titles and the contents fade in. Any target may be left out.
struct PurchasePopupAnimationTargets {
    Ref<Image> RewardImage, TopLineImage, BottomLineImage, FadeBackgroundImage;
    Ref<CanvasGroup> RewardItem;
    Ref<paxhaven::Text> BigTitleText, SubTitleText;
    Ref<Button> ValidateButton;
    Color Transparent, FadeBackgroundColor, BigTitleColor, SubTitleColor;
};

/// Sets the targets as they stand before the entrance, then plays it; other popups that celebrate a purchase use it.
void PlayPurchasePopupEntrance(const PurchasePopupAnimationTargets& targets);

/// The offer popup's entrance, played for each offer that it shows.
class UIShopOfferAnimationPopup final : public ShopOfferPopupListener {
    REFLECTED(UIShopOfferAnimationPopup, ShopOfferPopupListener);

    void OnOfferSelected(const Ptr<ShopOffer>& offer) override;
    void InitAnimation();
    void OpenAnimation();
    PurchasePopupAnimationTargets Targets() const;

    Ref<Image> _rewardImage, _fadeBackgroundImage;
    Ref<CanvasGroup> _rewardItem;
    Ref<paxhaven::Text> _bigTitleText, _subTitleText;
    Ref<Button> _validateButton;
    Color _transparent{1, 1, 1, 0}, _fadeBackgroundColor, _bigTitleColor, _subTitleColor;
};

/// The reward popup's entrance, played again for each offer bought that it shows.
class UIShopOfferRewardAnimationPopup final : public ShopOfferRewardPopupListener {
    REFLECTED(UIShopOfferRewardAnimationPopup, ShopOfferRewardPopupListener);

    void OnRewardReceived(const Ptr<ShopOffer>& offer) override;
    void InitAnimation();
    void OpenAnimation();
    PurchasePopupAnimationTargets Targets() const;

    Ref<Image> _rewardImage, _topLineImage, _bottomLineImage, _fadeBackgroundImage;
    Ref<CanvasGroup> _rewardItem;
    Ref<paxhaven::Text> _bigTitleText, _subTitleText;
    Ref<Button> _validateButton;
    Color _transparent{1, 1, 1, 0}, _fadeBackgroundColor, _bigTitleColor, _subTitleColor;
};

/// The failure of a transaction; closing it forgets it.
class PurchasedFailedPopup final : public Behaviour {
    REFLECTED(PurchasedFailedPopup, Behaviour);

    void OnDestroy() override;
};

class PurchaseFailedText : public ShopTransactionErrorPopupListener {
    REFLECTED(PurchaseFailedText, ShopTransactionErrorPopupListener);

protected:
    void OnCreate() override;
    void OnError(const ShopTransactionError& error) override;
    virtual const std::string& GetKey(const ShopTransactionError& error) const = 0;

    Ref<paxhaven::Text> Text;
};

class PurchaseFailedTitleText final : public PurchaseFailedText {
    REFLECTED(PurchaseFailedTitleText, PurchaseFailedText);
    const std::string& GetKey(const ShopTransactionError& error) const override { return error.TitleTextKey; }
};

class PurchaseFailedContentText final : public PurchaseFailedText {
    REFLECTED(PurchaseFailedContentText, PurchaseFailedText);
    const std::string& GetKey(const ShopTransactionError& error) const override { return error.ContentTextKey; }
};

class PurchaseFailedButtonText final : public PurchaseFailedText {
    REFLECTED(PurchaseFailedButtonText, PurchaseFailedText);
    const std::string& GetKey(const ShopTransactionError& error) const override { return error.ButtonTextKey; }
};

/// Its button also does what the failure offers, such as trying again.
class PurchaseFailedButton final : public ShopTransactionErrorPopupListener {
    REFLECTED(PurchaseFailedButton, ShopTransactionErrorPopupListener);

    void OnCreate() override;
    void OnError(const ShopTransactionError& error) override;

    Ref<Button> _button;
};

/// The subscriptions to collect. However it leaves the stack, or is destroyed, it collects them once and lets the
/// next popup of the manager come.
class UIRecurringRewardPopup final : public Behaviour {
    REFLECTED(UIRecurringRewardPopup, Behaviour);

public:
    void SetAction(Action action) { _closeAction = std::move(action); }
    void OnClose();

private:
    void OnStart() override;
    void OnDestroy() override { OnClose(); }

    Ref<ScreenElement> _popupRecurringRewardScreenElement;
    Action _closeAction;
};

// The holders of each popup while its element is in the stack, which give the popup they hold.

class ShopOfferPopupInstantiator final : public PopupInstantiator {
    REFLECTED(ShopOfferPopupInstantiator, PopupInstantiator);

public:
    Ref<UIShopOfferPopup> Instance() const;
};

class ShopOfferRewardInstantiator final : public PopupInstantiator {
    REFLECTED(ShopOfferRewardInstantiator, PopupInstantiator);

public:
    Ref<UIShopOfferRewardPopup> Instance() const;
};

class RecurringRewardPopupInstantiator final : public PopupInstantiator {
    REFLECTED(RecurringRewardPopupInstantiator, PopupInstantiator);

public:
    Ref<UIRecurringRewardPopup> Instance() const;
};

class PurchasedFailedPopupInstantiator final : public PopupInstantiator {
    REFLECTED(PurchasedFailedPopupInstantiator, PopupInstantiator);

public:
    Ref<PurchasedFailedPopup> Instance() const;
};

}  // namespace paxhaven
