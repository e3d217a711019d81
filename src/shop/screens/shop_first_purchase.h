#pragma once

#include "shop/screens/shop_view_models.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class ModelHolder;

/// The rewards of the first-purchase offer, the first of them large.
class ShopFirstPurchaseOfferRewardAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(ShopFirstPurchaseOfferRewardAdapter, MultipleViewTypeAdapter);

public:
    NESTED_ENUM(ViewType, SmallReward, BigReward);

    void SetOfferRewards(const Ptr<ShopOffer>& offer);
    /// Airlines first, then currencies, then the rest, each in the offer's order.
    static std::vector<ShopOfferContent> SortContent(const ShopOffer& offer);
    static ViewType GetViewType(int index) { return index == 0 ? ViewType::BigReward : ViewType::SmallReward; }
    static void SelectRewardItem(const ShopOfferContent& content);

private:
    TemplateMap GetViewHolderByType() const override {
        return {{static_cast<std::uint32_t>(ViewType::SmallReward), _smallReward},
                {static_cast<std::uint32_t>(ViewType::BigReward), _bigReward}};
    }

    Ref<ViewHolder> _smallReward, _bigReward;
};

/// The card of the first-purchase offer, filled each time it shows.
class ShopFirstPurchaseOfferBinder final : public Behaviour {
    REFLECTED(ShopFirstPurchaseOfferBinder, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<ModelHolder> _modelHolder;
    Ref<ShopFirstPurchaseOfferRewardAdapter> _rewardAdapter;
};

/// The strip of highlighted offers, each opening the shop on its offer; hidden while a tutorial runs.
class HighlightOfferBinder final : public Behaviour {
    REFLECTED(HighlightOfferBinder, Behaviour);

public:
    void UpdateHighlightedOffer();
    void HideHighlightOfferList();
    void DisplayHighlightOffers(const ShopOfferList& offers);
    static void BindHighlightOfferToModel(ModelHolder& holder, const Ptr<ShopOffer>& offer);
    void HideUnusedModelHolders(std::size_t firstHidden);
    static void HighlightOfferDisplay(ModelHolder& holder, bool shown);
    /// The highlighted offers whose first category the shop lists where it is open.
    static ShopOfferList GetValidHighlightOffers();
    static bool ShouldHideOffers(const ShopOfferList& offers);

private:
    void OnStart() override;

    std::vector<Ref<ModelHolder>> _highlightOfferModelHolderList;
};

}  // namespace paxhaven
