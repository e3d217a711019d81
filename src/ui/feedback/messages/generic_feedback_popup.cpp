/*
 * Stacks toasts under one shared place and plays their fade in, hold and fade out. A toast that
 * starts claims a spot in a file-wide list kept in order of arrival, which gives its offset and
 * puts the oldest away when there are too many. Hiding a toast does not remove its entry: hidden
 * ones are dropped at the next claim or listing. GenericFeedbackPopup is filled with SetContent
 * and then opened, which either plays it or keeps its hold time until the screen it waits for has
 * closed.
 */
#include "ui/feedback/messages/generic_feedback_popup.h"

#include <algorithm>
#include <limits>
#include <utility>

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
#include "foundation/helpers/ui/user_interface_utils.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/sprite_resource.h"

namespace paxhaven {

namespace {

struct ClaimedToast {
    Ref<RectTransform> toast;
    Action putAway;
};

/// At most this many show at once, one under the other.
constexpr std::size_t kMostShown = 2;

Static<std::vector<ClaimedToast>> claimed;

// Infinite until LetToastsRise is first called, so that until then a toast rises in full.
float mostRise = std::numeric_limits<float>::infinity();

// The reference is tested first, because a toast may have been destroyed while its entry was still
// listed.
void ForgetHidden() {
    std::erase_if(*claimed, [](const ClaimedToast& entry) {
        return !entry.toast || !IsToastShown(entry.toast->GetSceneObject());
    });
}

}  // namespace

// A missing group counts as hidden, a missing canvas as enabled. An alpha of 0.01 already counts
// as shown, which FadingToast::Play relies on.
bool IsToastShown(const SceneObject& toast) {
    if (!toast.ActiveInHierarchy()) return false;
    const Ref<Canvas> canvas = toast.GetComponent<Canvas>();
    const Ref<CanvasGroup> group = toast.GetComponent<CanvasGroup>();
    return group && group->Alpha() > 0 && (!canvas || canvas->Enabled());
}

float ClaimToastPlace(const Ref<RectTransform>& toast, Action putAway) {
    ForgetHidden();
    // A toast that shows again takes a new place, below the others.
    std::erase_if(*claimed, [&](const ClaimedToast& entry) { return entry.toast == toast; });
    // The action is copied and its entry erased before the call, so a callback that comes back to
    // the list neither finds its own entry nor upsets a reference in use.
    while (claimed->size() >= kMostShown) {
        const Action oldest = claimed->front().putAway;
        claimed->erase(claimed->begin());
        if (oldest) oldest();
    }
    // Heights are in world units and the gap in the toast's own, so the gap is scaled up for the
    // sum and the sum scaled back at the end. With a scale of 2 and one toast 100 high in the
    // world: 100 + 12 * 2 = 124, and 124 / 2 gives -62. A scale of zero gives 0 instead of a
    // division by zero.
    const float unit = toast->LossyScale().y;
    float below = 0;
    for (const ClaimedToast& entry : *claimed) below += entry.toast->WorldRect().height + kToastGap * unit;
    claimed->push_back({toast, std::move(putAway)});
    return unit > 0 ? -below / unit : 0;
}

// A negative limit counts as zero, which keeps fading toasts where they stand.
void LetToastsRise(float most) {
    mostRise = std::max(most, 0.0F);
}

// With a place of -62, a rise of 40 and a limit of 25 the toast stands at -37.
Vector2 RisenToastPosition(float below, float risen) {
    return {0, below + std::min(risen, mostRise)};
}

std::vector<Ref<RectTransform>> ShownToasts() {
    ForgetHidden();
    std::vector<Ref<RectTransform>> shown;
    for (const ClaimedToast& entry : *claimed) shown.push_back(entry.toast);
    return shown;
}

// A toast that is not listed is left alone. The action is copied out first, since erasing the
// entry destroys the one it holds.
void PutAwayToast(const Ref<RectTransform>& toast) {
    const auto entry = std::ranges::find(*claimed, toast, &ClaimedToast::toast);
    if (entry == claimed->end()) return;
    const Action putAway = entry->putAway;
    claimed->erase(entry);
    if (putAway) putAway();
}

REFLECT(FadingToast, _fadeDuration, _intervalDurationWithoutButton, _intervalDurationWithButton);
REFLECT(GenericFeedbackPopup, _feedbackIcon, _feedbackText, _button, OPTIONAL(_waitsFor));

// With the default times and a button it takes 0.5 + 2.5 + 0.5 = 3.5 seconds; a leastHold of 4
// replaces the 2.5 and makes it 5. During a replay onEnd runs before this returns, so callers must
// be ready for it.
void FadingToast::Play(bool withButton, float rise, Action onEnd, float leastHold) {
    // A replay of the time away shows nothing as it goes: the summary that follows it tells what happened.
    if (LightSimulation::SimulationIsRunning().Value()) {
        Hide();
        if (onEnd) onEnd();
        return;
    }
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    _fadeSequence.Kill();
    // Seen by the others from its first frame, however transparent it starts.
    GetComponent<Canvas>()->SetEnabled(true);
    // ForgetHidden drops a toast with an alpha of 0, so another one claiming in the same frame
    // would otherwise be given this one's place. A toast caught in mid-fade keeps its opacity.
    if (group->Alpha() <= 0) group->SetAlpha(0.01F);
    const float below = ClaimToastPlace(Ref<RectTransform>(&GetRectTransform()), [self = Ref<FadingToast>(this)] {
        if (self) self->Hide();
    });
    GetRectTransform().SetAnchoredPosition({0, below});
    // An earlier run may have been cut short after its callback below had switched taps off.
    CanvasGroupExtensions::SetInteractable(*group, true);
    // As it fades it rises, unless it hangs below a popup's buttons: from then on it takes no taps, which go to what it
    // passes over. A retry of a look's Buy went to the fading notice's Get more.
    _fadeSequence = Sequence::Create(this)
                        .Append(TweenAlpha(group, 1, _fadeDuration))
                        .AppendInterval(std::max(
                            leastHold, withButton ? _intervalDurationWithButton : _intervalDurationWithoutButton))
                        .AppendCallback([group] {
                            if (group) CanvasGroupExtensions::SetInteractable(*group, false);
                        })
                        .Append(TweenAlpha(group, 0, _fadeDuration))
                        .Join(Tween::Value(this, 0, rise, _fadeDuration,
                                           [this, below](float risen) {
                                               // The limit is applied anew at each step, so a
                                               // change during the fade takes effect at once.
                                               GetRectTransform().SetAnchoredPosition(RisenToastPosition(below, risen));
                                           }))
                        .OnComplete([this, onEnd] {
                            Hide();
                            if (onEnd) onEnd();
                        });
}

// Killing the sequence drops its onEnd. Only the canvas is disabled: the object stays active and
// the alpha stays as it was, which is where the next Play starts from.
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
    // Run with no sprite first, this switches the icon off, so it has to be switched on again
    // before the remote image is asked for.
    SetContent(text, Ref<Sprite>(), buttonAction);
    _feedbackIcon->GetSceneObject().SetActive(true);
    ShowRemoteImage(_feedbackIcon, iconUrl);
}

