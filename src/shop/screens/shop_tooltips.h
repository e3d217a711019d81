#pragma once

#include <vector>

#include "engine/assets/assets.h"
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

class Buildable;
struct ShopAtlasIcons;

namespace ShopTooltipViewModelFactory {

using AtlasIcons = paxhaven::ShopAtlasIcons;

/// None for a kind that the shop does not show.
Ptr<RewardContentTooltipViewModel> GetOfferContentTooltipViewModel(const ShopOffer& offer,
                                                                   const ShopOfferContent& content);
/// Of a reward given anywhere in the game; none for a kind without a display.
Ptr<RewardContentTooltipViewModel> GetRewardContentTooltipViewModel(const RewardContentBase& content);
/// Empty but for a buildable: the figures of its template at its first level.
RewardContentStatList GetRewardItemStatViewModelList(const RewardContentBase& content);
Ptr<RewardContentStatViewModel> GetRewardContentStatViewModel(std::string text, const Ref<Sprite>& sprite);
/// Appends the figures of its kind; none for a kind that has none.
void AddBuildableStatViewModel(const Buildable& buildable, std::vector<Ptr<RewardContentStatViewModel>>& list);
/// Those of the current settings, read at each use.
const AtlasIcons& ShopAtlasIcons();
/// Loaded at once; none when it does not load.
Ref<Sprite> GetSprite(const AssetReference<Sprite>& reference);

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
