/*
 * Sums up a replay for the player once it ends. ReconnectionPopupManager hears the end, drops a
 * result not worth showing and otherwise registers an opener that holds the result until its turn.
 * The opener hands it to ReconnectionPopup through SetResult before opening it, and OpenActions
 * then takes it, fills in the texts and starts the opening animation. CloseAnimation winds the
 * gauge up to full, fades everything and closes the popup itself as its last step.
 */
#include "airlines/contracts/player_contract_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/animation/gradient.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/tween.h"
#include "engine/animation/ui_tweens.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/time/times.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_info.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/post_load/relayn_state_factory.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {
namespace {

/// In real seconds.
std::int64_t Limit() {
    return GameEngine::SimulationEngineConfig().SimulationDurationLimit();
}

std::string Duration(std::int64_t seconds) {
    return Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

// A zero count reads as a dash. The two flight counts of the popup do not go through here, so they
// show their zero as a number.
std::string GetFormattedNumber(std::int64_t number) {
    return number == 0 ? "-" : Numbers::FormatNumberWithSeparator(number);
}

LocalizedString Key(const std::string& name) {
    return LocalizedString::FromKey("Menus/ReconnectionPopup/" + name);
}

}  // namespace

/// Durations are in seconds.
struct ReconnectionPopupAnimationInfo {
    REFLECTED(ReconnectionPopupAnimationInfo);

    // The opening duration serves both the backdrop's colour and the panel's slide; the closing
    // one serves both the summary's fade and the backdrop's.
    float OpenFadeDuration = 0, CloseFadeDuration = 0, GaugeFillDuration = 0, PunchScaleDuration = 0,
          DelayAfterPunchScale = 0;
    // The backdrop goes from the Hide colour to the Show colour on opening, and back to Hide on
    // closing.
    Color FadeBackgroundColorShow, FadeBackgroundColorHide;
};
REFLECT(ReconnectionPopupAnimationInfo, OpenFadeDuration, CloseFadeDuration, GaugeFillDuration, PunchScaleDuration,
        DelayAfterPunchScale, FadeBackgroundColorShow, FadeBackgroundColorHide);

/// Slides the summary in. Its gauge shows how long the airport could have gone on alone, and is wound up on closing.
class ReconnectionPopupAnimation final : public Behaviour {
    REFLECTED(ReconnectionPopupAnimation, Behaviour);

public:
    void OpenAnimation(std::int64_t remainingTimeIrl) {
        // The screen's height, in the canvas's units, whatever its shape: the panel comes from above it.
        const Canvas* canvas = Canvas::Of(GetSceneObject());
        // Without a canvas, or with a scale of zero, the divisor falls back to 1. A screen 2400
        // pixels high at a scale of 2 gives 1200 units.
        const float aboveTheScreen =
            static_cast<float>(Screen::Height()) / (canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1);
        // A closing sequence still running from an earlier showing would go on moving the gauge
        // and end by closing the popup just opened.
        Tween::KillAll(this);
        // With 1800 seconds left of a limit of 7200, the share is 0.25. The limit must not be
        // zero.
        _remaining = static_cast<float>(remainingTimeIrl) / static_cast<float>(Limit());
        ShowProgress(_remaining);
        // CloseAnimation leaves the group faded, inert and open to touches from below, so each of
        // these has to be set back before the popup shows again.
        SetClosing(false);
        GetComponent<CanvasGroup>()->SetAlpha(1);
        GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
        // The tweens below are given only where they end, so the starting colour and position are
        // set first.
        _fadeBackgroundImage->SetColor(_info.FadeBackgroundColorHide);
        _panelRectTransform->SetAnchoredPosition({0, aboveTheScreen});
        TweenColor(_fadeBackgroundImage, _info.FadeBackgroundColorShow, _info.OpenFadeDuration);
        TweenAnchoredPosition(_panelRectTransform, {0, 0}, _info.OpenFadeDuration);
    }

