// The debug panel's buttons for what lives beside the airport: consumables, the login calendars, the daily missions
// and the tutorial.

#include <fmt/format.h>
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "engine/core/log.h"
#include "engine/locale/parse.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/funnel_manager.h"
#include "save/gateway/save_table.h"
#include "save/migrations/funnel_migrations.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

/// Grants the typed amount of a consumable, or consumes it when the amount is negative, without telling analytics,
/// and says how many the player then holds.
class GrantConsumableInputField final : public Behaviour {
    REFLECTED(GrantConsumableInputField, Behaviour);

    void OnCreate() override {
        _clicked = _button->OnClick().Subscribe([this] { Grant(); });
    }

    void Grant() const {
        const std::optional<int> amount = ParseInt(_inputField->GetText());
        if (!amount) return;
        const ConsumableType type = _consumable->Type();
        if (*amount < 0)
            ConsumableManager::DebugConsume(type, -*amount);
        else
            ConsumableManager::DebugGrant(type, *amount);
        MicroMessageOpener::OpenGenericFeedbackMicroMessage(
            fmt::format("{0} quantity : {1}", ToString(type), ConsumableManager::GetAmount(type)));
    }

    Ref<InputField> _inputField;
    Ref<ConsumableInfo> _consumable;
    Ref<Button> _button;
    Subscription _clicked;
};
REFLECT(GrantConsumableInputField, _inputField, _consumable, _button);

/// Moves the login calendar's clock on by the typed number of days, so that the next days' gifts come.
class IncrementCalendarTimeStampDebugButton final : public BaseButton {
    REFLECTED(IncrementCalendarTimeStampDebugButton, BaseButton);

    void OnClick() override {
        if (const std::optional<int> days = ParseInt(_inputField->GetText()))
            DailyRewardManager::Instance()->IncrementIrlTimestamp(*days);
    }

    Ref<InputField> _inputField;
};
REFLECT(IncrementCalendarTimeStampDebugButton, _inputField);

/// Opens the Christmas calendar that many days later, out of the panel's way.
class IncrementChristmasCalendarDebugButton final : public ObservableButton {
    REFLECTED(IncrementChristmasCalendarDebugButton, ObservableButton);

    void OnClick() override {
        const std::optional<int> days = ParseInt(_inputField->GetText());
        if (!days) return;
        _debugPanel->Close();
        DailyRewardManager& rewards = *DailyRewardManager::Instance();
        rewards.IncrementChristmas(*days);
        rewards.RefreshChristmasReward();
        rewards.StartRunning(true);
    }

    Ref<InputField> _inputField;
    Ref<ScreenElement> _debugPanel;
};
REFLECT(IncrementChristmasCalendarDebugButton, _inputField, _debugPanel);

/// Fills the progress of every daily mission in play, so that their rewards wait to be collected.
class CompleteAllDailyMissionRewardsDebugButton final : public BaseButton {
    REFLECTED(CompleteAllDailyMissionRewardsDebugButton, BaseButton);

    void OnClick() override {
        for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions(MissionType::Daily))
            mission->SetProgress(mission->Data().Variable());
    }
};
REFLECT(CompleteAllDailyMissionRewardsDebugButton);

/// Asks, as the tutorial's own skip does, whether to skip the funnel in progress.
class SkipFunnelButton final : public BaseButton {
    REFLECTED(SkipFunnelButton, BaseButton);

    void OnClick() override {
        if (const Ref<FunnelManager>& funnels = FunnelManager::Instance()) funnels->SkipCurrentFunnel();
    }
};
REFLECT(SkipFunnelButton);

/// Offers a new game as the save's move to the new tutorial does, on the open save.
class ForceFunnelMigrationPopup final : public BaseButton {
    REFLECTED(ForceFunnelMigrationPopup, BaseButton);

    void OnClick() override {
        _debugPanelScreenElement->Close();
        FunnelMigrations::ResetSavePopupFTUEV2Migration().Execute(OpenedSave().GetDatabase());
    }

    Ref<ScreenElement> _debugPanelScreenElement;
};
REFLECT(ForceFunnelMigrationPopup, _debugPanelScreenElement);

}  // namespace paxhaven
