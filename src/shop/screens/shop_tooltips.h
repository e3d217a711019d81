#pragma once

#include <vector>

#include "shop/model/shop_offer.h"
#include "shop/screens/shop_view_models.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

/// One figure of a buildable in a content's tooltip.
struct RewardContentStatViewModel final : ViewModel, IText, IImage {
    VIEW_MODEL(RewardContentStatViewModel);
};

using RewardContentStatList = Ptr<std::vector<Ptr<RewardContentStatViewModel>>>;
VIEW_MODEL_INTERFACE(IRewardContentStatList, RewardContentStatList, RewardContentStatList);

/// What a tap on a content shows: its name, what it is, and where it is used.
struct RewardContentTooltipViewModel final : TooltipViewModel,
                                             IRawTitle,
                                             IDescription,
                                             IColor,
                                             IImage,
                                             IRewardContentStatList,
                                             IRedirectionAction {
    TOOLTIP_MODEL(RewardContentTooltipViewModel);
    RewardContentTooltipViewModel();
};

namespace ShopTooltipViewModelFactory {

Ptr<RewardContentTooltipViewModel> GetOfferContentTooltipViewModel(const ShopOffer& offer,
                                                                   const ShopOfferContent& content);
/// Empty but for a buildable.
RewardContentStatList GetRewardItemStatViewModelList(const ShopOfferContent& content);
Ptr<RewardContentStatViewModel> GetRewardContentStatViewModel(std::string text, const Ref<Sprite>& sprite);

}  // namespace ShopTooltipViewModelFactory

class ModelHolder;

/// Lays a tooltip's figures out on its holders, and hides their frame when there are none.
class OfferStatListView final : public Behaviour {
    REFLECTED(OfferStatListView, Behaviour);

public:
    void BindOfferStatList(const RewardContentStatList& list);

private:
    void OnEnable() override;

    std::vector<Ref<ModelHolder>> _offerStatModelList;
    Ref<SceneObject> _detailsValueParent;
};

}  // namespace paxhaven
