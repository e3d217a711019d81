#include "ui/feedback/messages/generic_feedback_popup.h"

#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "simulation/core/light_simulation.h"
#include "ui/shell/assets/sprite_resource.h"

namespace paxhaven {

namespace {

Static<Action> showingToast;

}  // namespace

void ClaimToastPlace(Action putAway) {
    if (const Action previous = std::exchange(*showingToast, std::move(putAway))) previous();
}

REFLECT(FadingToast, _fadeDuration, _intervalDurationWithoutButton, _intervalDurationWithButton);
REFLECT(GenericFeedbackPopup, _feedbackIcon, _feedbackText, _button);

void FadingToast::Play(bool withButton, float rise, Action onEnd) {
    // A replay of the time away shows nothing as it goes: the summary that follows it tells what happened.
    if (LightSimulation::SimulationIsRunning().Value()) {
        Hide();
        if (onEnd) onEnd();
        return;
    }
    ClaimToastPlace([self = Ref<FadingToast>(this)] {
        if (self) self->Hide();
    });
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    _fadeSequence.Kill();
    GetRectTransform().SetAnchoredPosition({0, 0});
    GetComponent<Canvas>()->SetEnabled(true);
    _fadeSequence = Sequence::Create(this)
                        .Append(TweenAlpha(group, 1, _fadeDuration))
                        .AppendInterval(withButton ? _intervalDurationWithButton : _intervalDurationWithoutButton)
                        .Append(TweenAlpha(group, 0, _fadeDuration))
                        .Join(TweenAnchoredPosition(&GetRectTransform(), {0, rise}, _fadeDuration))
                        .OnComplete([this, onEnd] {
                            Hide();
                            if (onEnd) onEnd();
                        });
}

void FadingToast::Hide() {
    _fadeSequence.Kill();
    GetComponent<Canvas>()->SetEnabled(false);
}

void GenericFeedbackPopup::SetContent(const std::string& text, const Ref<Sprite>& iconSprite, Action buttonAction) {
    _feedbackText->SetText(text);
    _feedbackIcon->GetSceneObject().SetActive(static_cast<bool>(iconSprite));
    SetLocalSprite(_feedbackIcon, iconSprite);
    SetButton(buttonAction);
}

void GenericFeedbackPopup::SetContent(const std::string& text, const std::string& iconUrl, Action buttonAction) {
    SetContent(text, Ref<Sprite>(), buttonAction);
    _feedbackIcon->GetSceneObject().SetActive(true);
    ShowRemoteImage(_feedbackIcon, iconUrl);
}

void GenericFeedbackPopup::SetButton(Action buttonAction) {
    _button->GetSceneObject().SetActive(static_cast<bool>(buttonAction));
    _clickDisposable = _button->OnClick().Subscribe([this, buttonAction] {
        Hide();
        if (buttonAction) buttonAction();
    });
}

void GenericFeedbackPopup::Open() {
    UiLayout::RebuildNow(GetRectTransform());
    Play(_button->GetSceneObject().ActiveSelf(), GetRectTransform().Size().y);
}

}  // namespace paxhaven
