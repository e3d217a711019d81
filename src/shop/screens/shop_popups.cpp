/*
 * Runs the popups around a shop purchase: the offer's details, the rewards received, a failed
 * transaction and the recurring rewards. Three listener bases each turn one shop value into a
 * virtual call, and the openers, binders, texts and animations derive from them, so each reacts to
 * the same value without knowing the others. Destroying a popup is the other half of the cycle: it
 * clears the selection, drops the front purchase or empties the error, and a dropped purchase
 * makes the reward listeners turn to the next. The animated popups gather their targets in one
 * struct and share the reset and the entrance.
 */
#include "shop/screens/shop_popups.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "economy/recurring/recurring_reward_manager.h"
#include "economy/recurring/recurring_reward_popup.h"

#include "engine/animation/ui_tweens.h"
#include "engine/locale/right_to_left.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/store/store.h"
#include "shop/screens/shop_screens.h"
#include "shop/screens/shop_view_models.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(ShopOfferPopupListener, _selectedShopOffer);
REFLECT(ShopOfferRewardPopupListener);
REFLECT(ShopTransactionErrorPopupListener);
REFLECT(ShopOfferPopupOpener, _screenElement);
REFLECT(ShopOfferRewardPopupOpener, _screenElement);
REFLECT(PurchasedFailedPopupOpener, _screenElement);
REFLECT(UIShopOfferPopup, _selectedShopOffer);
REFLECT(UIShopOfferRewardPopup);
REFLECT(ShopOfferRewardBinder, _shopOfferRewardLinearAdapter, _shopOfferRewardGridAdapter, _purchaseNotice,
        OPTIONAL(_maxLinearLayoutElements));
REFLECT(PurchasedFailedPopup);
REFLECT(UIRecurringRewardPopup, _popupRecurringRewardScreenElement);
REFLECT(PurchaseFailedText);
REFLECT(PurchaseFailedTitleText);
REFLECT(PurchaseFailedContentText);
REFLECT(PurchaseFailedButtonText);
REFLECT(PurchaseFailedButton);
REFLECT(UIShopOfferAnimationPopup, OPTIONAL(_rewardImage), OPTIONAL(_fadeBackgroundImage), OPTIONAL(_rewardItem),
        OPTIONAL(_bigTitleText), OPTIONAL(_subTitleText), OPTIONAL(_validateButton), OPTIONAL(_transparent),
        _fadeBackgroundColor, _bigTitleColor, _subTitleColor);
REFLECT(UIShopOfferRewardAnimationPopup, OPTIONAL(_rewardImage), OPTIONAL(_topLineImage), OPTIONAL(_bottomLineImage),
        OPTIONAL(_fadeBackgroundImage), OPTIONAL(_rewardItem), OPTIONAL(_bigTitleText), OPTIONAL(_subTitleText),
        OPTIONAL(_validateButton), OPTIONAL(_transparent), _fadeBackgroundColor, _bigTitleColor, _subTitleColor);
REFLECT(ShopOfferPopupInstantiator);
REFLECT(ShopOfferRewardInstantiator);
REFLECT(RecurringRewardPopupInstantiator);
REFLECT(PurchasedFailedPopupInstantiator);

