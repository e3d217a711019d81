#include "ui/progression/level_up/level_up_popup.h"

#include <algorithm>

#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/rewards/reward_ui.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/progression/level_up/level_up_popup_animation.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(LevelUpPopupConfiguration, _dismissDelay);
REGISTER_TYPE("LevelUpPopupReference", LevelUpPopupReference);
REFLECT(LevelUpPopup, _config, _runtimeReference, _animation, _subTitle, _levelDisplay, _rewardUITemplate,
        _rewardContainer, _rewardView, _audioEvent, _element, METHOD(Close), METHOD(OnBackgroundButtonClicked),
        METHOD(OnCollectButtonClicked));

void LevelUpPopup::OnCreate() {
    Close();
    GameInitializationStatus::ObserveGameStateLoaded().Subscribe([this] { Initialize(); }).AddTo(this);
}

void LevelUpPopup::Initialize() {
    _runtimeReference->SetValue(this);
    _level = PlayerLevelManager::Instance()->CurrentLevel();
    PlayerLevelManager::Instance()
        ->ObserverLevel()
        .SkipFirst()
        .Subscribe([this](int level) { Open(level); })
        .AddTo(this);
}

void LevelUpPopup::Open(int level) {
    const int first = std::exchange(_level, level) + 1;
    // First, so that nothing that goes wrong on the screen can cost the player a reward.
    PlayerLevelManager::Instance()->CollectRewards(first, level);

    _levelDisplay->SetText(std::to_string(level));
    _subTitle->SetText(LocalizedString::FromKey("UI/LevelUp/Title").Replace("#LEVEL", std::to_string(level)));
    for (SceneObject* item : std::vector(_rewardContainer->Children())) DestroyImmediate(item);
    DisplayCurrencyRewards(first, level);
    DisplayWorkerRewards(first, level);
    DisplayBuildableRewards(first, level);

    Show();
    // A screen's closing closes every screen above it, and the popup whose button brought the level, as a
    // construction's that finishes it at once, closes in answer to that button, after this: the card went with it,
    // its rewards granted and never told. Taken away in the frame that showed it, it comes back at the frame's end.
    _showing = EndOfFrame().Subscribe([this] {
        if (!_element->IsInStack().Value()) Show();
    });
}

void LevelUpPopup::Show() {
    // A flow of its own: a level that a calendar's gift or a mission's reward brings would otherwise go with the
    // calendar or the missions when they close, before the player has seen it.
    _element->OpenInNewFlow(ScreenLayer::Popup);
    // From the first card, the levels' currencies, whatever a popup of many levels showed last.
    UiLayout::RebuildNow(_rewardContainer);
    _rewardView->SetHorizontalNormalizedPosition(0);
    _lastTimeOpened = Time::UnscaledNow();
    _collectGuard.Opened();
    _audioEvent->Play();
    _animation->LaunchAnimation();
}

void LevelUpPopup::Close() {
    _element->Close();
}

void LevelUpPopup::OnBackgroundButtonClicked() {
    if (Time::UnscaledNow() - _lastTimeOpened > _config->DismissDelay()) Close();
}

void LevelUpPopup::OnCollectButtonClicked() {
    if (_collectGuard.Accepts()) Close();
}

template <class Kind>
Ref<Kind> LevelUpPopup::CreateSingleReward() {
    return Instantiate(_rewardUITemplate, _rewardContainer)->Initialize<Kind>();
}

void LevelUpPopup::DisplayCurrencyRewards(int first, int last) {
    // One line a currency, with what every level reached gives of it: after a jump of many levels, a line a level
    // would fill the popup's few places with the first levels' and leave the sums granted untold.
    std::vector<CurrencyReward> totals;
    for (int level = first; level <= last; ++level) {
        const PlayerLevelRewardItem* item = PlayerLevelManager::Instance()->GetCurrencyRewards(level);
        if (!item) continue;
        for (const auto& reward : item->CurrencyRewards()) {
            const auto same = std::ranges::find_if(totals, [&](const CurrencyReward& total) {
                return total.GetCurrencyInfo() == reward->GetCurrencyInfo();
            });
            if (same == totals.end())
                totals.emplace_back(reward->Amount(), reward->GetCurrencyInfo());
            else
                same->SetAmount(same->Amount() + reward->Amount());
        }
    }
    std::ranges::stable_sort(totals, {},
                             [](const CurrencyReward& total) { return total.GetCurrencyInfo()->DisplayPriority(); });
    for (const CurrencyReward& total : totals) CreateSingleReward<CurrencyRewardUI>()->Refresh(total);
}

void LevelUpPopup::DisplayWorkerRewards(int first, int last) {
    std::int64_t inside = 0;
    std::int64_t outside = 0;
    for (int level = first; level <= last; ++level) {
        const PlayerLevelWorkerRewardItem* item = PlayerLevelManager::Instance()->GetWorkerRewards(level);
        if (item && item->InsideWorkerRewards()) inside += item->InsideWorkerRewards()->Amount();
        if (item && item->OutsideWorkerRewards()) outside += item->OutsideWorkerRewards()->Amount();
    }
    if (inside > 0) CreateSingleReward<WorkerRewardUI>()->ShowInsideWorkersReward(inside);
    if (outside > 0) CreateSingleReward<WorkerRewardUI>()->ShowOutsideWorkersReward(outside);
}

void LevelUpPopup::DisplayBuildableRewards(int first, int last) {
    const BuildableLevelRewardTable& table = GameData::Get().BuildableLevelingTable;
    for (int level = first; level <= last; ++level) {
        for (const auto& buildable : table.GetBuildableUnlocked(level, true))
            CreateSingleReward<BuildableRewardUI>()->Refresh(buildable, 0);
    }
    // One card a building, with what all the levels reached add to its limit, as for the currencies: after a jump of
    // many levels a card a level would tell "+1" over and over and leave the rise itself untold.
    std::vector<BuildableLevelRewardTable::Increment> raised;
    for (int level = first; level <= last; ++level) {
        for (const auto& increment : table.GetBuildLimitIncrements(level, true)) {
            const auto same =
                std::ranges::find(raised, increment.Buildable, &BuildableLevelRewardTable::Increment::Buildable);
            if (same == raised.end())
                raised.push_back(increment);
            else
                same->Amount += increment.Amount;
        }
    }
    for (const auto& [buildable, amount] : raised) CreateSingleReward<BuildableRewardUI>()->Refresh(buildable, amount);
}

}  // namespace paxhaven
