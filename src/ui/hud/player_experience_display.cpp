/*
 * Draws the player's level and progress, and animates the gains of experience. The first values
 * are set without animation once the game state has loaded, and only then are later changes
 * followed, at most once a frame. The label doubles as the record of the last level shown: while
 * it matches the current level the gauge runs straight to the new progress, and otherwise it fills
 * up first and starts again from zero.
 */
#include "app/config/server_updatable_config.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

class PlayerExperienceAnimationConfig final : public ServerUpdatableConfig {
    REFLECTED(PlayerExperienceAnimationConfig, ServerUpdatableConfig);

public:
    Vector3 levelPunchScaleVector{0};
    float levelPunchScaleDuration = 0;
    float levelExperienceGainDuration = 0;
    /// The gauge of the experience held, and the paler one ahead of it.
    Color experienceBarColor = Color::White(), experienceGainBarColor = Color::White();
};
REFLECT(PlayerExperienceAnimationConfig, levelPunchScaleVector, levelPunchScaleDuration, levelExperienceGainDuration,
        experienceBarColor, experienceGainBarColor);

/// The level, and a gauge that runs after a paler one to the progress in it.
class PlayerExperienceDisplay final : public Behaviour {
    REFLECTED(PlayerExperienceDisplay, Behaviour);

    static float Progress() { return PlayerLevelManager::Instance()->GetCurrentLevelProgressRatio(); }
    static std::string Level() { return std::to_string(PlayerLevelManager::Instance()->CurrentLevel()); }

    void OnCreate() override {
        _currentExperienceImage->SetColor(_animationConfig->experienceBarColor);
        _experienceGainImage->SetColor(_animationConfig->experienceGainBarColor);
        GameInitializationStatus::ObserveGameStateLoaded()
            .Subscribe([this] {
                _currentLevelDisplay->SetText(Level());
                _currentExperienceImage->SetFillAmount(Progress());
                PlayerLevelManager::Instance()
                    ->ObserverXp()
                    .ThrottleToEndOfFrame()
                    .Subscribe([this] { RefreshDisplay(); })
                    .AddTo(this);
            })
            .AddTo(this);
    }

    void RefreshDisplay() {
        const float duration = _animationConfig->levelExperienceGainDuration;
        // Both paths last as long in all. Going from 0.8 of level 4 to 0.1 of level 5 with a
        // duration of 1, the gauge runs from 0.8 to 1 in 0.5, then from 0 to 0.1 in another 0.5.
        if (_currentLevelDisplay->GetText() == Level()) {
            FillTo(Progress(), duration);
        } else {
            FillTo(1, duration / 2).SetEase(Ease::InQuart).OnComplete([this] { ShowNewLevel(); });
        }
    }

    // Level and progress are read again here, not carried over from RefreshDisplay, so several
    // levels gained at once show as one step to the latest.
    void ShowNewLevel() {
        _currentExperienceImage->SetFillAmount(0);
        _currentLevelDisplay->SetText(Level());
        KillTransformTweens(_currentLevelDisplay, true);
        PunchScale(_currentLevelDisplay, _animationConfig->levelPunchScaleVector,
                   _animationConfig->levelPunchScaleDuration);
        FillTo(Progress(), _animationConfig->levelExperienceGainDuration / 2);
    }

    // The paler gauge jumps to the target and the main one follows. Earlier tweens on the main
    // gauge are killed first, so that one aimed at old progress does not fight the new. Callers
    // may change the returned tween's ease or add a step at its end.
    Tween FillTo(float amount, float duration) {
        Tween::KillAll(_currentExperienceImage);
        _experienceGainImage->SetFillAmount(amount);
        return TweenFillAmount(_currentExperienceImage, amount, duration).SetEase(Ease::InOutQuart).SetLink(this);
    }

    Ref<Text> _currentLevelDisplay;
    Ref<Image> _currentExperienceImage, _experienceGainImage;
    Ref<PlayerExperienceAnimationConfig> _animationConfig;
};
REFLECT(PlayerExperienceDisplay, _currentLevelDisplay, _currentExperienceImage, _experienceGainImage, _animationConfig);

}  // namespace paxhaven
