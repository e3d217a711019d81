/*
 * Keeps one flag that says whether the shop may open, true only while the shop data is non-null
 * and the store reports itself initialized. OnStart keeps the flag current from both observables
 * and announces the moment it turns true in a running game. CanAccessShop reads it and, when it is
 * false, goes through ManageErrors, which names one missing part to the player and asks for it
 * again; a store retry that fails ends in a log line, an analytics event and a popup. The buttons
 * go through ShopManager::TryOpenShop, and the redirection ones need Init before a click can open
 * anything.
 */
#include "shop/screens/shop_access_granter.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/catalog/ui_builder_item.h"
#include "airport/builder/skins/ui_buildable_skin_selection.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "foundation/logging/logs.h"
#include "services/analytics/velkor_analytics.h"
#include "services/store/iap_manager.h"
#include "shop/shop_data.h"
#include "shop/shop_manager.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(ShopAccessGranter);
REFLECT(OpenShopButton);
REFLECT(OpenShopButtonCategory, _shopOfferCategory);
REFLECT(BuildableShopOfferRedirectionButton);
REFLECT(BuildableSkinShopOfferRedirectionButton, OPTIONAL(_iapNotAvailable));

namespace {

/// The store could not be started again.
struct IAPFetchFailedEvent final : ListedEvent {
    explicit IAPFetchFailedEvent(const std::string& error) : ListedEvent("iap_fetch_failed", {{"shop_error", error}}) {}
};

/// The key that says why the store would not start, or none for a reason that has no key of its own.
std::optional<std::string> KeyOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "Shop/Access/ErrorMessage/PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "Shop/Access/ErrorMessage/NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "Shop/Access/ErrorMessage/AppNotKnown";
        case InitializationFailureReason::Timeout: return "Shop/Access/ErrorMessage/Timeout";
        case InitializationFailureReason::NoGooglePlayAccount: return "Shop/Access/ErrorMessage/NoGooglePlayAccount";
    }
    return std::nullopt;
}

// Rethrows the failure to learn its type, then returns the key for the popup while message
// receives the text for the log and the analytics. The pointer must hold an exception, as
// std::rethrow_exception requires one. Handlers are tried from top to bottom, so the general
// std::exception one must stay below the two specific ones.
std::string KeyOf(const std::exception_ptr& failure, std::string& message) {
    std::optional<std::string> key;
    try {
        std::rethrow_exception(failure);
    } catch (const PluginInitializationFailedException& plugin) {
        // What a second start of the store fails with; its reason says why, a time-out among them.
        message = plugin.what();
        key = KeyOf(plugin.Reason);
    } catch (const StoreInitializationFailure& store) {
        message = store.what();
        // The reason is converted first, so that both kinds of failure share the one switch above.
        key = KeyOf(InitializationFailure::Convert(store.Reason));
    } catch (const std::exception& other) {
        message = other.what();
    } catch (...) {
        message = "unknown failure";
    }
    // The key is still empty after a general exception or a reason outside the switch; both fall
    // back to the general text.
    return key.value_or("Shop/Access/ErrorMessage/OtherError");
}

}  // namespace

void ShopAccessGranter::OnStart() {
    // Without a manager nothing is subscribed, so the flag keeps its initial false.
    if (!ShopManager::Instance()) return;
    // Both sides are judged again whenever either changes, so the gate also closes if the data
    // becomes null or the store is no longer initialized.
    CombineLatest(ShopManager::Data().AsObservable(), IAPManager::IsInitialized().AsObservable())
        .Select([](const auto& both) { return std::get<0>(both) != nullptr && std::get<1>(both); })
        .Subscribe([this](bool canAccess) {
            // Only a shop that becomes available while the game is played says so.
            if (GameInitializationStatus::GameReady().Value() && !_canAccessShop && canAccess) {
                const std::string text = Translations::Translate("IAP/ShopOpened/MicroMessage");
                // The planet hub has no feedback popup of its own: the notice that lasts for the run says it there.
                if (const Ref<UIManager>& ui = UIManager::Instance()) {
                    ui->OpenGenericFeedbackPopup(text);
                } else {
                    MicroMessageOpener::OpenGenericFeedbackMicroMessage(text);
                }
            }
            // Stored last, because the test above needs the previous value to recognise a change
            // from closed to open. It is stored before the game is ready too, so a shop that
            // opened during the start is not announced later.
            _canAccessShop = canAccess;
        })
        .AddTo(this);
}

// Asking while the gate is closed has side effects: a message is shown and a new attempt begins.
// The flag is read again afterwards, so the answer reflects anything that attempt changed at once.
bool ShopAccessGranter::CanAccessShop() {
    if (!_canAccessShop) ManageErrors();
    return _canAccessShop;
}

