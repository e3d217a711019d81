/*
 * Binds the loading widgets to shared observable state: the start-up steps, the download figures
 * and the in-game loading flag. Components subscribe when they are created or started and redraw
 * from the values pushed to them. The two download widgets build on a base that switches their
 * object on and off, so their own creation step has to run the base's as well. The overlay
 * animator differs in that it reads the text and the opacity once, when the flag arrives, and does
 * not follow them afterwards.
 */
#include "app/startup/first_loading_text.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/in_game_loading.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "foundation/helpers/text/strings.h"
#include "services/remote/content_delivery_network.h"
#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

// What the player sees while the game is busy. Only prefabs use these.

/// Names the steps of the start-up that are under way. It stands still once that has failed.
class UIFirstLoadingText final : public TextDisplayWithReactiveCollection<std::string> {
    REFLECTED(UIFirstLoadingText, ReactiveComponent);

    // Replaces the base's creation step with nothing, so FirstLoadingText::Instance() is not asked
    // for until OnStart subscribes.
    void OnCreate() override {}
    // By now the texts' owner exists, whichever of the two woke first.
    void OnStart() override { Subscribe(); }
    const ReactiveCollection<std::string>& CollectionToObserve() override {
        return FirstLoadingText::Instance()->LoadingTexts();
    }
    void UpdateComponent(const ReactiveCollection<std::string>& steps) override {
        if (GameInitializationStatus::Error().Value()) return;
        // all_of is also true for an empty collection, so no steps and only blank steps both give
        // the "Preparing" text. Two steps "Map" and "Crew" give "Map & Crew" before the ellipsis
        // is added.
        const bool isSilent = std::ranges::all_of(steps, &std::string::empty);
        GetText()->SetText(StringExtensions::AddElipsis(isSilent ? Translations::Translate("Loading/Step/Preparing")
                                                                 : Join(steps, " & ")));
    }
};
REFLECT(UIFirstLoadingText);

/// Its object is active while content is being downloaded.
class CDNDownloadUIComponent : public Behaviour {
    REFLECTED(CDNDownloadUIComponent, Behaviour);

protected:
    void OnCreate() override {
        // The subscription has to keep working while the object is inactive, since the callback
        // that switches it off is also the one that switches it on again.
        ContentDeliveryNetwork::DownloadInProgress()
            .Subscribe([this](bool inProgress) { GetSceneObject().SetActive(inProgress); })
            .AddTo(this);
    }
};
REFLECT(CDNDownloadUIComponent);

class CDNDownloadProgressionText final : public CDNDownloadUIComponent {
    REFLECTED(CDNDownloadProgressionText, CDNDownloadUIComponent);

    void OnCreate() override {
        CDNDownloadUIComponent::OnCreate();
        // UpdateProgress switches the object on, so without SkipFirst the first pair delivered
        // could show the text before any download has moved.
        ContentDeliveryNetwork::DownloadedBytes()
            .SkipFirst()
            .Subscribe([this](std::int64_t done, std::int64_t total) { UpdateProgress(done, total); })
            .AddTo(this);
    }

    void UpdateProgress(std::int64_t bytesDownloaded, std::int64_t totalBytes) {
        // 1,048,576 bytes. With 5,242,880 of 10,485,760 bytes done the text reads
        // "5.00Mb/10.00Mb", and with the key "map" it reads "map : 5.00Mb/10.00Mb".
        constexpr double kMegabyte = 1 << 20;
        const std::string key = ContentDeliveryNetwork::DownloadedKey().Value();
        const std::string amounts = Format("{0:F2}Mb/{1:F2}Mb", static_cast<double>(bytesDownloaded) / kMegabyte,
                                           static_cast<double>(totalBytes) / kMegabyte);
        // A report of bytes is enough to show the text, even where the in-progress flag has left
        // the object switched off.
        GetSceneObject().SetActive(true);
        GetComponent<Text>()->SetText(key.empty() ? amounts : key + " : " + amounts);
    }
};
REFLECT(CDNDownloadProgressionText);

class CDNDownloadSlider final : public CDNDownloadUIComponent {
    REFLECTED(CDNDownloadSlider, CDNDownloadUIComponent);