namespace {

/// The offers selected, one a frame, at its end.
Observable<Ptr<ShopOffer>> Selections(const SelectedShopOffer& selected) {
    // A null selection is dropped here, so those who subscribe use the offer without a test.
    return selected.GetObservable().NotNull().ThrottleToEndOfFrame();
}

constexpr float kFade = 0.25F, kOpen = 0.35F;

/// Everything as it stands before the entrance: the dim and the texts clear, the lines shut, the picture folded.
void InitAnimation(const PurchasePopupAnimationTargets& targets) {
    const auto clear = [&](const Ref<Graphic>& graphic) {
        if (!graphic) return;
        // A tween left from an earlier entrance would go on writing over the values set here, so
        // each is killed before its target is reset.
        Tween::KillAll(graphic.Get(), true);
        graphic->SetColor(targets.Transparent);
    };
    clear(targets.FadeBackgroundImage);
    clear(targets.BigTitleText);
    clear(targets.SubTitleText);
    for (const Ref<Image>& line : {targets.TopLineImage, targets.BottomLineImage}) {
        if (!line) continue;
        Tween::KillAll(line.Get(), true);
        line->SetFillAmount(0);
    }
    if (targets.RewardImage) {
        // The tween is killed by the object it was started on: OpenAnimation scales the scene
        // object, not the image, so the scene object is named here as well.
        Tween::KillAll(&targets.RewardImage->GetSceneObject(), true);
        targets.RewardImage->GetSceneObject().GetTransform().SetLocalScale(Vector3(0.0F));
    }
    if (targets.RewardItem) {
        Tween::KillAll(targets.RewardItem.Get(), true);
        targets.RewardItem->SetAlpha(0);
    }
    // The button is never held back: it only pops once the rest has come.
    if (targets.ValidateButton) Tween::KillAll(&targets.ValidateButton->GetSceneObject(), true);
}

// The tweens are all started together and their order comes from the delays: the dim and the title
// end at 0.25, the picture and the subtitle at 0.35, the lines and the contents at 0.4, and the
// button punches from 0.35 to 0.65.
void OpenAnimation(const PurchasePopupAnimationTargets& targets) {
    if (targets.FadeBackgroundImage) TweenColor(targets.FadeBackgroundImage, targets.FadeBackgroundColor, kFade);
    for (const Ref<Image>& line : {targets.TopLineImage, targets.BottomLineImage})
        if (line) TweenFillAmount(line, 1, kOpen).SetEase(Ease::OutCubic).SetDelay(0.05F);
    if (targets.RewardImage) TweenScale(&targets.RewardImage->GetSceneObject(), 1.0F, kOpen).SetEase(Ease::OutBack);
    if (targets.BigTitleText) TweenColor(targets.BigTitleText, targets.BigTitleColor, kFade);
    if (targets.SubTitleText) TweenColor(targets.SubTitleText, targets.SubTitleColor, kFade).SetDelay(0.1F);
    if (targets.RewardItem) TweenAlpha(targets.RewardItem, 1, kFade).SetDelay(0.15F);
    if (targets.ValidateButton)
        PunchScale(&targets.ValidateButton->GetSceneObject(), Vector3(0.08F), 0.3F, 6, 0.5F).SetDelay(kOpen);
}

}  // namespace

void PlayPurchasePopupEntrance(const PurchasePopupAnimationTargets& targets) {
    // The reset must come first: run after the opening, it would kill the tweens just started.
    InitAnimation(targets);
    OpenAnimation(targets);
}

void ShopOfferPopupListener::OnStart() {
    Selections(*_selectedShopOffer)
        .Subscribe([this](const Ptr<ShopOffer>& offer) { OnOfferSelected(offer); })
        .AddTo(this);
}

void ShopOfferRewardPopupListener::OnStart() {
    const auto& purchased = ShopManager::LastShopOffersPurchased();
    // The list is read at each event, not kept: with A and B bought, A is shown first; removing A
    // shows B; removing B leaves the list empty and calls nothing.
    const auto front = [this] {
        const auto& offers = ShopManager::LastShopOffersPurchased();
        if (offers.Count() > 0) OnRewardReceived(offers[0]);
    };
    // Those already bought show their front once: a title shown twice would spend the doubled amount's one showing
    // on a list that is at once rebuilt.
    if (purchased.Count() > 0) front();
    purchased.ObserveAdd().Subscribe([front](const auto&) { front(); }).AddTo(this);
    purchased.ObserveRemove().Subscribe([front](const auto&) { front(); }).AddTo(this);
}

void ShopTransactionErrorPopupListener::OnStart() {
    // The filter makes the dereference below valid, and it lets the reset to an empty value, done
    // as the failure popup is destroyed, pass without a call.
    ShopManager::TransactionError()
        .AsObservable()
        .Where([](const std::optional<ShopTransactionError>& error) { return error.has_value(); })
        .Subscribe([this](const std::optional<ShopTransactionError>& error) { OnError(*error); })
        .AddTo(this);
}

void ShopOfferPopupOpener::OnOfferSelected(const Ptr<ShopOffer>&) {
    _screenElement->Open(ScreenLayer::Popup);
}

void ShopOfferRewardPopupOpener::OnRewardReceived(const Ptr<ShopOffer>&) {
    _screenElement->ReplaceInFlow(ScreenLayer::Popup);
}

