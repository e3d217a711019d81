#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "ui/framework/navigation/input/opening_tap_guard.h"

namespace paxhaven {

class LevelUpPopup;
class LevelUpPopupAnimation;
class RewardUI;
class ScreenElement;
class ScrollRect;
class SoundEmitter;
class Text;

class LevelUpPopupConfiguration final : public ServerUpdatableConfig {
    REFLECTED(LevelUpPopupConfiguration, ServerUpdatableConfig);

public:
    /// For so many seconds a tap on the background does not close the popup.
    float DismissDelay() const { return _dismissDelay; }

private:
    float _dismissDelay = 0;
};

using LevelUpPopupReference = tools::Variable<Ref<LevelUpPopup>>;

/// Celebrates a new level. Its opening is the only place where the rewards of levels are granted.
class LevelUpPopup final : public Behaviour {
    REFLECTED(LevelUpPopup, Behaviour);

public:
    const Ref<ScreenElement>& Element() const { return _element; }
    void Close();

private:
    void OnCreate() override;
    void Initialize();
    /// Grants the rewards of the levels reached, and shows them.
    void Open(int level);
    void Show();
    void OnBackgroundButtonClicked();
    /// Closes, unless the popup opened under a tap that the player aimed at what lay there before.
    void OnCollectButtonClicked();
    /// Both levels are included.
    void DisplayCurrencyRewards(int first, int last);
    void DisplayWorkerRewards(int first, int last);
    void DisplayBuildableRewards(int first, int last);
    template <class Kind>
    Ref<Kind> CreateSingleReward();

    Ref<LevelUpPopupConfiguration> _config;
    Ref<LevelUpPopupReference> _runtimeReference;
    Ref<LevelUpPopupAnimation> _animation;
    Ref<Text> _subTitle, _levelDisplay;
    Ref<RewardUI> _rewardUITemplate;
    Ref<SceneObject> _rewardContainer;
    /// Holds the cards, dragged sideways when they are more than it shows at once.
    Ref<ScrollRect> _rewardView;
    Ref<SoundEmitter> _audioEvent;
    Ref<ScreenElement> _element;

    /// The last level that was shown.
    int _level = 0;
    double _lastTimeOpened = 0;
    OpeningTapGuard _collectGuard;
    Subscription _showing;
};

}  // namespace paxhaven
