#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "shop/model/shop_offer.h"

namespace paxhaven {

class ShopCategoryInfo;
class ShopData;
class ShopHistory;
class ShopSettings;
struct CatalogItem;

/// What the purchase-failure popup says, and what its one button does.
struct ShopTransactionError {
    std::string TitleTextKey, ContentTextKey, ButtonTextKey;
    Action ActionToProcess;
};

/// The shop's one entry: it fetches the offers file and publishes its offers, keeps them refreshed, asks the store
/// and the backend what they sell, and holds what the purchases and the shop's screens share. It lives on the
/// managers' scene object; what it shares lasts for the run.
class ShopManager final : public BehaviourSingleton<ShopManager> {
    REFLECTED(ShopManager, BehaviourSingleton);

public:
    static constexpr std::string_view BlockingProcessKey = "shop_screen";

    /// None until the first fetch succeeds.
    static ReadOnlyReactiveProperty<Ptr<ShopData>> Data();
    static ShopHistory& History();
    /// What was just bought, for the reward popup, which empties it.
    static ReactiveCollection<Ptr<ShopOffer>>& LastShopOffersPurchased();
    static ReactiveProperty<std::optional<ShopTransactionError>>& TransactionError();
    /// One pair for each finished purchase: whether it succeeded, and how it was paid.
    static Subject<std::pair<bool, ShopOfferPriceType>>& PurchaseResult();
    /// Every request to evaluate and filter the offers again; several in a frame make one.
    static Subject<Unit>& RefreshShop();
    /// By catalogue item id, of the items that are no bundles.
    static std::map<std::string, std::string>& CatalogItemCustomDataById();
    /// Ends with the shop manager's scene object: each purchase run holds on to it.
    static CompositeDisposable& Runs();

    /// Of the shop manager there is; none without one.
    static Ref<ShopSettings> Settings();
    /// The categories of the globe while it is loaded, else the airport's.
    static const std::vector<Ref<ShopCategoryInfo>>& GetCategoryList();
    /// The player's offers, at the end of each frame in which they change.
    static Observable<std::vector<Ptr<ShopOffer>>> ObservePlayerOffersUpdated();
    /// The offer that the list scrolls to when it is next filled.
    static const Ptr<ShopOffer>& ShopOfferToScroll();
    static void ClearShopOfferToScroll();

    static void InitializeOffers(ShopOfferList offers);
    static void SetCatalogItems(const std::vector<CatalogItem>& catalog);
    static Ptr<ShopOffer> GetPlayerOfferWithContentId(const std::string& contentId);
    /// Puts every offer back as last read, unfiltered; when the airport is left.
    static void Drop();

    /// Whether the shop's window can show now: the airport's interface holds it, and so does the planet hub's, which
    /// stands in for it between airports.
    static bool CanOpenHere();
    /// Refused where the shop cannot show, while a tutorial runs, and while the shop's gate is closed. Without a
    /// category, on the one shown last.
    static bool TryOpenShop();
    static bool TryOpenShop(ShopOfferCategory category);
    /// On the offer's first category, scrolled to the offer, whether it opens or not.
    static void TryOpenShop(const Ptr<ShopOffer>& offer);

    /// One fetch of the offers file; a failure is logged and leaves the offers as they were.
    static void FetchOffers();
    static void FetchBackendCatalog();

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<ShopSettings> _settings;
};

}  // namespace paxhaven