    // Input stops at once, but the popup stays in its stack until the last callback of the
    // sequence closes it.
    void CloseAnimation() {
        SetClosing(true);
        // The summary fades through the pause after the punch, and its backdrop clears once that pause is over. It
        // lets every touch through from the moment it begins to fade: faded, it would stand unseen over the screen
        // until it closes.
        const float fadeStart = _info.GaugeFillDuration + _info.PunchScaleDuration;
        // Append and AppendInterval queue one step after another, while Insert places a step at a
        // given time alongside them. With a fill of 1 s, a punch of 0.3, a delay of 0.5 and a
        // closing fade of 0.4, the summary fades from 1.3 to 1.7, the backdrop from 1.8 to 2.2,
        // and the popup closes at 2.2.
        Sequence::Create(this)
            .Append(Tween::Value(this, _remaining, 1, _info.GaugeFillDuration,
                                 [this](float share) { ShowProgress(share); }))
            .Append(PunchScale(_progressText, Vector3(0.15F), _info.PunchScaleDuration, 0, 0))
            .AppendInterval(_info.DelayAfterPunchScale)
            .Append(TweenColor(_fadeBackgroundImage, _info.FadeBackgroundColorHide, _info.CloseFadeDuration))
            .InsertCallback(fadeStart, [this] { GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); })
            .Insert(fadeStart, TweenAlpha(GetComponent<CanvasGroup>(), 0, _info.CloseFadeDuration))
            .AppendCallback([this] { GetComponent<UIPopup>()->Close(); });
    }

private:
    // The clock and the percentage share one place, so exactly one of them is active. Turning
    // interaction off stops the buttons, while touches stay blocked from what lies below until
    // CloseAnimation lifts that separately.
    void SetClosing(bool closing) const {
        GetComponent<CanvasGroup>()->SetInteractable(!closing);
        _clock->SetActive(!closing);
        _progressText->GetSceneObject().SetActive(closing);
    }

    // One share drives the fill, the colour and the text, so they agree at each step of the
    // closing tween. The text is kept up to date even while hidden, and is right when SetClosing
    // reveals it.
    void ShowProgress(float share) const {
        _gauge->SetFillAmount(share);
        _gauge->SetColor(_gaugeGradient.Evaluate(share));
        _progressText->SetText(Numbers::ToPercentageDisplay(share));
    }

    Ref<RectTransform> _panelRectTransform;
    Ref<Image> _gauge, _fadeBackgroundImage;
    ReconnectionPopupAnimationInfo _info;
    Gradient _gaugeGradient;
    /// What stands inside the gauge until the percentage takes its place.
    Ref<SceneObject> _clock;
    Ref<Text> _progressText;
    // Kept from the opening so that the closing tween starts where the gauge stands, with no jump.
    float _remaining = 0;
};
REFLECT(ReconnectionPopupAnimation, _panelRectTransform, _gauge, _fadeBackgroundImage, _info, _gaugeGradient, _clock,
        _progressText, METHOD(CloseAnimation));

/// What happened while the player was away.
class ReconnectionPopup final : public UIPopup {
    REFLECTED(ReconnectionPopup, UIPopup);

public:
    /// The share of the longest absence from which one is worth a summary.
    float ShowCutoffFactor() const { return _showCutoffFactor; }
    // Has to be called before each opening, since OpenActions takes the result away with it.
    void SetResult(Ptr<SimulationResult> result) { _result = std::move(result); }