// Deals with one cause for each call. Offers come first, so a player who lacks both hears about
// the store only on a later try, once the offers are there.
void ShopAccessGranter::ManageErrors() {
    if (!ShopManager::Data().Value()) {
        DisplayErrorMicroMessage("Shop/Access/ErrorMessage/NoShopOffer",
                                 "Shop offers are null. Trying to get retrieve them again.");
        ShopManager::FetchOffers();
        return;
    }
    if (IAPManager::IsInitialized().Value()) return;
    DisplayErrorMicroMessage("Shop/Access/ErrorMessage/IAPManagerNotInitialized",
                             "IAP system not initialized. Trying to initialize it again.");
    // Drops the subscription of the previous attempt, so that repeated tries do not each bring up
    // their own error popup.
    _iapInitializationDisposable.Dispose();
    // Success needs no handler here, since IsInitialized reaches the flag through the subscription
    // made in OnStart.
    _iapInitializationDisposable = IAPManager::Refresh().TakeUntilDestroy(this).Subscribe(
        [](const Unit&) {}, &ShopAccessGranter::OnIAPInitializationError);
}

void ShopAccessGranter::DisplayErrorMicroMessage(const std::string& messageKey, const std::string& logText) {
    Logs::Shop.Error().Write(logText);
    MicroMessageOpener::OpenGetMoreFeedbackMicroMessage(Translations::Translate(messageKey), {}, {});
}

void ShopAccessGranter::OnIAPInitializationError(const std::exception_ptr& failure) {
    std::string message;
    const std::string key = KeyOf(failure, message);
    Logs::Shop.Error().Write("IAP initialization failed with Exception: " + message);
    VelkorAnalytics::LogEvent(IAPFetchFailedEvent(message));
    // Only the general text carries the message: for "unknown failure", those words take the place
    // of #ERROR. For the other keys the description stays empty, which makes DisplayErrorPopup
    // translate the key itself.
    DisplayErrorPopup(key, key == "Shop/Access/ErrorMessage/OtherError"
                               ? ReplaceAll(Translations::Translate(key), "#ERROR", message)
                               : std::string());
}

void ShopAccessGranter::DisplayErrorPopup(const std::string& messageKey, const std::string& description) {
    const auto popup = GenericPopupScriptablesCollection::Instance()->WarningPopup();
    popup->SetValue(Make<GenericWarningPopupModel>(
        Translations::Translate("BaseTranslation/AnErrorOccured"),
        description.empty() ? Translations::Translate(messageKey) : description,
        Translations::Translate("BaseTranslation/Ok"), popup->CloseAction(), popup->CloseAction()));
}

// The base click, which closes the layer, runs only after the shop did open; otherwise the player
// stays on the current screen.
void OpenShopButton::OnClick() {
    if (ShopManager::TryOpenShop()) ObservableButtonCloseLayer::OnClick();
}

void OpenShopButtonCategory::OnClick() {
    // Calls ObservableButtonCloseLayer directly, because going through OpenShopButton would try to
    // open the shop a second time, without the category.
    if (ShopManager::TryOpenShop(_shopOfferCategory)) ObservableButtonCloseLayer::OnClick();
}

// Looks the offer up now and keeps it, so OnClick uses the offer found at this moment and does not
// search again.
template <class Item>
void BaseShopOfferRedirectionButton<Item>::Init(const Item& item) {
    _contentId = GetContentId(item);
    ShopOffer = ShopManager::GetPlayerOfferWithContentId(_contentId);
    if (!ShopOffer) GetSceneObject().SetActive(false);
}

template <class Item>
void BaseShopOfferRedirectionButton<Item>::OnClick() {
    if (!ShopOffer) {
        Logs::Buildable.Error().Write("There is no Shop Offer for content with id " + _contentId + "!");
        return;
    }
    ShopManager::TryOpenShop(ShopOffer);
}

std::string BuildableShopOfferRedirectionButton::GetContentId(const UIBuilderItem& item) const {
    return item.GetBuildable()->BuildableId();
}

std::string BuildableSkinShopOfferRedirectionButton::GetContentId(const UIBuildableSkinItem& item) const {
    return item.Skin()->Id();
}

void BuildableSkinShopOfferRedirectionButton::Init(const UIBuildableSkinItem& item) {
    // The base has to run first, since it sets the ShopOffer that decides whether the optional
    // notice shows.
    BaseShopOfferRedirectionButton::Init(item);
    if (_iapNotAvailable) _iapNotAvailable->SetActive(!ShopOffer);
}

}  // namespace paxhaven
