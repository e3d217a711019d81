// The debug panel's buttons that put the game in a state without playing to it. Each calls, in a fixed order, the
// operations that the game itself uses.

#include <fmt/format.h>
#include "airlines/generation/contract_generation.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/equipment.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/game_focus.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/game_ready_behaviour.h"
#include "app/startup/in_game_loading.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/locale/parse.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/device/device_info.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/airports_list.h"
#include "platform/remote/content_bucket.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/skip_time_table.h"
#include "services/backend/backend_client_utils.h"
#include "services/remote/application_utils.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

class AddTemporaryInsideWorkerButton final : public BaseButton {
    REFLECTED(AddTemporaryInsideWorkerButton, BaseButton);
    void OnClick() override { BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryInterior, 1, 50); }
};
REFLECT(AddTemporaryInsideWorkerButton);

class AddTemporaryOutsideWorkerButton final : public BaseButton {
    REFLECTED(AddTemporaryOutsideWorkerButton, BaseButton);
    void OnClick() override { BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryExterior, 1, 60); }
};
REFLECT(AddTemporaryOutsideWorkerButton);

/// Grants the typed experience; the level manager keeps it within what the levels can take.
class GrantExperienceDebugButton final : public Behaviour {
    REFLECTED(GrantExperienceDebugButton, Behaviour);

    void OnCreate() override {
        _button->OnClick()
            .Subscribe([this] {
                if (const std::optional<int> amount = ParseInt(_inputField->GetText()))
                    PlayerLevelManager::Instance()->GrantExperience(*amount, LevelingOperation::Any);
            })
            .AddTo(this);
    }

    Ref<InputField> _inputField;
    Ref<Button> _button;
};
REFLECT(GrantExperienceDebugButton, _inputField, _button);

/// Sets the wear of everything that wears out to the typed percentage: 75 makes it three quarters worn, and what lies
/// outside 0 to 100 is held to it.
class SetWearDebugButton final : public Behaviour {
    REFLECTED(SetWearDebugButton, Behaviour);

    void OnCreate() override {
        _button->OnClick()
            .Subscribe([this] {
                const std::optional<float> percentage = ParseFloat(_inputField->GetText());
                if (!percentage) return;
                for (const Ref<Equipment>& equipment : GameEngine::BuildableManager().All<Equipment>())
                    if (equipment->CanWearOut()) equipment->SetWearPercentage(*percentage / 100, true);
            })
            .AddTo(this);
    }

    Ref<InputField> _inputField;
    Ref<Button> _button;
};
REFLECT(SetWearDebugButton, _inputField, _button);

/// Grants or spends the typed number of auto-planning tokens, without telling analytics.
class ConsumableDebugButtons final : public Behaviour {
    REFLECTED(ConsumableDebugButtons, Behaviour);

    void OnCreate() override {
        const auto typed = [this] { return ParseInt(_inputField->GetText()); };
        _grant->OnClick()
            .Subscribe([typed] {
                if (const std::optional<int> amount = typed())
                    ConsumableManager::DebugGrant(ConsumableType::AutoPlanningToken, *amount);
            })
            .AddTo(this);
        _consume->OnClick()
            .Subscribe([typed] {
                if (const std::optional<int> amount = typed())
                    ConsumableManager::DebugConsume(ConsumableType::AutoPlanningToken, *amount);
            })
            .AddTo(this);
    }

    Ref<InputField> _inputField;
    Ref<Button> _grant, _consume;
};
REFLECT(ConsumableDebugButtons, _inputField, _grant, _consume);