    void SwitchInformationPopup() {
        constexpr double kSecondsShown = 4;
        const bool shown = !_informationPopup->ActiveSelf();
        _informationPopup->SetActive(shown);
        // Closing by hand also cancels the timer. Otherwise, opened at 0 s, closed at 1 and opened
        // again at 2, the panel would be hidden at 4 by the first timer, after two seconds instead
        // of four.
        if (!shown) return _infoCloseRoutine.Dispose();
        _infoCloseRoutine = DelaySeconds(kSecondsShown).Subscribe([this] { _informationPopup->SetActive(false); });
    }

private:
    void OpenActions() override {
        // Takes the result out of the field, so one result serves one opening. Opened without a
        // new one, the popup leaves its texts as they were and starts no animation.
        const Ptr<SimulationResult> result = std::exchange(_result, nullptr);
        if (!result) return;
        _animation->OpenAnimation(result->RemainingTimeIRL);
        ShowTimeLeft(result->RemainingTimeIRL);
        _commercialFlights->SetText(Numbers::FormatNumberWithSeparator(result->CommercialFlightsLandingCount));
        _generalAviationFlights->SetText(Numbers::FormatNumberWithSeparator(result->GAFlightFlightsLandingCount));
        // The active contracts, like the level further down, are read from their managers as the
        // popup opens; they are not part of the result.
        _contractsInProgress->SetText(
            GetFormattedNumber(PlayerContractManager::Instance().SignedActiveContractsAmount()));
        _contractsSucceded->SetText(GetFormattedNumber(result->ContractsSucceeded));
        _contractsBroken->SetText(GetFormattedNumber(result->ContractsBroken));
        _income->SetText(GetFormattedNumber(result->Income));
        _loss->SetText(GetFormattedNumber(result->Loss));
        ShowGlobalReturn(result->Income, result->Loss);
        _level->SetText(Key("Level").Replace(
            "#LEVEL", Numbers::FormatNumberWithSeparator(PlayerLevelManager::Instance()->CurrentLevel())));
        // The limit is in real seconds, and the default speed turns it into game time: 3600 s at a
        // speed of 24 gives 86400, a full day. The line after shows the real duration.
        _totalTime->SetText(Key("TotalTime").Replace("#TIME", Duration(Limit() * GameEngine::DefaultSpeed())));
        _totalSimulationTime->SetText(Duration(Limit()));
        _simulationStoppedEarly->SetActive(result->SimulationStoppedEarly);
        LightSimulation::ClearSimulationResult();
    }

    void ShowTimeLeft(std::int64_t seconds) const {
        // Exactly zero shows the notice that the simulation stopped, and more than zero shows the
        // time left with its label. Both texts are filled in either way.
        _stoppedSimulationText->GetSceneObject().SetActive(seconds == 0);
        _timeLeft->GetSceneObject().SetActive(seconds > 0);
        _timeLeftLabel->SetActive(seconds > 0);
        _timeLeft->SetText(Duration(seconds));
        // The week and the weekday of the notice come from the game's current date, not from the
        // result.
        const DateTime date = GameDate::Current().Date().Value();
        _stoppedSimulationText->SetText(
            Key("SimulationStopped")
                .Replace("#WEEK", std::to_string(Culture::Current().WeekOfYear(date)))
                .Replace("#DAY", Translations::Translate("WeekDays/" + ToString(date.GetDayOfWeek()))));
    }

    // The return is the profit over the loss, both taken as positive amounts: an income of 150
    // against a loss of 100 gives 0.5, and 50 against 100 gives -0.5. With no loss to divide by,
    // any income counts as 1, a full hundred percent, and no income as 0.
    void ShowGlobalReturn(std::int64_t income, std::int64_t loss) const {
        const float share = loss != 0    ? static_cast<float>(income - loss) / static_cast<float>(loss)
                            : income > 0 ? 1.0F
                                         : 0.0F;
        // The subtraction above is made on integers, so equal sums give an exact zero, and the
        // comparisons with zero can be exact too. Breaking even therefore shows a dash, as an
        // empty replay does.
        _globalReturn->SetText(share == 0 ? "-" : Numbers::ToPercentageDisplay(share));
        _globalReturn->SetColor(share == 0  ? Color::White()
                                : share > 0 ? Colors::PositiveValue
                                            : Colors::NegativeValue);
        // With no return to show, the dark capsule around a lone dash read as a button to take something away: it
        // greys, as the lines above it do with nothing to count.
        _globalReturnPill->SetColor(Theme::GetColor(share == 0 ? "disabled" : "ink"));
    }

