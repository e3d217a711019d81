#include "app/startup/scene_utils.h"
#include "engine/animation/transform_tweens.h"
#include "engine/art/sprite.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/variables/value_assets.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/tab_group.h"

namespace paxhaven {

/// The scene that holds the profile and the settings, in front of the airport.
namespace PlayerProfileScene {
namespace {

Observable<Unit> LoadScene() {
    return VelkorSceneUtils::LoadSceneAsync(SceneNames::PlayerProfileAndSettings, LoadSceneMode::Additive, {}, [] {
        VelkorSceneUtils::SetMainSceneEnable(false);
        VelkorAnalytics::LogEvent(PlayerProfileOpenedEvent());
    });
}

Observable<Unit> UnloadScene() {
    return VelkorSceneUtils::UnloadSceneAsync(SceneNames::PlayerProfileAndSettings,
                                              [] { VelkorSceneUtils::SetMainSceneEnable(true); });
}

}  // namespace
}  // namespace PlayerProfileScene

ENUM(PlayerProfileTab, Profile, Settings);

/// The tab that the next opening shows.
using PlayerProfileTabDataHolder = DataHolder<PlayerProfileTab>;
REGISTER_TYPE("PlayerProfileTabDataHolder", PlayerProfileTabDataHolder);

class OpenPlayerProfileRedirectionAction final : public RedirectionAction {
    REFLECTED(OpenPlayerProfileRedirectionAction, RedirectionAction);

    void Execute() override {
        if (VelkorSceneUtils::IsSceneLoaded(SceneNames::PlayerProfileAndSettings)) return;
        if (_quitCurrentScreen) UIManager::Instance()->QuitScreenToHomepage();
        _tabToOpenDataHolder->Value = _tab;
        PlayerProfileScene::LoadScene().Subscribe().AddTo(UIManager::Instance());
    }

    Ref<PlayerProfileTabDataHolder> _tabToOpenDataHolder;
    PlayerProfileTab _tab = PlayerProfileTab::Profile;
    bool _quitCurrentScreen = true;
};
REFLECT(OpenPlayerProfileRedirectionAction, _tabToOpenDataHolder, _tab, _quitCurrentScreen);

/// Unloads the scene once both tabs have left the screen stack.
class PlayerProfileAndSettingsController final : public Behaviour {
    REFLECTED(PlayerProfileAndSettingsController, Behaviour);

    void OnEnable() override {
        CombineLatest(_screenElementProfile->IsInStack(), _screenElementSettings->IsInStack())
            .Select([](bool profile, bool settings) { return !profile && !settings; })
            .SkipWhile([](bool closed) { return closed; })
            .ThrottleFrame(1)
            .WhereTrueOnce()
            .SelectMany([] { return PlayerProfileScene::UnloadScene(); })
            .Subscribe()
            .AddToOnDisable(this);
    }

    Ref<ScreenElement> _screenElementProfile, _screenElementSettings;
};
REFLECT(PlayerProfileAndSettingsController, _screenElementProfile, _screenElementSettings);

/// Keeps the screen stack and the header's icon in step with the tab.
class PlayerProfileAndSettingsTabGroup final : public TabGroup {
    REFLECTED(PlayerProfileAndSettingsTabGroup, TabGroup);

    void OnStart() override {
        TabGroup::OnStart();
        for (const PlayerProfileTab tab : EnumValues<PlayerProfileTab>()) {
            SetTabCallback(static_cast<int>(tab), [this, tab](bool selected) {
                if (selected && tab != _tab) Show(tab, true);
            });
        }
        const PlayerProfileTab first = std::exchange(_tabToOpenDataHolder->Value, PlayerProfileTab::Profile);
        Select(static_cast<int>(first), false);
        // The profile comes in with the window; another tab asked for comes in as if chosen.
        Show(first, first != PlayerProfileTab::Profile);
    }

    void Show(PlayerProfileTab tab, bool animate) {
        _tab = tab;
        const bool isProfile = tab == PlayerProfileTab::Profile;
        (isProfile ? _screenElementProfile : _screenElementSettings)->ReplaceInFlow(ScreenLayer::Scene);
        _headerIcon->SetSprite(isProfile ? _spriteProfile : _spriteSettings);
        // The page left stops where the group hid it, so that it cannot come back into sight under the new one.
        if (const Ref<TweenAnimationHolder>& left = isProfile ? _settingsAnimator : _profileAnimator) left->Stop(false);
        const Ref<TweenAnimationHolder>& shown = isProfile ? _profileAnimator : _settingsAnimator;
        if (animate && shown) shown->Play();
    }

    Ref<ScreenElement> _screenElementProfile, _screenElementSettings;
    Ref<Image> _headerIcon;
    Ref<Sprite> _spriteProfile, _spriteSettings;
    /// The entrances of the two pages, played when the player goes to one.
    Ref<TweenAnimationHolder> _profileAnimator, _settingsAnimator;
    Ref<PlayerProfileTabDataHolder> _tabToOpenDataHolder;
    PlayerProfileTab _tab = PlayerProfileTab::Profile;
};
REFLECT(PlayerProfileAndSettingsTabGroup, _screenElementProfile, _screenElementSettings, _headerIcon, _spriteProfile,
        _spriteSettings, OPTIONAL(_profileAnimator), OPTIONAL(_settingsAnimator), _tabToOpenDataHolder);

}  // namespace paxhaven
