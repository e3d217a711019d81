#pragma once

#include <optional>

#include "shop/screens/shop_view_models.h"
#include "shop/shop_settings.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class Image;
class ShopCategoryInfo;

/// A screen of the shop's window; one kind of screen serves every category whose template is of that kind.
class ShopBaseScreen : public Behaviour {
    REFLECTED(ShopBaseScreen, Behaviour);

public:
    virtual ShopScreenType GetShopScreenType() const = 0;
};

class ShopListScreen final : public ShopBaseScreen {
    REFLECTED(ShopListScreen, ShopBaseScreen);

public:
    ShopScreenType GetShopScreenType() const override { return ShopScreenType::List; }
};

class ShopFirstPurchaseScreen final : public ShopBaseScreen {
    REFLECTED(ShopFirstPurchaseScreen, ShopBaseScreen);

public:
    ShopScreenType GetShopScreenType() const override { return ShopScreenType::FirstPurchase; }
};

/// The first entry of the category list for a category; none when the list lacks it.
Ref<ShopCategoryInfo> FindCategoryInfo(ShopOfferCategory category);

/// Shows the screen of the selected category, and makes another only when the kind of screen changes.
class ShopScreenInstantiator final : public Behaviour {
    REFLECTED(ShopScreenInstantiator, Behaviour);

    void OnCreate() override;
    void Show(ShopOfferCategory category);

    Ref<RectTransform> _shopScreenParentTransform;
    Ref<SelectedShopCategory> _selectedShopCategory;
    Ref<ShopBaseScreen> _shopScreen;
};

/// The selected category's picture behind the whole window.
class ShopScreenBackground final : public Behaviour {
    REFLECTED(ShopScreenBackground, Behaviour);

public:
    void SetBackgroundImage(ShopOfferCategory category);

private:
    void OnCreate() override;
    void OnDisable() override { _load.Dispose(); }

    Ref<SelectedShopCategory> _selectedShopCategory;
    Ref<Image> _backgroundImage;
    Subscription _load;
    /// Whether a picture of the bucket shows, which a failed load leaves in place.
    bool _showsPicture = false;
};

/// The cards of the selected category: small ones two to a row, and big, multiple and gigantic ones.
class ShopAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(ShopAdapter, MultipleViewTypeAdapter);

public:
    void SetShopOffers(ShopOfferList offers);
    static ShopOfferList RefreshPlayerOffersByCategory(const std::vector<Ptr<ShopOffer>>& offers,
                                                       ShopOfferCategory category);
    static void RefreshShopAdapter();
    void SelectShopOffer(const Ptr<ShopOffer>& offer);
    /// Ends when the scroll to the offer that the shop was opened on has run, at once when there is none.
    Observable<Unit> ScrollToPosition();
    /// The row that holds the offer, in offers of display order; none when no row does.
    static std::optional<int> RowOfOffer(const ShopOfferList& offers, const std::string& offerId);

private:
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void DelayedStart() override;
    bool ShopOfferValid(const Ptr<ShopOffer>& offer) const;
    ViewTypeItem ToViewModel(const Ptr<ShopOffer>& offer);

    Ref<SelectedShopOffer> _selectedShopOffer;
    Ref<ViewHolder> _small, _big, _multiple, _gigantic;
    ShopOfferList _shopOffers;
    ShopOfferList _remainingSmallShopOffers;
    Subscription _scrollDisposable;
};

/// The contents of the offer whose popup shows.
class ShopOfferContentAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(ShopOfferContentAdapter, MultipleViewTypeAdapter);

public:
    void SetShopOfferItems(const Ptr<ShopOffer>& offer);

private:
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override { return {{0, _item}}; }
    void DelayedStart() override;
    ViewTypeItem ToViewModel(const ShopOfferContent& content, bool first) const;

    Ref<SelectedShopOffer> _selectedShopOffer;
    Ref<ViewHolder> _item;
    Ptr<ShopOffer> _shopOffer;
};

/// What a purchase gave, in a line or in a grid.
class ShopOfferRewardAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(ShopOfferRewardAdapter, MultipleViewTypeAdapter);

public:
    void SetShopOfferItems(const Ptr<ShopOffer>& offer, bool gridLayout);

private:
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override { return {{0, _rewardItem}, {1, _bigRewardItem}}; }
    ViewTypeItem ToViewModel(ShopOfferContent& content) const;

    Ref<ViewHolder> _rewardItem, _bigRewardItem;
    bool _gridLayout = false;
    Ptr<ShopOffer> _shopOffer;
};

}  // namespace paxhaven
