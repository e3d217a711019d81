#pragma once

#include "ui/rewards/content/reward_content.h"

namespace paxhaven {

class VehicleInfo;

/// A vehicle, in the shop and wherever else a reward gives one.
class VehicleRewardContentDisplay : public virtual IRewardContentDisplay {
public:
    std::optional<std::string> GetTitle(const RewardContentBase& content, int baseAmount) const override;
    Ref<Sprite> GetCategoryTypeIcon(const RewardContentBase& content) const override;
    std::optional<LocalizedString> GetTooltipDescription(const RewardContentBase& content) const override;
    RewardType ConvertToRewardType(const RewardContentBase&) const override { return RewardType::Vehicle; }

protected:
    /// By its id, else by the name of its template.
    static Ref<VehicleInfo> GetVehicleConfig(const RewardContentBase& content);
};

}  // namespace paxhaven
