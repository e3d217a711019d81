#include "shop/shop_manager.h"

#include "airport/builder/buildable_placer.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "platform/remote/content_bucket.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_shop.h"
#include "services/store/iap_manager.h"
#include "shop/history/shop_history.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/repositories/shop_offer_repository.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/screens/shop_access_granter.h"
#include "shop/shop_data.h"
#include "shop/shop_settings.h"
#include "simulation/catch_up/game_catch_up.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_containers.h"

namespace paxhaven {

namespace {

/// From the top of the stack down.
void CloseLayers(const ScreenStack& stack, ScreenLayer layer) {
    std::vector<Ref<ScreenElement>> screens;
    for (const auto& entry : stack.Elements()) {
        const int bits = static_cast<int>(entry.Layer.As<ScreenLayer>());
        if ((bits & ~static_cast<int>(layer)) == 0) screens.insert(screens.begin(), entry.Screen);
    }
    for (const Ref<ScreenElement>& screen : screens) screen->Close();
}

/// A lesson that shuts the shop within this long of its opening came before the player could use it.
constexpr double kShutAtOnceSeconds = 2;

void SayTheShopIsShutToLessons() {
    MicroMessageOpener::OpenGetMoreFeedbackMicroMessage(
        Translations::Translate("Shop/Access/ErrorMessage/ActiveFunnel"), {}, {});
}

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
    Ptr<ShopOffer> offerToScroll;
    /// After each evaluation of the offers, even one that leaves the same offers: their prices and limits may move.
    Subject<Unit> evaluated;
    /// While the shop is open: a lesson that starts closes it.
    Subscription lessonCloses;
};

Static<State> state;

}  // namespace

REFLECT(ShopManager, OPTIONAL(_settings));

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
    // A shop that has gone took its offers with it, as at the quit, where it may go before the game's master that
    // drops it: there is nothing to put back.
    if (!Instance()) return;
    // A start without the network has no offers to put back: nothing is wrong.
    Logs::Shop.Warning().Write("Shop Data is null! We cannot reset offers to initial state!");
}

Ref<ShopSettings> ShopManager::Settings() {
    const Ref<ShopManager>& shop = Instance();
    return shop ? shop->_settings : Ref<ShopSettings>();
}

const std::vector<Ref<ShopCategoryInfo>>& ShopManager::GetCategoryList() {
    static const std::vector<Ref<ShopCategoryInfo>> none;
    const Ref<ShopSettings> settings = Settings();
    if (!settings) return none;
    const Ref<GameMaster>& master = GameMaster::Instance();
    return master && master->PlanetHubLoaded().Value() ? settings->PlanetHubCategories() : settings->Categories();
}

Observable<std::vector<Ptr<ShopOffer>>> ShopManager::ObservePlayerOffersUpdated() {
    return Data()
        .AsObservable()
        .NotNull()
        .SelectSwitch([](const Ptr<ShopData>& data) {
            return ObserveCollectionChanges(data->PlayerOffers())
                .Merge(state->evaluated.AsObservable().Select([weak = std::weak_ptr<ShopData>(data)](const Unit&) {
                    const Ptr<ShopData> alive = weak.lock();
                    return alive ? alive->PlayerOffers().ToList() : std::vector<Ptr<ShopOffer>>();
                }));
        })
        .ThrottleToEndOfFrame();
}

const Ptr<ShopOffer>& ShopManager::ShopOfferToScroll() {
    return state->offerToScroll;
}

void ShopManager::ClearShopOfferToScroll() {
    state->offerToScroll = nullptr;
}

bool ShopManager::TryOpenShop() {
    const Ref<ShopSettings> settings = Settings();
    return TryOpenShop(settings ? settings->SelectedCategory()->Value() : ShopOfferCategory::None);
}

bool ShopManager::CanOpenHere() {
    const Ref<ShopSettings> settings = Settings();
    if (!settings) return false;
    // A window shows only in a container that holds it: the airport's, or the planet hub's.
    return settings->GetScreenLayer() != ScreenLayer::Window ||
           UIWindowContainer::Holding(settings->GetScreenElement());
}