void PurchasedFailedPopupOpener::OnError(const ShopTransactionError&) {
    _screenElement->Open(ScreenLayer::Popup);
}

void UIShopOfferPopup::OnCreate() {
    UIPopup::OnCreate();
    _modelHolder = GetComponent<ModelHolder>();
}

void UIShopOfferPopup::InitializeActions() {
    UIPopup::InitializeActions();
    Selections(*_selectedShopOffer).Subscribe([this](const Ptr<ShopOffer>& offer) { BindData(offer); }).AddTo(this);
}

void UIShopOfferPopup::BindData(const Ptr<ShopOffer>& offer) {
    _modelHolder->SetModel(ShopOfferLayoutViewModelFactory::GetLayoutOfferViewModel(offer, [this] { Close(); }));
}

void UIShopOfferPopup::Close() {
    CloseElement();
}

void UIShopOfferPopup::OnDestroy() {
    // So that a tap on the same offer opens it again.
    _selectedShopOffer->ClearSelection();
}

void UIShopOfferRewardPopup::OnDestroy() {
    // The popup can outlive the shop manager, as at shutdown; the list is then left alone.
    if (!ShopManager::Instance()) return;
    auto& purchased = ShopManager::LastShopOffersPurchased();
    // This removal is what brings the next reward: the listeners see it and are called with the
    // new front.
    if (purchased.Count() > 0) purchased.RemoveAt(0);
}

void ShopOfferRewardBinder::OnCreate() {
    _modelHolder = GetComponent<ModelHolder>();
}

void ShopOfferRewardBinder::OnRewardReceived(const Ptr<ShopOffer>& offer) {
    _modelHolder->SetModel(ShopOfferRewardViewModelFactory::GetOfferRewardViewModel(*offer));
    // With the default limit of 3, three contents stay in a line and four go to the grid.
    const bool grid = static_cast<int>(offer->Content()->size()) > _maxLinearLayoutElements;
    const Ref<ShopOfferRewardAdapter>& shown = grid ? _shopOfferRewardGridAdapter : _shopOfferRewardLinearAdapter;
    const Ref<ShopOfferRewardAdapter>& hidden = grid ? _shopOfferRewardLinearAdapter : _shopOfferRewardGridAdapter;
    shown->SetShopOfferItems(offer, grid);
    shown->GetSceneObject().SetActive(true);
    // The other layout may still be active from the offer before, so it is switched off each time.
    hidden->GetSceneObject().SetActive(false);
    // Vehicles bought are not on the apron yet: they wait, free, in the depot's catalogue, and the player is told so.
    std::vector<std::string> notices;
    if (std::ranges::any_of(*offer->Content(),
                            [](const ShopOfferContent& each) { return each.Type() == ShopOfferContentType::Vehicle; }))
        notices.push_back(Translations::Translate("IAP/PurchaseDone/Description/VehiclesInDepot"));
    // What the store says of its own purchase, as a stand-in store that charged nothing; nothing for other prices.
    if (const std::string key = IStore::Instance().PurchaseNoticeKey();
        offer->PriceType() == ShopOfferPriceType::IAP && !key.empty())
        notices.push_back(Translations::Translate(key));
    // A pack with a vehicle, bought at a store that has a notice, shows two lines; with no notice
    // the label is hidden rather than left with an old text.
    _purchaseNotice->GetSceneObject().SetActive(!notices.empty());
    if (!notices.empty()) _purchaseNotice->SetText(fmt::format("{}", fmt::join(notices, "\n")));
}

void UIRecurringRewardPopup::OnStart() {
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    if (!manager) return;
    // A null model is what OnClose sets, so it is dropped here; each real one replaces the action
    // to run.
    Observable<Ptr<RecurringRewardPopupViewModel>>(manager->RecurringRewardSubscriptionPopupViewModel())
        .NotNull()
        .Subscribe([this](const Ptr<RecurringRewardPopupViewModel>& model) { SetAction(model->ButtonAction); })
        .AddTo(this);
    Observable<bool>(_popupRecurringRewardScreenElement->IsInStack())
        .Where([](bool inStack) { return !inStack; })
        .Subscribe([this] { OnClose(); })
        .AddTo(this);
}

