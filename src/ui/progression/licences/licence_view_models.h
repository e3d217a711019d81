#pragma once

#include "progression/licences/licence.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/tooltip_type.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

/// The colours and marks of the licence screen.
class LicenceScreenStyle final : public Asset {
    REFLECTED(LicenceScreenStyle, Asset);

public:
    struct StateLook {
        REFLECTED(StateLook);

        Color color, amountColor;
        /// A condition that is still to be met shows its own instead, if it has one.
        Ref<Sprite> icon;
    };

    const StateLook& Of(LicenceState state) const;

private:
    StateLook _locked, _unlocked, _obtained, _lost;
};

struct LicenceScreenLicenceConditionModel {
    std::string LicenceId;
    Ptr<LicenceScreenLicenceCondition> Condition;
    LicenceState State{};
    /// It is linked to the condition before it, which is not met.
    bool Locked = false;
};

/// A haul's licence that the player has not obtained can be hastened in the shop.
VIEW_MODEL_INTERFACE(ILicenceShowInstantUnlockButton, bool, ShowInstantUnlockButton);

struct LicenceScreenLicenceViewModel final : ViewModel,
                                             IStableId,
                                             IViewType,
                                             INotificationBadgePath,
                                             ILicenceShowInstantUnlockButton {
    VIEW_MODEL(LicenceScreenLicenceViewModel);

    static constexpr std::uint32_t LicenceLockedViewType = 0, LicenceUnlockedViewType = 1;

    std::string StableId() const override { return Path; }
    std::uint32_t GetViewType() const override {
        return State == LicenceState::Locked ? LicenceLockedViewType : LicenceUnlockedViewType;
    }

    LicenceState State{};
    std::string IconUrl, BackgroundUrl, TitleText, StateText, ReachLevelText;
    Color TitleColor;
    /// Compared by identity, so that a row which is filled again reads the present counts.
    std::vector<Ptr<LicenceScreenLicenceConditionModel>> Conditions;
};

struct LicenceConditionTooltipViewModel final : TooltipViewModel {
    TOOLTIP_MODEL(LicenceConditionTooltipViewModel);

    LicenceConditionTooltipViewModel() : TooltipViewModel(TooltipType::LicenceScreen) {}

    bool CanRedirect() const { return static_cast<bool>(RedirectAction); }

    std::string TitleText, AmountText, DescriptionText, IconUrl, ButtonText;
    Color AmountColor;
    Ref<Sprite> IconSprite;
    Action RedirectAction;
};

struct LicenceScreenLicenceConditionViewModel final : ViewModel, ITooltipContainer, INotificationBadgePath {
    VIEW_MODEL(LicenceScreenLicenceConditionViewModel);

    std::string Name, AmountText, ItemIconUrl;
    Color AmountColor, SmallIconColor;
    Ref<Sprite> ItemIcon, SmallIconSprite;
    bool LinkStep = false, ShowLockLayer = false;
};

namespace LicenceScreenViewModelFactory {

Ptr<LicenceScreenLicenceViewModel> GetLicenceViewModel(const LicenceScreenLicence& licence,
                                                       const LicenceScreenStyle& style);
Ptr<LicenceScreenLicenceConditionViewModel> GetConditionViewModel(const LicenceScreenLicenceConditionModel& model,
                                                                  const LicenceScreenStyle& style);
/// "999/1k".
std::string GetObjectiveText(int current, int objective);

}  // namespace LicenceScreenViewModelFactory

}  // namespace paxhaven
