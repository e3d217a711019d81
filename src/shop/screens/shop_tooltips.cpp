#include "shop/screens/shop_tooltips.h"

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable_stat_extensions.h"
#include "airport/buildables/terminal/shop.h"
#include "app/config/buildables/buildable_configuration.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "shop/displays/shop_offer_content_display.h"
#include "shop/rules/shop_offer_extensions.h"
#include "ui/shell/assets/game_asset_cache.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/tooltip_type.h"

namespace paxhaven {

REFLECT(OfferStatListView, _offerStatModelList, _detailsValueParent);

RewardContentTooltipViewModel::RewardContentTooltipViewModel() : TooltipViewModel(TooltipType::RewardContent) {}

namespace ShopTooltipViewModelFactory {

namespace {

std::string PerDay(const std::string& value) {
    return LocalizedString::FromKey("Config/Upgrades/PerDay").Replace("#VARIABLE", value).ToString();
}

void AddBuildableStatViewModel(const Buildable& buildable, std::vector<Ptr<RewardContentStatViewModel>>& list) {
    if (const auto* ramp = dynamic_cast<const Ramp*>(&buildable)) {
        if (ramp->RampHaul() == HaulType::GeneralAviation) return;
        list.push_back(
            GetRewardContentStatViewModel(PerDay(BuildableStatExtensions::GetMaxFlightCountLocalized(*ramp)) + " " +
                                              TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Aircraft),
                                          SpriteLoader::Load("SP_Icon_Departure")));
    } else if (const auto* shop = dynamic_cast<const Shop*>(&buildable)) {
        list.push_back(GetRewardContentStatViewModel(BuildableStatExtensions::GetRentRevenue(*shop),
                                                     SpriteLoader::Load("SP_Icon_Dollar")));
    }
}

}  // namespace

Ptr<RewardContentTooltipViewModel> GetOfferContentTooltipViewModel(const ShopOffer& offer,
                                                                   const ShopOfferContent& content) {
    const IShopOfferContentDisplay* display = ShopOfferContentExtensions::GetShopOfferContentDisplay(content.Type());
    if (!display) return {};
    auto tooltip = Make<RewardContentTooltipViewModel>();
    tooltip->Title = display->GetShopTitle(content, true).value_or("");
    tooltip->Description = display->GetShopTooltipDescription(content);
    tooltip->Color = ShopOfferExtensions::PromotionTextColor(offer, content);
    tooltip->Image = display->GetCategoryTypeIcon(content);
    tooltip->RewardContentStatList = GetRewardItemStatViewModelList(content);
    tooltip->HasRedirectAction = display->HasRedirectAction();
    if (tooltip->HasRedirectAction) tooltip->RedirectAction = [display, content] { display->RedirectAction(content); };
    return tooltip;
}

RewardContentStatList GetRewardItemStatViewModelList(const ShopOfferContent& content) {
    auto list = Make<std::vector<Ptr<RewardContentStatViewModel>>>();
    if (content.Type() != ShopOfferContentType::Buildable) return list;
    const Ref<BuildableConfiguration> configuration = GameAssetCache::GetBuildableConfiguration(content.Id);
    if (!configuration) {
        Logs::Shop.Error().Write("Buildable " + content.Id + " not found when creating tooltip stats");
        return list;
    }
    if (const Ref<Buildable> buildable = configuration->GetBuildable()) AddBuildableStatViewModel(*buildable, *list);
    return list;
}

Ptr<RewardContentStatViewModel> GetRewardContentStatViewModel(std::string text, const Ref<Sprite>& sprite) {
    auto stat = Make<RewardContentStatViewModel>();
    stat->Text = std::move(text);
    stat->Image = sprite;
    return stat;
}

}  // namespace ShopTooltipViewModelFactory

void OfferStatListView::OnEnable() {
    GetModelObservableNotNull<IRewardContentStatList>(this)
        .Subscribe([this](const auto& model) { BindOfferStatList(model->RewardContentStatList); })
        .AddToOnDisable(this);
}

void OfferStatListView::BindOfferStatList(const RewardContentStatList& list) {
    if (!list || list->empty()) return _detailsValueParent->SetActive(false);
    _detailsValueParent->SetActive(true);
    if (list->size() > _offerStatModelList.size()) {
        Logs::Shop.Error().Write("Tooltip shop has more stats than possible model holders! Max size is {0}",
                                 _offerStatModelList.size());
    }
    for (std::size_t i = 0; i < _offerStatModelList.size(); ++i) {
        const bool shown = i < list->size();
        if (shown) _offerStatModelList[i]->SetModel((*list)[i]);
        _offerStatModelList[i]->GetSceneObject().SetActive(shown);
    }
}

}  // namespace paxhaven