void UIRecurringRewardPopup::OnClose() {
    // Leaving the stack and being destroyed both end here. The action is taken out before it runs,
    // so a second call, or one made by the action itself, finds nothing and returns.
    const Action collect = std::exchange(_closeAction, nullptr);
    if (!collect) return;
    collect();
    if (const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance())
        manager->RecurringRewardSubscriptionPopupViewModel().SetValue(nullptr);
}

void UIShopOfferAnimationPopup::OnOfferSelected(const Ptr<ShopOffer>&) {
    // A second offer restarts the entrance from its first state even if the former one is still
    // moving.
    InitAnimation();
    OpenAnimation();
}

void UIShopOfferAnimationPopup::InitAnimation() {
    // The qualified name is needed: this method hides the free function of the same name.
    paxhaven::InitAnimation(Targets());
}

void UIShopOfferAnimationPopup::OpenAnimation() {
    paxhaven::OpenAnimation(Targets());
}

PurchasePopupAnimationTargets UIShopOfferAnimationPopup::Targets() const {
    // The values go in by position, in the order of the struct's fields. The two nulls are the top
    // and bottom lines, which this popup lacks and both animations skip.
    return {_rewardImage,  nullptr,         nullptr,      _fadeBackgroundImage, _rewardItem,    _bigTitleText,
            _subTitleText, _validateButton, _transparent, _fadeBackgroundColor, _bigTitleColor, _subTitleColor};
}

void UIShopOfferRewardAnimationPopup::OnRewardReceived(const Ptr<ShopOffer>&) {
    InitAnimation();
    OpenAnimation();
}

void UIShopOfferRewardAnimationPopup::InitAnimation() {
    paxhaven::InitAnimation(Targets());
}

void UIShopOfferRewardAnimationPopup::OpenAnimation() {
    paxhaven::OpenAnimation(Targets());
}

PurchasePopupAnimationTargets UIShopOfferRewardAnimationPopup::Targets() const {
    // Same order of fields as above, with the two lines in their places; a field moved in the
    // struct must move here too.
    return {_rewardImage,  _topLineImage,   _bottomLineImage, _fadeBackgroundImage, _rewardItem,    _bigTitleText,
            _subTitleText, _validateButton, _transparent,     _fadeBackgroundColor, _bigTitleColor, _subTitleColor};
}

Ref<UIShopOfferPopup> ShopOfferPopupInstantiator::Instance() const {
    // Null when no popup is held, so a caller must test the result.
    return Popup() ? Popup()->GetComponent<UIShopOfferPopup>() : nullptr;
}

Ref<UIShopOfferRewardPopup> ShopOfferRewardInstantiator::Instance() const {
    return Popup() ? Popup()->GetComponent<UIShopOfferRewardPopup>() : nullptr;
}

Ref<UIRecurringRewardPopup> RecurringRewardPopupInstantiator::Instance() const {
    return Popup() ? Popup()->GetComponent<UIRecurringRewardPopup>() : nullptr;
}

Ref<PurchasedFailedPopup> PurchasedFailedPopupInstantiator::Instance() const {
    return Popup() ? Popup()->GetComponent<PurchasedFailedPopup>() : nullptr;
}

void PurchasedFailedPopup::OnDestroy() {
    ShopManager::TransactionError().SetValue(std::nullopt);
}

void PurchaseFailedText::OnCreate() {
    // Qualified because the member Text hides the class of that name here.
    Text = GetComponent<paxhaven::Text>();
}

void PurchaseFailedText::OnError(const ShopTransactionError& error) {
    // A text that no language has is shown as it is.
    const std::string& key = GetKey(error);
    const std::string text = Translations::Find(key).value_or(key);
    // The test is on the start of the code, so "ar" and "ar-EG" both take the right-to-left form.
    Text->SetText(Translations::CurrentLanguageCode().starts_with("ar") ? FixRightToLeft(text) : text);
}

void PurchaseFailedButton::OnCreate() {
    _button = GetComponent<Button>();
}

void PurchaseFailedButton::OnError(const ShopTransactionError& error) {
    // The action is copied, since the error is only lent for this call and the click comes later.
    // Without an action the button gets nothing added here.
    if (error.ActionToProcess) _button->OnClick().Subscribe([action = error.ActionToProcess] { action(); }).AddTo(this);
}

}  // namespace paxhaven