    void OnCreate() override {
        CDNDownloadUIComponent::OnCreate();
        // The first value is dropped, so the bar keeps the fill set in its prefab until a later
        // one arrives.
        ContentDeliveryNetwork::DownloadProgression()
            .SkipFirst()
            .Subscribe([this](float progression) { _fill->SetFillAmount(progression); })
            .AddTo(this);
    }

    Ref<Image> _fill;
};
REFLECT(CDNDownloadSlider, _fill);

class InGameLoadingActivator final : public CanvasEnabler {
    REFLECTED(InGameLoadingActivator, ReactiveComponent);

    Observable<bool> PropertyToObserve() override { return InGameLoading::InProgress(); }
};
REFLECT(InGameLoadingActivator);

/// What the overlay is waiting for.
class LoadingText final : public Text2DDisplayWithReactiveProperty<std::string> {
    REFLECTED(LoadingText, ReactiveComponent);

    void OnCreate() override {
        // The prefab's own text is saved before the base's creation step, which may already bring
        // a first text that overwrites it. An empty text later brings this one back.
        _defaultText = GetText()->GetText();
        ReactiveComponent::OnCreate();
    }
    Observable<std::string> PropertyToObserve() override { return InGameLoading::Text(); }
    void UpdateComponent(const std::string& text) override { GetText()->SetText(text.empty() ? _defaultText : text); }

    std::string _defaultText;
};
REFLECT(LoadingText);

/// Darkens the game behind a planet in a turning circle.
class InGameLoadingAnimator final : public Behaviour {
    REFLECTED(InGameLoadingAnimator, Behaviour);

    void OnCreate() override {
        ResetAnimation();
        // Handled at the end of the frame, so Text() and Opaque() may still be set after the flag
        // within the same frame and are read with their new values.
        InGameLoading::InProgress()
            .DelayFrame(0, FramePhase::EndOfFrame)
            .Subscribe([this](bool inProgress) {
                // Runs for both values: a new start never stacks tweens on running ones, and an
                // end clears the overlay at once, with no fade.
                ResetAnimation();
                if (inProgress) PlayAnimation(!InGameLoading::Text().Value().empty(), InGameLoading::Opaque());
            })
            .AddTo(this);
    }

    // Tweens are killed before the values are set, or one still running would write over the
    // zeros. The turning circle and the pulsing text loop endlessly, so they stop only by being
    // killed. The planet is hidden by its scale, the other three by their alpha.
    void ResetAnimation() {
        for (const Ref<Graphic>& graphic :
             std::initializer_list<Ref<Graphic>>{_backgroundImage, _circleImage, _loadingText}) {
            Tween::KillAll(graphic);
            graphic->SetAlpha(0);
        }
        KillTransformTweens(_circleImage);
        KillTransformTweens(_planetImage);
        _planetImage->GetTransform().SetLocalScale(Vector3(0));
    }

    // Expects ResetAnimation to have run just before: the tweens give only their end values and
    // start from the zeros it leaves.
    void PlayAnimation(bool showText, bool opaque) {
        constexpr float kIntroSeconds = 0.25F;
        TweenAlpha(_backgroundImage, opaque ? 1 : 0.6F, kIntroSeconds);
        TweenScale(_planetImage, 1, kIntroSeconds).SetEase(Ease::OutBack);
        TweenAlpha(_circleImage, 1, kIntroSeconds);
        // One full turn in 5 seconds, 72 degrees a second. Linear easing keeps the speed even
        // where one loop meets the next.
        TweenLocalRotate(_circleImage, {0, 0, -360}, 5, RotateMode::Add)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless);
        if (!showText) return;
        // The text first fades in to half, and only then pulses between 0.5 and 1, taking 1.5
        // seconds each way. Started together, the two tweens would both drive the same alpha.
        TweenAlpha(_loadingText, 0.5F, kIntroSeconds).OnComplete([text = _loadingText] {
            TweenAlpha(text, 1, 1.5F).SetLoops(Tween::kEndless, LoopType::Yoyo);
        });
    }

    Ref<Image> _backgroundImage, _planetImage, _circleImage;
    Ref<Text> _loadingText;
};
REFLECT(InGameLoadingAnimator, _backgroundImage, _planetImage, _circleImage, _loadingText);

}  // namespace paxhaven