    Ref<ReconnectionPopupAnimation> _animation;
    // At 0 any absence gets a summary; the nearer to 1, the longer it has to be.
    float _showCutoffFactor = 0;
    Ref<Text> _stoppedSimulationText, _totalSimulationTime, _timeLeft, _commercialFlights, _generalAviationFlights;
    Ref<Text> _contractsInProgress, _contractsSucceded, _contractsBroken, _income, _loss, _globalReturn, _level,
        _totalTime;
    Ref<SceneObject> _timeLeftLabel, _informationPopup, _simulationStoppedEarly;
    /// The capsule that holds the return.
    Ref<Image> _globalReturnPill;
    // Held only between SetResult and the opening that uses it.
    Ptr<SimulationResult> _result;
    Subscription _infoCloseRoutine;
};
REFLECT(ReconnectionPopup, _animation, _showCutoffFactor, _stoppedSimulationText, _totalSimulationTime, _timeLeft,
        _commercialFlights, _generalAviationFlights, _contractsInProgress, _contractsSucceded, _contractsBroken,
        _income, _loss, _globalReturn, _level, _totalTime, _timeLeftLabel, _informationPopup, _simulationStoppedEarly,
        _globalReturnPill, METHOD(SwitchInformationPopup));

/// Queues the summary after each replay that is worth one.
class ReconnectionPopupManager final : public Behaviour {
    REFLECTED(ReconnectionPopupManager, Behaviour);

    void OnCreate() override {
        LightSimulation::ObserveEnd().Subscribe([this] { OnSimulationEnded(); }).AddTo(this);
    }

    // A replay that stopped early is always reported, even during a time skip. Otherwise a skip
    // gets no summary, and an absence must have used up enough of the limit: with a factor of 0.1
    // and a limit of 7200, at most 6480 seconds may remain.
    bool ShouldOpenReconnectionPopup(const SimulationResult& result) const {
        if (result.SimulationStoppedEarly) return true;
        return !GameEngine::TimeManager().SkippingTime.Value() &&
               static_cast<float>(result.RemainingTimeIRL) <=
                   (1 - _reconnectionPopup->ShowCutoffFactor()) * static_cast<float>(Limit());
    }

    void OnSimulationEnded() const {
        // The result has to be in place when the end is announced, as it is dereferenced here. One
        // that will not be shown is cleared at once, since no popup will do it.
        if (!ShouldOpenReconnectionPopup(*LightSimulation::Result())) return LightSimulation::ClearSimulationResult();
        // The entry keeps its result, as another replay may come before its turn.
        const auto open = [popup = _reconnectionPopup, result = LightSimulation::Result()]() -> Observable<bool> {
            // The entry may wait long enough for the popup to be gone; false then reports that
            // nothing is showing.
            if (!popup) return Observable<bool>::Return(false);
            // The result goes in before the popup opens, because OpenActions leaves early without
            // one.
            popup->SetResult(result);
            UIPopup::Container()->OpenUiPopup(popup);
            return popup->IsInStack();
        };
        using namespace RelaynStateFactory;
        RelaynScheduler::Instance().Register(
            {open, RelaynPriority::ReconnectionPopup,
             AfterTheNews(ReadyWhenHomepageOnTop(ExpiredFromTimeSpan(RelaynExpirationTimeSpan::ReconnectionPopup))),
             "ReconnectionPopupManager.OpenReconnectionPopupObservable"});
    }

    Ref<ReconnectionPopup> _reconnectionPopup;
};
REFLECT(ReconnectionPopupManager, _reconnectionPopup);

}  // namespace paxhaven
