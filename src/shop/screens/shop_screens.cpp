/*
 * Turns the selected category and the player's offers into what the shop window shows: a screen, a
 * background picture and lists of rows. The screen and the background each follow the selected
 * category on their own and look up its settings through FindCategoryInfo. The offer list joins
 * that category with the player's offers, then filters, sorts and pairs them into rows; selecting
 * one writes the selected offer, which the content list observes in turn. The reward list
 * subscribes to nothing here and is filled by a direct call. Each list builds its rows completely
 * before handing them to Replace.
 */
#include "shop/screens/shop_screens.h"

#include <algorithm>

#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "engine/reactive/combine.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "foundation/logging/logs.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_manager.h"
#include "platform/remote/content_bucket.h"
#include "shop/rules/shop_offer_extensions.h"
#include "shop/shop_manager.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"

namespace paxhaven {

REFLECT(ShopBaseScreen);
REFLECT(ShopListScreen);
REFLECT(ShopFirstPurchaseScreen);
// The fields named after the class are the ones no code here assigns; runtime state such as
// _shopScreen is left out.
REFLECT(ShopScreenInstantiator, _shopScreenParentTransform, _selectedShopCategory);
REFLECT(ShopScreenBackground, _selectedShopCategory);
REFLECT(ShopAdapter, _selectedShopOffer, _small, _big, _multiple, _gigantic);
REFLECT(ShopOfferContentAdapter, _selectedShopOffer, _item);
REFLECT(ShopOfferRewardAdapter, _rewardItem, _bigRewardItem);

Ref<ShopCategoryInfo> FindCategoryInfo(ShopOfferCategory category) {
    for (const Ref<ShopCategoryInfo>& info : ShopManager::GetCategoryList()) {
        if (info->Category() == category) return info;
    }
    return {};
}

void ShopScreenInstantiator::OnCreate() {
    // The filter keeps the start state, in which nothing is selected, away from Show, which logs a
    // category without an entry as an error.
    _selectedShopCategory->GetObservable()
        .Where([](ShopOfferCategory category) { return category != ShopOfferCategory::None; })
        .Subscribe([this](ShopOfferCategory category) { Show(category); })
        .AddTo(this);
}

void ShopScreenInstantiator::Show(ShopOfferCategory category) {
    const Ref<ShopCategoryInfo> info = FindCategoryInfo(category);
    if (!info) {
        Logs::Shop.Error().Write("Category info not found ({0})", ToString(category));
        return;
    }
    const Ref<ShopScreenTypeInfo>& type = info->GetShopScreenTypeInfo();
    // The comparison is by kind of screen, not by category: going from one List category to
    // another keeps the present object, while going from List to FirstPurchase replaces it.
    if (_shopScreen && _shopScreen->GetShopScreenType() == type->GetShopScreenType()) return;
    if (_shopScreen) Destroy(&_shopScreen->GetSceneObject());
    const Ref<SceneObject> screen = Instantiate(type->ShopScreenTemplate().Load(), _shopScreenParentTransform);
    // The component is kept because the next call reads its kind and finds the object to destroy
    // through it.
    _shopScreen = screen->GetComponent<ShopBaseScreen>();
}

void ShopScreenBackground::OnCreate() {
    // Fetched before subscribing, since the handler uses the image and a category selected earlier
    // may arrive during the subscription itself.
    _backgroundImage = GetComponent<Image>();
    // Nothing is selected before the shop first opens: that is no missing category.
    _selectedShopCategory->GetObservable()
        .Where([](ShopOfferCategory category) { return category != ShopOfferCategory::None; })
        .Subscribe([this](ShopOfferCategory category) { SetBackgroundImage(category); })
        .AddTo(this);
}

// An unknown category leaves the present picture alone, a category without an address hides the
// image, and any other starts a load.
void ShopScreenBackground::SetBackgroundImage(ShopOfferCategory category) {
    const Ref<ShopCategoryInfo> info = FindCategoryInfo(category);
    if (!info) {
        Logs::Shop.Error().Write("There is no offer category {0} in Categories list when setting background",
                                 ToString(category));
        return;
    }
    if (info->ScreenBackgroundS3Url().empty()) {
        // Ending the load keeps a picture still on its way from arriving after the image is
        // hidden. Clearing the flag makes a later failed load hide the image again instead of
        // bringing back the picture of an earlier category.
        _load.Dispose();
        _showsPicture = false;
        return _backgroundImage->SetEnabled(false);
    }
    _backgroundImage->SetEnabled(true);
    std::string file = info->ScreenBackgroundS3Url();
    // While a main event is active, its background replaces the category's own. The test for an
    // empty address has already run on the category's own one, so that one must be filled in for
    // the event's picture to appear.
    if (category == ShopOfferCategory::EventPacks) {
        const Ref<LiveEventManager>& events = LiveEventManager::Instance();
        if (events && events->IsMainEventActive()) file = events->MainEvent().Value()->ShopCategoryBackgroundURL();
    }
    const std::string url = IContentBucket::Instance().UrlOf("/images/background_image/" + file);
    // The earlier load ends before the next begins, so a slow answer for a category left behind
    // cannot cover the picture of the one chosen after it.
    _load.Dispose();
    // The picture shown stays until the new one arrives, and when it does not.
    _load = ImageLoader::Load(url)
                .NoRestoringToInitialState()
                .Into(ToTextureContainer(_backgroundImage))
                .Subscribe([this](bool) { _showsPicture = true; },
                           [this, url](const Error&) {
                               Logs::Shop.Error().Write("Url " + url + " does not exist!");
                               // The flag is true only if a load has succeeded since the image was
                               // last hidden: then the earlier picture stays, otherwise the image
                               // enabled above is hidden again.
                               _backgroundImage->SetEnabled(_showsPicture);
                           });
}

// The keys are the same ShopOfferType values that ToViewModel puts in its rows, so a new offer
// type needs an entry here and a case there.
ShopAdapter::TemplateMap ShopAdapter::GetViewHolderByType() const {
    return {{static_cast<std::uint32_t>(ShopOfferType::SmallOffer), _small},
            {static_cast<std::uint32_t>(ShopOfferType::BigOffer), _big},
            {static_cast<std::uint32_t>(ShopOfferType::MultipleOffer), _multiple},
            {static_cast<std::uint32_t>(ShopOfferType::GiganticOffer), _gigantic}};
}

void ShopAdapter::DelayedStart() {
    MultipleViewTypeAdapter::DelayedStart();
    const Ref<ShopSettings> settings = ShopManager::Settings();
    if (!settings) return;
    // Either a new set of offers or a new category rebuilds the list, always from the latest of
    // both. Throttling merges changes within one frame, such as a refresh together with a category
    // switch, into a single rebuild.
    CombineLatest(ShopManager::ObservePlayerOffersUpdated(), settings->SelectedCategory()->GetObservable())
        .ThrottleToEndOfFrame()
        .Subscribe([this](const auto& pair) {
            SetShopOffers(RefreshPlayerOffersByCategory(std::get<0>(pair), std::get<1>(pair)));
        })
        .AddTo(this);
}

// Builds a new list in the incoming order; an offer that belongs to several categories is kept for
// each of them.
ShopOfferList ShopAdapter::RefreshPlayerOffersByCategory(const std::vector<Ptr<ShopOffer>>& offers,
                                                         ShopOfferCategory category) {
    ShopOfferList kept;
    for (const Ptr<ShopOffer>& offer : offers) {
        if (ShopOfferExtensions::ContainsCategory(*offer, category)) kept.push_back(offer);
    }
    return kept;
}

void ShopAdapter::SetShopOffers(ShopOfferList offers) {
    // The shortest wait comes first, and Order decides between equal waits: waits of 0, 0 and 60
    // with orders 5, 2 and 1 come out as orders 2, 5, 1. Offers equal in both keep their incoming
    // order.
    std::ranges::stable_sort(offers, [](const Ptr<ShopOffer>& a, const Ptr<ShopOffer>& b) {
        const auto waitA = ShopOfferExtensions::GetTimeUntilAvailable(*a);
        const auto waitB = ShopOfferExtensions::GetTimeUntilAvailable(*b);
        return waitA != waitB ? waitA < waitB : a->Order() < b->Order();
    });
    _shopOffers = std::move(offers);
    // The pool of small offers must be complete before the first row is made, because a small
    // offer takes its partner from further down the list.
    _remainingSmallShopOffers.clear();
    for (const Ptr<ShopOffer>& offer : _shopOffers) {
        if (offer->Type() == ShopOfferType::SmallOffer) _remainingSmallShopOffers.push_back(offer);
    }
    std::vector<ViewTypeItem> rows;
    for (const Ptr<ShopOffer>& offer : _shopOffers) {
        if (ShopOfferValid(offer)) rows.push_back(ToViewModel(offer));
    }
    Replace(std::move(rows), ReplacingMode::Override);
    // The scroll waits until the views are updated, as it aims at a row of the new list. Dropping
    // the previous subscription first leaves only one scroll being followed.
    GetRecyclerView()->AddPostUpdateViewsCall([this] {
        _scrollDisposable.Dispose();
        _scrollDisposable = ScrollToPosition().Subscribe();
    });
}

// A small offer counts only while it is still in the pool; one already placed as the partner in an
// earlier row gets no row of its own.
bool ShopAdapter::ShopOfferValid(const Ptr<ShopOffer>& offer) const {
    return offer->Type() != ShopOfferType::SmallOffer || std::ranges::count(_remainingSmallShopOffers, offer) > 0;
}

ViewTypeItem ShopAdapter::ToViewModel(const Ptr<ShopOffer>& offer) {
    const Action refresh = &ShopAdapter::RefreshShopAdapter;
    // The offer is captured by value, since the action outlives this call and its reference
    // parameter.
    const Action select = [this, offer] { SelectShopOffer(offer); };
    switch (offer->Type()) {
        case ShopOfferType::SmallOffer:
            // A small row receives the whole pool, to find its second offer, and a callback that
            // takes the tapped offer, because the row holds up to two.
            return {ShopOfferType::SmallOffer, ShopOfferViewModelFactory::GetDoubleSmallOfferViewModel(
                                                   _remainingSmallShopOffers, offer, refresh,
                                                   [this](const Ptr<ShopOffer>& tapped) { SelectShopOffer(tapped); })};
        case ShopOfferType::BigOffer:
            return {ShopOfferType::BigOffer, ShopOfferViewModelFactory::GetBigOfferViewModel(offer, refresh, select)};
        case ShopOfferType::MultipleOffer:
            return {ShopOfferType::MultipleOffer,
                    ShopOfferViewModelFactory::GetMultipleOfferViewModel(offer, refresh, select)};
        case ShopOfferType::GiganticOffer:
            return {ShopOfferType::GiganticOffer,
                    ShopOfferViewModelFactory::GetGiganticOfferViewModel(offer, refresh, select)};
        // An offer of another type ends the build before Replace is reached.
        default: throw std::out_of_range("shopOfferType");
    }
}

// Static, so the rows can hold it as an action without a pointer to the adapter.
void ShopAdapter::RefreshShopAdapter() {
    ShopManager::RefreshShop().OnNext({});
}

void ShopAdapter::SelectShopOffer(const Ptr<ShopOffer>& offer) {
    _selectedShopOffer->SetSelection(offer);
}

// For small A, big B, small C and small D, the rows are A with C, then B, then D: C is found in
// row 0 although its index is 2, and D in row 2. A change to the pairing in SetShopOffers must be
// repeated here, or the list scrolls to the wrong row.
std::optional<int> ShopAdapter::RowOfOffer(const ShopOfferList& offers, const std::string& offerId) {
    // The rows are made as SetShopOffers makes them: each small offer that no row holds yet takes the next one.
    ShopOfferList remainingSmall;
    for (const Ptr<ShopOffer>& offer : offers) {
        if (offer->Type() == ShopOfferType::SmallOffer) remainingSmall.push_back(offer);
    }
    int row = 0;
    for (const Ptr<ShopOffer>& offer : offers) {
        const bool small = offer->Type() == ShopOfferType::SmallOffer;
        // Skipped without raising the row number, since this offer already sits in an earlier row.
        if (small && std::ranges::count(remainingSmall, offer) == 0) continue;
        bool found = offer->Id() == offerId;
        if (small) {
            // The offer leaves the pool first, so that the front is its partner, the next small
            // one in display order. The last of an odd number stays alone in its row.
            std::erase(remainingSmall, offer);
            if (!remainingSmall.empty()) {
                found = found || remainingSmall.front()->Id() == offerId;
                remainingSmall.erase(remainingSmall.begin());
            }
        }
        if (found) return row;
        ++row;
    }
    return std::nullopt;
}

Observable<Unit> ShopAdapter::ScrollToPosition() {
    const Ptr<ShopOffer> target = ShopManager::ShopOfferToScroll();
    // With no offers yet, the target is left uncleared, so a later rebuild can still scroll to it.
    if (!target || _shopOffers.empty()) return Observable<Unit>::Empty();
    // Cleared before the search, so the scroll is tried once and later refreshes leave the list
    // where the player moved it.
    ShopManager::ClearShopOfferToScroll();
    // Two small offers share a row: the list scrolls to the row that holds the offer, not to its rank among the
    // offers, which lies further down.
    if (const std::optional<int> row = RowOfOffer(_shopOffers, target->Id())) {
        // The duration grows with the distance but is at least 1: row 11 gives 0.99 and is raised
        // to 1, row 20 gives 1.8.
        const float duration = std::max(1.0f, 0.09f * static_cast<float>(*row));
        return GetRecyclerView()->GetScroller().AnimateToCenteredPosition(*row, 0, duration).AsUnit().TakeLast();
    }
    Logs::Shop.Error().Write("[Shop Adapter]: Tried to scroll to invalid position!");
    return Observable<Unit>::Empty();
}

void ShopOfferContentAdapter::DelayedStart() {
    MultipleViewTypeAdapter::DelayedStart();
    // A cleared selection is ignored, so the last contents stay in the list.
    _selectedShopOffer->GetObservable()
        .NotNull()
        .Subscribe([this](const Ptr<ShopOffer>& offer) { SetShopOfferItems(offer); })
        .AddTo(this);
}

void ShopOfferContentAdapter::SetShopOfferItems(const Ptr<ShopOffer>& offer) {
    // Stored before the loop, because ToViewModel reads it.
    _shopOffer = offer;
    std::vector<ViewTypeItem> items;
    bool first = true;
    for (const ShopOfferContent& content : ShopOfferExtensions::VisibleContent(*offer)) {
        // The exchange passes true for the first content and false for those after it.
        items.push_back(ToViewModel(content, std::exchange(first, false)));
    }
    Replace(std::move(items), ReplacingMode::Override);
}

ViewTypeItem ShopOfferContentAdapter::ToViewModel(const ShopOfferContent& content, bool first) const {
    // The event text appears at most once per offer, on its first visible content, and only if the
    // offer has an expiration timer.
    const bool eventText = first && ShopOfferExtensions::HasExpirationTimer(*_shopOffer);
    return {0, HasBigContentLayout(content.Type())
                   ? ShopOfferLayoutViewModelFactory::GetBigOfferLayoutViewModel(*_shopOffer, content, eventText)
                   : ShopOfferLayoutViewModelFactory::GetSmallOfferLayoutViewModel(*_shopOffer, content, eventText)};
}

void ShopOfferRewardAdapter::SetShopOfferItems(const Ptr<ShopOffer>& offer, bool gridLayout) {
    // Both fields are set before the loop, because ToViewModel reads them for each row.
    _shopOffer = offer;
    _gridLayout = gridLayout;
    std::vector<ViewTypeItem> items;
    for (ShopOfferContent& content : *offer->Content()) {
        // Licences and services get no row among the rewards.
        if (content.Type() == ShopOfferContentType::Licence || content.Type() == ShopOfferContentType::Service)
            continue;
        items.push_back(ToViewModel(content));
    }
    Replace(std::move(items), ReplacingMode::Override);
}

ViewTypeItem ShopOfferRewardAdapter::ToViewModel(ShopOfferContent& content) const {
    // The layout alone picks the template, 0 for the grid and 1 for the line; the content type
    // only decides which view model fills it.
    const std::uint32_t viewType = _gridLayout ? 0 : 1;
    return {viewType,
            HasBigContentLayout(content.Type())
                ? ShopOfferRewardViewModelFactory::GetBigOfferContentRewardViewModel(*_shopOffer, viewType, content)
                : ShopOfferRewardViewModelFactory::GetSmallOfferContentRewardViewModel(*_shopOffer, viewType, content)};
}

}  // namespace paxhaven