/// The achievements not completed yet, by their current step, for the buttons that act on one of them.
class AchievementDropdown final : public GameReadyBehaviourSingleton<AchievementDropdown> {
    REFLECTED(AchievementDropdown, BehaviourSingleton);

public:
    /// Called again after each change, keeping the place of the selection.
    void SetDropdownAchievements() {
        const int selected = _dropdown->Value();
        _achievementID.clear();
        std::vector<std::string> labels;
        for (const Ptr<Achievement>& achievement : AchievementManager::Instance()->AvailableAchievements().Value()) {
            if (achievement->Completed()) continue;
            std::string label = achievement->GetDescription(achievement->GetCurrentStep());
            if (achievement->Airport()) label = achievement->Airport()->DisplayedName() + " - " + label;
            if (!_achievementID.try_emplace(label, achievement->Id()).second) {
                Log::Error(fmt::format("Achievement exists: {}, id: {}", label, achievement->Id()));
                continue;
            }
            labels.push_back(label);
        }
        _dropdown->ClearOptions();
        _dropdown->AddOptions(labels);
        _dropdown->SetValueWithoutNotify(selected);
    }
    std::optional<std::string> CurrentDropdownAchievement() const {
        const int selected = _dropdown->Value();
        if (selected < 0 || selected >= static_cast<int>(_dropdown->Options().size())) return std::nullopt;
        const auto found = _achievementID.find(_dropdown->Options()[selected]);
        return found == _achievementID.end() ? std::nullopt : std::optional(found->second);
    }

private:
    void OnGameReady() override {
        // Filled the first time it shows, once the achievements exist.
        _filled = WaitUntil([this] {
                      return _element->IsVisible().Value() && static_cast<bool>(AchievementManager::Instance());
                  }).Subscribe([this] { SetDropdownAchievements(); });
    }
    void OnDisable() override { _filled.Dispose(); }

    Ref<Dropdown> _dropdown;
    Ref<ScreenElement> _element;
    OrderedMap<std::string, std::string> _achievementID;
    Subscription _filled;
};
REFLECT(AchievementDropdown, _dropdown, _element);

namespace {

void RefreshAchievementDropdown() {
    if (const Ref<AchievementDropdown>& dropdown = AchievementDropdown::Instance()) dropdown->SetDropdownAchievements();
}

std::optional<std::string> SelectedAchievement() {
    const Ref<AchievementDropdown>& dropdown = AchievementDropdown::Instance();
    return dropdown ? dropdown->CurrentDropdownAchievement() : std::nullopt;
}

}  // namespace

class CompleteAllAchievements final : public BaseButton {
    REFLECTED(CompleteAllAchievements, BaseButton);
    void OnClick() override {
        AchievementManager::Instance()->CompleteAllAchievements();
        RefreshAchievementDropdown();
    }
};
REFLECT(CompleteAllAchievements);

class CompleteStepAllAchievements final : public BaseButton {
    REFLECTED(CompleteStepAllAchievements, BaseButton);
    void OnClick() override {
        AchievementManager::Instance()->CompleteStepAllAchievements();
        RefreshAchievementDropdown();
    }
};
REFLECT(CompleteStepAllAchievements);

class CompleteAllStepsAchievementByIndex final : public BaseButton {
    REFLECTED(CompleteAllStepsAchievementByIndex, BaseButton);
    void OnClick() override {
        AchievementManager::Instance()->CompleteAllStepsAchievementByID(SelectedAchievement());
        RefreshAchievementDropdown();
    }
};
REFLECT(CompleteAllStepsAchievementByIndex);

class CompleteStepAchievementByIndex final : public BaseButton {
    REFLECTED(CompleteStepAchievementByIndex, BaseButton);
    void OnClick() override {
        AchievementManager::Instance()->CompleteStepAchievementByID(SelectedAchievement());
        RefreshAchievementDropdown();
    }
};
REFLECT(CompleteStepAchievementByIndex);

class ResetAllAchievements final : public BaseButton {
    REFLECTED(ResetAllAchievements, BaseButton);
    void OnClick() override {
        AchievementManager::Instance()->ResetAllAchievements();
        RefreshAchievementDropdown();
    }
};
REFLECT(ResetAllAchievements);

// Each gives back one kind of the day's time skips: the free ones, those watched for an ad, those paid for.