void GenericFeedbackPopup::SetButton(Action buttonAction) {
    _button->GetSceneObject().SetActive(static_cast<bool>(buttonAction));
    // Kept in a single field because the popup is reused: added to the component instead, the
    // clicks of earlier contents would pile up and run their old actions too.
    _clickDisposable = _button->OnClick().Subscribe([this, buttonAction] {
        // Hidden before the action runs, so an action that opens this same popup again is not
        // undone.
        Hide();
        if (buttonAction) buttonAction();
    });
}

void GenericFeedbackPopup::OnCreate() {
    Hide();
    if (!_waitsFor) return;
    _waitsFor->IsInStack()
        .Subscribe([this](bool open) {
            // One that shows as the screen opens over it starts again once it has closed, read in full.
            if (open && IsToastShown(GetSceneObject())) {
                _waitingHold = _hold;
                Hide();
            }
            // The hold is taken out before Show, so one wait leads to one showing.
            if (!open && _waitingHold) Show(*std::exchange(_waitingHold, std::nullopt));
        })
        .AddTo(this);
}

void GenericFeedbackPopup::Open(float leastHold) {
    _hold = leastHold;
    if (_waitsFor && _waitsFor->IsInStack().Value()) {
        _waitingHold = leastHold;
        // SetContent has already replaced what an earlier notice said, so one still showing is
        // hidden until its turn.
        Hide();
        return;
    }
    _waitingHold.reset();
    Show(leastHold);
}

void GenericFeedbackPopup::Show(float leastHold) {
    // The text may just have changed, and the height read next sets how far the toast rises as it
    // fades.
    UiLayout::RebuildNow(GetRectTransform());
    Play(_button->GetSceneObject().ActiveSelf(), GetRectTransform().Size().y, {}, leastHold);
}

void GenericFeedbackPopup::PutAway() {
    // Hide alone would leave the wait in place, and the notice would appear when the screen
    // closes.
    _waitingHold.reset();
    Hide();
}

}  // namespace paxhaven