bool ShopManager::TryOpenShop(ShopOfferCategory category) {
    // Before anything closes: a new flow for a window that nothing can show would hide the screens in sight.
    if (!CanOpenHere()) {
        Logs::Shop.Warning().Write("The shop cannot open here: its window is not loaded");
        return false;
    }
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    if (funnels && funnels->AFunnelIsInProgress().Value()) {
        SayTheShopIsShutToLessons();
        return false;
    }
    const Ref<ShopAccessGranter>& gate = ShopAccessGranter::Instance();
    if (!gate || !gate->CanAccessShop()) return false;
    const Ref<ShopSettings> settings = Settings();
    if (!settings) return false;
    CloseLayers(*settings->GetScreenStack(), settings->GetScreenLayerToClose());
    if (const Ref<BuildablePlacer>& placer = BuildablePlacer::Instance(); placer && placer->BuildableBeingPlaced())
        placer->CancelPlacingBuildable();
    settings->SelectedCategory()->SetSelection(category);
    const Ref<ScreenElement>& screen = settings->GetScreenElement();
    // A window opens through its container, which gives it the shared header and background.
    const Ref<UIWindowContainer> windows =
        settings->GetScreenLayer() == ScreenLayer::Window ? UIWindowContainer::Holding(screen) : nullptr;
    if (windows) {
        windows->Open(screen, true);
    } else {
        screen->OpenInNewFlow(settings->GetScreenLayer());
    }
    // The time away is not made up for while the player shops.
    GameCatchUpState::AddBlockingProcess(std::string(BlockingProcessKey));
    screen->IsVisible()
        .AsObservable()
        .SkipWhile([](bool visible) { return !visible; })
        .Where([](bool visible) { return !visible; })
        .Take(1)
        .Subscribe([](bool) {
            GameCatchUpState::RemoveBlockingProcess(std::string(BlockingProcessKey));
            state->lessonCloses.Dispose();
        })
        .AddTo(Instance());
    // Shut while a lesson runs, the shop is open between two, as at a start, behind the news, before a lesson left
    // half-way begins again. The lesson that starts then closes it: none is about the shop, and Marta would speak of
    // the airport from inside it. One that shuts it at once, before the player could do anything in it, says why as
    // the shop's button would; one that comes while the player shops, as after a purchase that takes a pass up a
    // rank, leaves it to Marta, where being told that the shop opens later would gainsay what the player just did.
    if (funnels) {
        state->lessonCloses = funnels->AFunnelIsInProgress()
                                  .AsObservable()
                                  .Where([](bool inProgress) { return inProgress; })
                                  .Take(1)
                                  .TakeUntilDestroy(funnels)
                                  .Subscribe([screen, opened = Time::UnscaledNow()](bool) {
                                      screen->Close();
                                      if (Time::UnscaledNow() - opened < kShutAtOnceSeconds)
                                          SayTheShopIsShutToLessons();
                                  });
    }
    FetchBackendCatalog();
    // The offers are evaluated again for the screen, whose timers count from this moment.
    RefreshShop().OnNext({});
    return true;
}

void ShopManager::TryOpenShop(const Ptr<ShopOffer>& offer) {
    const std::vector<ShopOfferCategory> categories = ShopOfferExtensions::GetCategoryList(*offer);
    const ShopOfferCategory category = categories.empty() ? ShopOfferCategory::None : categories.front();
    if (category == ShopOfferCategory::None) {
        // An offer of no category lies in no list: there is nothing to scroll to.
        Logs::Shop.Error().Write("There is no shop offer category for " + offer->Id() + "!");
        TryOpenShop();
        return;
    }
    // A shop that stays shut keeps nothing to scroll to: the player's next opening would slide to this offer.
    if (TryOpenShop(category)) state->offerToScroll = offer;
}

void ShopManager::FetchOffers() {
    ShopRequester::FetchOffers();
}

void ShopManager::FetchBackendCatalog() {
    BackendManager::LoggedIn()
        .WhereTrueOnce()
        .SelectMany([](bool) { return BackendClientUtils::ListAvailableBundlesObservable().Take(1); })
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
                state->evaluated.OnNext({});
            }).Detach();
        })
        .AddTo(this);
    IAPManager::IsInitialized()
        .WhereTrueOnce()
        .SelectMany([](bool) {
            return CombineLatest(GameInitializationStatus::GameReady().AsObservable(), Data().AsObservable());
        })
        .Where([](const auto& pair) { return std::get<0>(pair) && std::get<1>(pair); })
        // The store is asked once a frame, at its end, whatever changed in it.
        .ThrottleToEndOfFrame()
        .Subscribe([](const auto& pair) {
            if (!IAPManager::IsInitialized().Value()) {
                Logs::Shop.Error().Write("Ignore all IAP offers! IAPManager is not initialized!");
            }
            std::get<1>(pair)->RefreshIAPValidOffers();
        })
        .AddTo(this);
    // An offer kept back for a higher level comes to the player as the level is reached, not at the next visit.
    GameInitializationStatus::ObserveGameStateLoaded()
        .SelectSwitch([] { return PlayerLevelManager::Instance()->ObserverLevel().AsObservable().SkipFirst(); })
        .Subscribe([](int) { RefreshShop().OnNext({}); })
        .AddTo(this);
    FetchOffers();
}

void ShopManager::OnDestroy() {
    state->runs.Clear();
    // The offers go with the shop that fetched them; the next shop fetches its own.
    state->data.SetValue(nullptr);
}

}  // namespace paxhaven
