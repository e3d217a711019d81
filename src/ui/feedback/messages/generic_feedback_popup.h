#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Button;
class Image;
class ScreenElement;
class Sprite;
class Text;

/// A toast that fades in, holds, and rises as it fades out. Its object has a Canvas and a CanvasGroup.
/// Toasts of every kind hang from the same place. One that starts calls this with its rectangle and the way to put it
/// away at once: it hangs below the toasts of other kinds that still show, so that two notices of one moment are both
/// read, and the oldest is put away when more would show. The answer is how far it hangs below its place, in its own
/// units (zero or less).
float ClaimToastPlace(const Ref<RectTransform>& toast, Action putAway);
/// Between two toasts one under the other, in their units.
constexpr float kToastGap = 12;
/// The toasts that show now, of every kind, in the order they came.
std::vector<Ref<RectTransform>> ShownToasts();
/// Puts that toast away at once, if it shows, and frees its place for the others.
void PutAwayToast(const Ref<RectTransform>& toast);
/// Whether a toast's object is drawn now: active, its canvas enabled and its group not wholly transparent.
bool IsToastShown(const SceneObject& toast);
/// How far, in their own units, the toasts may rise as they fade out. Rising, they would pass over what stands above
/// them, a row, a header or a popup's buttons, both half seen and neither read: they rise only as far as keeps them as
/// clear of it as they stand, and where they hang below a popup or a window, under its buttons, they fade where they
/// stand. The place that they hang from says so each frame, and one that has risen further comes back down to it.
void LetToastsRise(float most);
/// Where a toast that hangs `below` its place stands once it has risen by `risen` as it fades, no higher than the
/// toasts may rise.
Vector2 RisenToastPosition(float below, float risen);

class FadingToast : public UiBehaviour {
    REFLECTED(FadingToast, UiBehaviour);

public:
    /// Starts over from its present opacity. `onEnd` runs only if it is left to finish. During a replay of the time
    /// away it shows nothing, and ends at once. It holds at least `leastHold` seconds between its fades.
    void Play(bool withButton, float rise, Action onEnd = {}, float leastHold = 0);
    void Hide();

private:
    float _fadeDuration = 0.5F;
    float _intervalDurationWithoutButton = 1.5F;
    float _intervalDurationWithButton = 2.5F;
    Tween _fadeSequence;
};

/// The one toast behind UIManager::OpenGenericFeedbackPopup.
class GenericFeedbackPopup final : public FadingToast {
    REFLECTED(GenericFeedbackPopup, FadingToast);

public:
    void SetContent(const std::string& text, const Ref<Sprite>& iconSprite, Action buttonAction);
    void SetContent(const std::string& text, const std::string& iconUrl, Action buttonAction);
    /// It holds at least `leastHold` seconds between its fades. While the screen it waits for is open it waits, and
    /// shows from the start once that screen has closed.
    void Open(float leastHold = 0);
    /// Puts it away, and one that waits with it.
    void PutAway();

private:
    void OnCreate() override;
    void SetButton(Action buttonAction);
    void Show(float leastHold);

    Ref<Image> _feedbackIcon;
    Ref<Text> _feedbackText;
    Ref<Button> _button;
    Subscription _clickDisposable;
    /// The level-up: it fills the middle of the screen with its rewards and its Collect, and the bottom with the HUD's
    /// buttons below them, so a notice that came with the level stood over those buttons. A notice waits until its
    /// rewards are collected and then shows where it always does.
    Ref<ScreenElement> _waitsFor;
    /// How long the notice shown last holds, and how long the one that waits will.
    float _hold = 0;
    std::optional<float> _waitingHold;
};

}  // namespace paxhaven
