#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Button;
class Image;
class Sprite;
class Text;

/// A toast that fades in, holds, and rises as it fades out. Its object has a Canvas and a CanvasGroup.
/// Toasts of every kind hang from the same place, so only the latest shows: one that starts calls this with the way to
/// put it away at once, and the one that was showing is put away.
void ClaimToastPlace(Action putAway);

class FadingToast : public UiBehaviour {
    REFLECTED(FadingToast, UiBehaviour);

public:
    /// Starts over from its present opacity. `onEnd` runs only if it is left to finish. During a replay of the time
    /// away it shows nothing, and ends at once.
    void Play(bool withButton, float rise, Action onEnd = {});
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
    void Open();

private:
    void OnCreate() override { Hide(); }
    void SetButton(Action buttonAction);

    Ref<Image> _feedbackIcon;
    Ref<Text> _feedbackText;
    Ref<Button> _button;
    Subscription _clickDisposable;
};

}  // namespace paxhaven
