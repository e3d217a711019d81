#include "shop/shop_manager.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/io/http.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "foundation/logging/logs.h"
#include "platform/remote/content_bucket.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_shop.h"
#include "services/remote/remote_config_manager.h"
#include "services/store/iap_manager.h"
#include "shop/history/shop_history.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_data.h"
#include "ui/feedback/messages/micro_message_opener.h"

namespace paxhaven {

namespace {

struct State {
    ReactiveProperty<Ptr<ShopData>> data;
    ShopHistory history;
    ReactiveCollection<Ptr<ShopOffer>> lastPurchased;
    ReactiveProperty<std::optional<ShopTransactionError>> transactionError;
    Subject<std::pair<bool, ShopOfferPriceType>> purchaseResult;
    Subject<Unit> refresh;
    std::map<std::string, std::string> customData;
    CompositeDisposable runs;
    bool refreshQueued = false;
};

Static<State> state;

}  // namespace

REFLECT(ShopManager);

ReadOnlyReactiveProperty<Ptr<ShopData>> ShopManager::Data() {
    return state->data;
}

ShopHistory& ShopManager::History() {
    return state->history;
}

ReactiveCollection<Ptr<ShopOffer>>& ShopManager::LastShopOffersPurchased() {
    return state->lastPurchased;
}

ReactiveProperty<std::optional<ShopTransactionError>>& ShopManager::TransactionError() {
    return state->transactionError;
}

Subject<std::pair<bool, ShopOfferPriceType>>& ShopManager::PurchaseResult() {
    return state->purchaseResult;
}

Subject<Unit>& ShopManager::RefreshShop() {
    return state->refresh;
}

std::map<std::string, std::string>& ShopManager::CatalogItemCustomDataById() {
    return state->customData;
}

CompositeDisposable& ShopManager::Runs() {
    return state->runs;
}

void ShopManager::InitializeOffers(ShopOfferList offers) {
    state->data.SetValue(Ptr<ShopData>(std::make_shared<ShopData>(std::move(offers), false)));
}

void ShopManager::SetCatalogItems(const std::vector<CatalogItem>& catalog) {
    std::map<std::string, std::string> customData;
    for (const CatalogItem& item : catalog) {
        if (!item.BundledItems) customData[item.ItemId] = item.CustomData;
    }
    state->customData = std::move(customData);
}

Ptr<ShopOffer> ShopManager::GetPlayerOfferWithContentId(const std::string& contentId) {
    const Ptr<ShopData>& data = state->data.Value();
    if (!data || data->PlayerOffers().IsEmpty()) {
        Logs::Shop.Error().Write("Cannot retrieve shop offer with content id " + contentId +
                                 ". Data or Player Offers are null!");
        return {};
    }
    for (const Ptr<ShopOffer>& offer : data->PlayerOffers()) {
        for (const ShopOfferContent& content : *offer->Content()) {
            if (content.Id == contentId) return offer;
        }
    }
    Logs::Shop.Warning().Write("Cannot retrieve shop offer for content with id " + contentId);
    return {};
}

void ShopManager::Drop() {
    if (const Ptr<ShopData>& data = state->data.Value()) return data->ResetOffersToInitial(false);
    // A start without the network has no offers to put back: nothing is wrong.
    Logs::Shop.Warning().Write("Shop Data is null! We cannot reset offers to initial state!");
}

bool ShopManager::TryOpenShop(ShopOfferCategory category) {
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    if (funnels && funnels->AFunnelIsInProgress().Value()) {
        MicroMessageOpener::OpenGetMoreFeedbackMicroMessage(
            Translations::Translate("Shop/Access/ErrorMessage/ActiveFunnel"), {}, {});
        return false;
    }
    if (!state->data.Value()) {
        FetchOffers();
        return false;
    }
    (void)category;
    // TODO(shop): open the shop's screen on the category, which blocks the catch-up while it shows.
    FetchBackendCatalog();
    return false;
}

bool ShopManager::TryOpenShop(const ShopOffer& offer) {
    const auto category = ShopOfferExtensions::TryGetShopOfferCategory(offer);
    return TryOpenShop(category.value_or(ShopOfferCategory::None));
}

void ShopManager::FetchOffers() {
    const std::string url = IContentBucket::Instance().UrlOf("/shop/bundles.json");
    Logs::WebRequest.Write("Requesting " + url + "...");
    Http::Get(url)
        .Subscribe([](const HttpResponse& response) {
            if (response.Result != WebRequestResult::Success) {
                Logs::WebRequest.Error().Write("{} ({}, {})", response.Body, response.StatusCode, response.Error);
                return;
            }
            try {
                InitializeOffers(ShopOfferReader::Read(response.Body));
            } catch (const std::exception& failure) {
                Logs::WebRequest.Error().Write(std::string("The offers file cannot be read: ") + failure.what());
            }
        })
        .Detach();
}

void ShopManager::FetchBackendCatalog() {
    BackendManager::LoggedIn()
        .WhereTrueOnce()
        .SelectMany([](bool) { return IBackendClient::Instance().GetCatalogItems(); })
        .Subscribe(&ShopManager::SetCatalogItems,
                   [](const Error& failure) { Logs::WebRequest.Error().Write(MessageOf(failure)); })
        .Detach();
}

void ShopManager::OnStart() {
    RefreshShop()
        .Subscribe([] {
            if (!state->data.Value() || std::exchange(state->refreshQueued, true)) return;
            Scheduler::AtEndOfFrame([] {
                state->refreshQueued = false;
                if (const Ptr<ShopData> data = state->data.Value()) data->RefreshValidOffersTransformIfNeeded(true);
            }).Detach();
        })
        .AddTo(this);
    IAPManager::IsInitialized()
        .WhereTrueOnce()
        .SelectMany([](bool) {
            return CombineLatest(GameInitializationStatus::GameReady().AsObservable(), Data().AsObservable());
        })
        .Where([](const auto& pair) { return std::get<0>(pair) && std::get<1>(pair); })
        .Subscribe([](const auto& pair) {
            if (!IAPManager::IsInitialized().Value()) {
                Logs::Shop.Error().Write("Ignore all IAP offers! IAPManager is not initialized!");
            }
            std::get<1>(pair)->RefreshIAPValidOffers();
        })
        .AddTo(this);
    RemoteConfigManager::ShopEventsUpdatedSubject().Subscribe(&BackendShopEvent::OnShopEventsUpdated).AddTo(this);
    InitializeStore();
    ResumePendingPurchases();
    FetchOffers();
}

void ShopManager::OnDestroy() {
    state->runs.Clear();
}

/// The store sells the real-money offers of the first offers file.
void ShopManager::InitializeStore() {
    Data()
        .AsObservable()
        .NotNull()
        .Take(1)
        .SelectMany([](const Ptr<ShopData>& data) {
            std::vector<std::string> products;
            for (const Ptr<ShopOffer>& offer : data->PlayerOffers()) {
                if (offer->PriceType() == ShopOfferPriceType::IAP) products.push_back(offer->Id());
            }
            return IAPManager::Init(products);
        })
        .Subscribe([](const Unit&) {},
                   [](const Error& failure) {
                       Logs::IAP.Error().Write("IAP Manager failed to initialize, reason: " + MessageOf(failure));
                   })
        .AddTo(this);
}

/// A purchase paid in an earlier run, or paid late, gets its bonus and its contents now; the store keeps it until then.
void ShopManager::ResumePendingPurchases() {
    // Its bonus and its contents come from the backend: once the game is ready, the login has settled.
    CombineLatest(Data().AsObservable(), IAPManager::IsInitialized().AsObservable(),
                  GameInitializationStatus::GameReady().AsObservable())
        .Where([](const auto& all) { return std::get<0>(all) && std::get<1>(all) && std::get<2>(all); })
        .Take(1)
        .SelectMany([](const auto&) { return IAPManager::PendingTransactions(); })
        .Subscribe([](const StoreTransaction& transaction) {
            const Ptr<ShopOffer> offer = state->data.Value()->GetOffer(transaction.ProductId);
            if (!offer) {
                Logs::Shop.Error().Write("There is no shop offer for transaction with pack id " +
                                         transaction.ProductId);
                return;
            }
            try {
                ShopPurchaseUtils::GetIAPPurchaseRetrievalAction(offer, transaction)();
            } catch (const std::exception&) {
                Logs::Shop.Error().Write("Unable to get action to retrieve purchase " + offer->Id() + " " +
                                         transaction.TransactionId + ".");
            }
        })
        .AddTo(this);
}

}  // namespace paxhaven