class ResetSkipTimeFree final : public BaseButton {
    REFLECTED(ResetSkipTimeFree, BaseButton);
    void OnClick() override { Saved<SkipTimeTable>().UpdateSkipTimeCounterFree(0); }
};
REFLECT(ResetSkipTimeFree);

class ResetSkipTimeAd final : public BaseButton {
    REFLECTED(ResetSkipTimeAd, BaseButton);
    void OnClick() override { Saved<SkipTimeTable>().UpdateSkipTimeCounterAd(0); }
};
REFLECT(ResetSkipTimeAd);

class ResetSkipTimePaid final : public BaseButton {
    REFLECTED(ResetSkipTimePaid, BaseButton);
    void OnClick() override { Saved<SkipTimeTable>().UpdateSkipTimeCounterPaid(0); }
};
REFLECT(ResetSkipTimePaid);

/// Unlocks the airlines of the airport in play, or every airline in every airport.
class UnlockAllAirlinesButton final : public BaseButton {
    REFLECTED(UnlockAllAirlinesButton, BaseButton);

    void OnClick() override {
        PlayerAirlineManager& manager = *PlayerAirlineManager::Instance();
        if (!_fromAllAirport) {
            const std::vector<Ptr<PlayerAirline>> airlines(manager.CurrentAirportAirlines().begin(),
                                                           manager.CurrentAirportAirlines().end());
            for (const Ptr<PlayerAirline>& airline : airlines) manager.Unlock(airline);
            return;
        }
        const std::vector<Ptr<PlayerAirline>> airlines(manager.AllAirlines().begin(), manager.AllAirlines().end());
        for (const Ptr<PlayerAirline>& airline : airlines)
            for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports)
                manager.Unlock(airline, airport->DatabaseId());
    }

    bool _fromAllAirport = false;
};
REFLECT(UnlockAllAirlinesButton, _fromAllAirport);

class UnlockAllAirportsButton final : public BaseButton {
    REFLECTED(UnlockAllAirportsButton, BaseButton);

    void OnClick() override {
        // An airport that is only announced cannot be played, so it stays as it is. The notice counts only the
        // airports this tap unlocked: one the player already had is not news.
        AirportsHolder& holder = *AirportsHolder::Instance();
        int unlocked = 0;
        for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
            if (airport->IsPromotional()) continue;
            const bool had = holder.UnlockedAirports().Contains(airport);
            holder.UnlockAirport(airport->DatabaseId(), "debug");
            if (!had && holder.UnlockedAirports().Contains(airport)) ++unlocked;
        }
        AirportListSetter::RefreshSubject().OnNext({});
        MicroMessageUI::Instance()->DisplayMessage(fmt::format("{} airports unlocked!", unlocked));
    }
};
REFLECT(UnlockAllAirportsButton);

/// Brings the next contract generation to between 0.2 and 1.2 minutes from now.
class AccelerateContractRefreshDebugButton final : public BaseButton {
    REFLECTED(AccelerateContractRefreshDebugButton, BaseButton);

    void OnClick() override {
        ContractGeneration& generation = *ContractGeneration::Instance();
        const double remaining = (generation.NextContractsGenDate() - WallClock::UtcNow()).TotalMinutes();
        const auto reduction = static_cast<std::int32_t>(static_cast<double>(0.2F) - remaining);
        generation.ReduceContractRefreshCooldown(static_cast<float>(reduction));
    }
};
REFLECT(AccelerateContractRefreshDebugButton);

/// The daily missions are renewed ten seconds from now.
class AccelerateDailyMissionRefreshDebugButton final : public BaseButton {
    REFLECTED(AccelerateDailyMissionRefreshDebugButton, BaseButton);

    void OnClick() override {
        const DateTime date = WallClock::UtcNow() - TimeSpan::FromDays(1) + TimeSpan::FromSeconds(10);
        MissionManager::SetLastDailyMissionRefreshDate(date.ToUnixSeconds());
    }
};
REFLECT(AccelerateDailyMissionRefreshDebugButton);

