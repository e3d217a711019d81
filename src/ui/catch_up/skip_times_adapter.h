#pragma once

#include "liveops/skip_time/skip_time_manager.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class RedirectionAction;
class Sprite;

/// One option of the skip-time panel.
struct SkipTimeModel {
    SkipTimeType Type{};
    int Remaining = 0;
    /// The greatest comes first.
    int Order = 0;
    std::int64_t DurationInSeconds = 0;
    int Cost = 0;
    std::string ShopId;
};

class SkipTimesAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(SkipTimesAdapter, MultipleViewTypeAdapter);

public:
    /// Those that show, in their order. Ads and prices come up only when the free skips are used; when all three are,
    /// the free option stays as a countdown.
    static std::vector<SkipTimeModel> GetOptions();
    void RefreshSkipTimes();
    /// Those that a refresh shows now, whether or not it has run.
    int RowCount() const { return static_cast<int>(GetOptions().size()) + (_redirectionShop ? 1 : 0); }

private:
    enum ViewType : std::uint32_t { Available, AvailableAd, OnCooldown, RedirectionFiller };

    void OnCreate() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void OnSkipTimeClicked(const SkipTimeModel& option) const;
    /// Empty without a shop.
    Action OpenShop() const;

    Ref<ViewHolder> _availableTemplate, _availableAdTemplate, _onCooldownTemplate, _redirectionFillerTemplate;
    Ref<RedirectionAction> _redirectionShop;
    Ref<Sprite> _skipTimeIcon;
};

}  // namespace paxhaven
