#pragma once

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/subscription.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Canvas;
class CanvasGroup;
class FTUEDialogPanel;
class FunnelBlock;
class Image;
class Material;
class RectTransform;
class UIParticleSystem;
struct FTUEDialog;

ENUM(Direction, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight);

/// The dark veil with a hole over one element, and the frame that pulses around it.
class FTUEHighlight final : public Behaviour {
    REFLECTED(FTUEHighlight, Behaviour);

public:
    static constexpr float IdleFade = 0.5f;
    static constexpr float IdleScaleSpeed = 1.15f;

    void Initialize();
    void OpenHighlight(const Ref<RectTransform>& target, bool animate, bool focus);
    void CloseHighlight() { HideHighlight(); }
    void SetSortingOrder(int order);
    /// Lays the hole and the contour out again when the target has moved or the screen has changed size since.
    void FollowTarget();
    /// Draws nothing while concealed, keeping its hole.
    void Conceal(bool concealed);

    const Ref<RectTransform>& Target() const { return target; }
    /// The hole, in screen pixels from the bottom left, as the veil draws it; empty while it is closed.
    std::optional<Rect> ScreenRect() const;
    /// The lower-left corner and size of a rectangle, in screen pixels.
    static Rect RectTransformToScreenSpace(const RectTransform& rectangle);

    Vector3 ContourScaleAnimation{1, 1, 1};
    Vector3 IdleScaleFactor{1.05f, 1.05f, 1.05f};

private:
    Rect SetHighlightContourRect();
    /// Scrolls the list that holds the target until the whole target shows in it, as a row that the list's last
    /// scroll left half under the window's header.
    void RevealInItsList() const;
    void OpenFtueHighlightAreaAnimation(const Rect& rect, bool focus);
    void OpenFtueHighlightArea(const Rect& rect, bool focus);
    void HideHighlight();
    void InitializeHighlight();
    void SetMaterialProperties(const Rect& rect);
    void ResetMaterialProperties();
    void ResetHighlightContour();
    void StartIdlePulse();

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundImage;
    Ref<RectTransform> highlightContour;
    Ref<Image> highlightContourImage;
    Ref<Material> maskMaterial;
    int screenWidth = 0, screenHeight = 0;
    Color highlightContourColor, fadeColor;
    Ref<RectTransform> target;
    std::optional<Rect> _hole;
    /// Where the target was on the screen when the hole was last laid out.
    Rect _laidOutFor;
    /// How much of the target's width, at each end, something else covered then, in its own units. Kept while a
    /// finger is down: the card it drags over the target is no cover.
    std::optional<Vector2> _covered;
    /// Until when, in real seconds, the hole is laid out each frame, while what lies around the target settles.
    double _settledAt = 0;
    Tween _contourTween, _fadeTween, _pulse;
    bool _concealed = false;
    /// The frames left in which the target is brought into its list's view, while the list may still be laid out.
    int _revealFrames = 0;
};

/// Only the arrow of its direction shows.
class FTUEArrow final : public Behaviour {
    REFLECTED(FTUEArrow, Behaviour);
};

/// Eight arrows around a frame that covers its element and follows it.
class FTUEArrowFrame final : public Behaviour {
    REFLECTED(FTUEArrowFrame, Behaviour);

public:
    void Initialize();
    void SetTarget(const Ref<RectTransform>& target);
    void SetDirection(paxhaven::Direction direction);
    static void SetVisible(const Ref<FTUEArrow>& arrow, bool visible);

private:
    Ref<RectTransform> rectTransform, target;
    Ref<FTUEArrow> topArrow, leftArrow, rightArrow, bottomArrow, topLeftArrow, topRightArrow, bottomLeftArrow,
        bottomRightArrow;
    std::vector<std::pair<paxhaven::Direction, Ref<FTUEArrow>>> directionArrows;
};

/// A hidden corner of the overlay: three quick taps end the running funnel, as if it had been completed.
class FunnelKillSwitch final : public Behaviour {
    REFLECTED(FunnelKillSwitch, Behaviour);

public:
    void TripleClickAction();
};

/// The tutorial's layer above every screen: the highlights, the arrows, the radar waves, the speaker and the skip
/// button. It shows while a funnel runs, and takes every touch that no highlight lets through.
class FTUEController final : public BehaviourSingleton<FTUEController> {
    REFLECTED(FTUEController, BehaviourSingleton);

public:
    /// How long, in real seconds, a running step with no highlight and no speaker keeps the veil.
    static constexpr double UnguidedVeilSeconds = 1.0;

    void Show();
    void Hide();
    /// Shows the overlay while a funnel runs; only then does its veil take the touches.
    void Toggle(bool inProgress);
    void Clear();