namespace {

/// Fills the progress of every active mission of one kind.
void CompleteMissions(MissionType type) {
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions(type))
        mission->SetProgress(mission->Data().Variable());
}

}  // namespace

class CompleteMainMissionDebugButton final : public BaseButton {
    REFLECTED(CompleteMainMissionDebugButton, BaseButton);
    void OnClick() override { CompleteMissions(MissionType::Main); }
};
REFLECT(CompleteMainMissionDebugButton);

class CompleteSecondaryMissionDebugButton final : public BaseButton {
    REFLECTED(CompleteSecondaryMissionDebugButton, BaseButton);
    void OnClick() override { CompleteMissions(MissionType::Secondary); }
};
REFLECT(CompleteSecondaryMissionDebugButton);

class RerollDailyMissionRewardsDebugButton final : public BaseButton {
    REFLECTED(RerollDailyMissionRewardsDebugButton, BaseButton);
    void OnClick() override { MissionManager::RollDailyRewards(); }
};
REFLECT(RerollDailyMissionRewardsDebugButton);

/// Starts a new game in the initial airport.
class DeleteSaveAndRestartButton final : public BaseButton {
    REFLECTED(DeleteSaveAndRestartButton, BaseButton);

    void OnClick() override {
        InGameLoading::Show(InGameLoadingIds::ResetSave, {}, true);
        GameMaster::Instance()->ResetSave();
    }
};
REFLECT(DeleteSaveAndRestartButton);

/// Starts a new game in the airport it names. The reset waits a quarter of a second under the overlay, and does not
/// come if the button is gone by then.
class ResetSaveAirportDebugButton final : public BaseButton {
    REFLECTED(ResetSaveAirportDebugButton, BaseButton);

    void OnClick() override {
        InGameLoading::Show(InGameLoadingIds::ResetSave, {}, true);
        Timer(TimeSpan::FromSeconds(0.25), TimeBase::Unscaled)
            .Subscribe([this] { GameMaster::Instance()->ResetSave(_startingAirport); })
            .AddTo(this);
    }

    Ref<AirportData> _startingAirport;
};
REFLECT(ResetSaveAirportDebugButton, _startingAirport);

namespace {

/// Deletes the cloud save, then, whether the backend answered or not, the local save and its preferences (and with
/// `clearCache` the downloaded content), and quits without saving on the way out. The airport is left first, under
/// the loading overlay: it writes to the save as its clock runs, and would go on writing to a save that is gone until
/// the game has stopped.
void DeleteSavesAndQuit(bool clearCache) {
    const auto deleteLocally = [clearCache] {
        UnfocusSaver::SaveTheGameOnUnfocus = false;
        GameInitializationStatus::SaveFileLoaded().SetValue(false);
        ApplicationUtils::DeleteLocalSaveAndCache();
        if (clearCache) IContentBucket::Instance().ClearCache();
        EngineUtils::QuitTheGame();
    };
    InGameLoading::Show(InGameLoadingIds::ResetSave, {}, true);
    GameMaster::Instance()->UnloadAirport(
        [deleteLocally] { BackendClientUtils::DeleteUserSave(deleteLocally, deleteLocally); }, false);
}

}  // namespace

class DeleteSaveAndClearCacheDebugButton final : public BaseButton {
    REFLECTED(DeleteSaveAndClearCacheDebugButton, BaseButton);
    void OnClick() override { DeleteSavesAndQuit(true); }
};
REFLECT(DeleteSaveAndClearCacheDebugButton);

class DeleteSaveAndQuitGameButton final : public BaseButton {
    REFLECTED(DeleteSaveAndQuitGameButton, BaseButton);
    void OnClick() override { DeleteSavesAndQuit(false); }
};
REFLECT(DeleteSaveAndQuitGameButton);

}  // namespace paxhaven
