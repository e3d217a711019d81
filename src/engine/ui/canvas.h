#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

ENUM(RenderMode, Overlay, World);

/// Shows the graphics of its object and of all below it, later siblings in front. Disabling it hides them and takes
/// them from the pointer, while their objects stay active. A root overlay canvas covers the screen.
class Canvas final : public UiBehaviour {
    REFLECTED(Canvas, UiBehaviour);

public:
    /// The nearest canvas at or above an object, enabled or not; null when there is none.
    static Canvas* Of(SceneNode node);
    /// Whether the object is active, on a canvas, and under no disabled one.
    static bool Shows(SceneNode node);
    /// Every canvas that has been created, in that order.
    static const std::vector<Canvas*>& All();
    /// The graphics that take the pointer at a point of the screen, the frontmost first.
    static std::vector<Ref<Graphic>> Raycast(Vector2 screenPoint);
    /// Fits every root to the screen and carries out the pending layout now, instead of before the next draw.
    static void ForceUpdate();

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;
    /// These two are the root's. The scale factor is the number of pixels to a unit.
    RenderMode GetRenderMode() const { return Root()._renderMode; }
    float ScaleFactor() const { return Root()._scaleFactor; }
    void SetRenderMode(RenderMode mode);
    void SetScaleFactor(float factor);

    /// A higher order is in front. That of a nested canvas counts only while it overrides the sorting, which also
    /// frees it from the masks above it.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// When false, the pointer passes through its graphics, but not through those of the canvases inside it.
    bool Raycasts() const { return _raycasts; }
    void SetRaycasts(bool raycasts) { _raycasts = raycasts; }
    /// In the world, it shows through whatever stands in front of it, the interface too: it is drawn after the
    /// overlay, as the main camera sees it, and takes the pointer first.
    bool AlwaysOnTop() const { return _alwaysOnTop; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void FitToScreen();
    void FitToScreen(bool isRoot);

    RenderMode _renderMode = RenderMode::Overlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _raycasts = true;
    bool _alwaysOnTop = false;
    float _scaleFactor = 1;
    bool _coversScreen = false;
    /// Whether it was a root when the canvases had last come, gone or moved, which was the change counted then.
    bool _wasRoot = false;
    std::uint64_t _rootCheckedAt = 0;
};

/// Scales a root canvas so that it is at least as wide and as high as the size that its screens are laid out for.
class CanvasScaler final : public UiBehaviour {
    REFLECTED(CanvasScaler, UiBehaviour);

public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size) { _referenceResolution = size; }
    /// When it is set, the scale follows the width (0), the height (1) or a blend of the two instead.
    std::optional<float> MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(std::optional<float> match) { _matchWidthOrHeight = match; }

    float ScaleFor(Vector2 screenSize) const;

private:
    Vector2 _referenceResolution{1920, 1080};
    std::optional<float> _matchWidthOrHeight;
};

/// An opaque picture over the whole screen, as the loading screen's: while it is enabled, the frames draw no camera
/// that draws to the screen, as none of it would show.
class WorldCover final : public UiBehaviour {
    REFLECTED(WorldCover, UiBehaviour);

    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps a rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeAreaFitter final : public UiBehaviour {
    REFLECTED(SafeAreaFitter, UiBehaviour);

    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace paxhaven