    /// None when the target is not shown.
    Ref<FTUEHighlight> Highlight(const Ref<RectTransform>& target, bool animate, bool focus);
    void CloseHighlight(const Ref<FTUEHighlight>& highlight);
    void CloseAllHighlights();
    const std::vector<Ref<FTUEHighlight>>& Highlights() const { return highlights; }

    Ref<FTUEArrowFrame> ShowArrow(const Ref<RectTransform>& target, paxhaven::Direction direction);
    void CloseArrowFrame(const Ref<FTUEArrowFrame>& frame);
    void CloseAllArrowFrames();

    void StartRadarWaves(const Ref<RectTransform>& target);
    void StopRadarWaves();

    /// A control that a hint of the running step waits for, as a HUD button under a window that was open as the step
    /// began: while it is hidden under that window, the overlay steps aside, speaker and veil, and leaves the window
    /// the player's, to come back with its pointer once the control shows.
    void AwaitControl(const Ref<SceneObject>& control);
    void StopAwaiting(const Ref<SceneObject>& control);

    void StartDialog(FunnelBlock& block, const FTUEDialog& dialog);
    void CloseDialog();
    const Ref<FTUEDialogPanel>& Dialog() const { return dialog; }

    void DisplaySkipFunnelButton(bool enable);

private:
    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;
    /// Leaves a hole in the veil where the first open highlight is.
    void RefreshVeil();
    /// While the veil is up, brings each control that a lesson leaves free in front of it, unless another screen
    /// covers it; and shows the layer's own gear, and the developer's debug button, where none that opens the same
    /// screen is raised so.
    void RaiseFreeControls(bool veiled);
    /// Under the HUD's counters over the airport; over a window or a popup, above its header at its right end, as
    /// large as the room above the header allows, where it covered the header's middle; beside the header's close or
    /// back button where that lies under the right end; on the header's bar where what shows along the screen's top
    /// leaves it no room above.
    void PlaceSkipButton();
    /// Where the skip button stands over the header, in screen pixels, and at what scale, whether it shows yet or not;
    /// none without a header, or before the button has been laid out.
    struct SkipPlace {
        Rect rect;
        float scale = 1;
    };
    std::optional<SkipPlace> SkipButtonPlace(const RectTransform* header) const;
    /// On a header's bar, beside its buttons, for a chip of that size in screen pixels; none if it would cover what the
    /// bar shows.
    static std::optional<SkipPlace> SkipPlaceInBar(const RectTransform& header, const std::vector<Rect>& buttons,
                                                   Vector2 size, float unit, float gap);
    /// The skip button shows, or the running funnel is to offer it a few seconds into each step.
    bool SkipButtonDue() const;
    /// Out of the way, drawing and taking nothing, while another screen covers the highlighted control, or one that a
    /// hint waits for.
    void StepAside(bool aside);
    Ref<UIParticleSystem> RadarWaves();

    Ref<CanvasGroup> canvasGroup;
    Ref<FTUEHighlight> highlightTemplate;
    Ref<RectTransform> highlightContainer;
    Ref<FTUEDialogPanel> dialog;
    Ref<FTUEArrowFrame> arrowFrameTemplate;
    /// Loaded and made at the first radar-wave hint, then reused: a particle system takes a seed from the game's dice,
    /// which games without a tutorial must not see drawn.
    AssetReference<UIParticleSystem> radarWavesTemplate;
    Ref<UIParticleSystem> radarWaves;
    Ref<SceneObject> killSwitch;
    Ref<SceneObject> skipFunnelButton;
    /// The gear that stands in for the HUD's while a window hides it, in the corner that windows leave free.
    Ref<SceneObject> settingsButton;
    /// The same for the developer's debug button; the switch off, it removes itself.
    Ref<SceneObject> debugButton;
    /// Four panels that take every touch outside the hole of the first open highlight, or over the whole screen.
    std::vector<Ref<RectTransform>> veil;
    std::vector<Ref<FTUEHighlight>> highlights;
    std::vector<Ref<FTUEArrowFrame>> arrowFrames;
    std::vector<Ref<SceneObject>> awaitedControls;
    bool _funnelRunning = false;
    bool _shown = false, _steppedAside = false;
    /// Where the skip button stands over the airport, as laid out.
    std::optional<Vector2> _skipHome;
    /// Whether the veil was up in the last frame: one that comes while a finger or the mouse is down waits for it to
    /// lift, so that the drag or the press under way ends as the player meant it.
    bool _veiled = false;
    /// Since when, in real seconds, the running step has shown neither a highlight nor the speaker.
    std::optional<double> _unguidedSince;
};

}  // namespace paxhaven
