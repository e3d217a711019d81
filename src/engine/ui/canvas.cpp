/*
 * Registers the created canvases, fits root overlay canvases to the screen, and finds the canvas
 * of an object and the graphics under a point. In the layout phase ForceUpdate first fits the
 * roots and then rebuilds the pending layout, so that the rebuild works with the new sizes. The
 * lifecycle callbacks keep three things in step: the list of canvases, the pointer in the
 * rectangle's Parts, and two counters. One counter marks the remembered root answers as stale, the
 * other tells the rest of the interface that something changed.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/active_self.h"
#include "engine/ui/drawing/shown_graphics.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/interface_changes.h"
#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {
namespace {

Static<std::vector<Canvas*>> canvases;
/// Counts the canvases that have come, gone or moved: only these make a canvas a root or no longer one.
std::uint64_t canvasChanges = 1;
const FrameHook layoutHook(FramePhase::Layout, &Canvas::ForceUpdate);
std::uint64_t interfaceChanges = 1;

void CountArrangement(const SceneObject& object) {
    if (dynamic_cast<const RectTransform*>(&object.GetTransform())) ++interfaceChanges;
}

// The comma expression registers the listener during static initialisation; the bool exists only
// to make that happen.
const bool arrangementHeard = (SetArrangementListener(&CountArrangement), true);

// The clip is tested in screen space, the rectangles in the local space of their owners. A point
// that cannot be brought into that space is a miss.
bool IsHit(const ShownGraphic& shown, Vector2 screenPoint) {
    if (!shown.takesPointer || !shown.graphic->RaycastTarget() || !shown.clip.Contains(screenPoint)) return false;
    const auto contains = [&](const UiBehaviour& owner, const Rect& rect) {
        const std::optional<Vector2> point = owner.GetRectTransform().ScreenToLocal(screenPoint);
        return point && rect.Contains(*point);
    };
    return contains(*shown.graphic, shown.graphic->RaycastRect()) &&
           (!shown.mask || contains(*shown.mask, shown.mask->ClipRect()));
}

}  // namespace

std::uint64_t InterfaceChanges() {
    return interfaceChanges;
}

void NoteInterfaceChange() {
    ++interfaceChanges;
}

REFLECT(Canvas, _renderMode, _sortingOrder, _overrideSorting, _raycasts, _alwaysOnTop);
REFLECT(CanvasScaler, _referenceResolution, _matchWidthOrHeight);
REFLECT(SafeAreaFitter);
REFLECT(WorldCover);

Canvas* Canvas::Of(SceneNode node) {
    for (const SceneObject* object = node.Get(); object; object = object->Parent()) {
        // Straight from the object: each canvas asks this in every frame, from deep in the hierarchy.
        const auto* rect = object->IsAlive() ? dynamic_cast<const RectTransform*>(&object->GetTransform()) : nullptr;
        if (!rect) continue;
        // The shortcut in Parts is filled by OnCreate, so a rectangle that is not yet created
        // needs the component lookup.
        if (Canvas* canvas = rect->IsCreated() ? rect->Parts().canvas : object->GetComponent<Canvas>().Get())
            return canvas;
    }
    return nullptr;
}

bool Canvas::Shows(SceneNode node) {
    const Canvas* canvas = Of(node);
    if (!canvas || !node.Get()->ActiveInHierarchy()) return false;
    while (canvas && canvas->Enabled()) canvas = Of(canvas->GetSceneObject().Parent());
    // Null means that the climb passed the topmost canvas; a disabled canvas stops it early and
    // leaves the pointer set.
    return !canvas;
}

const std::vector<Canvas*>& Canvas::All() {
    return *canvases;
}

std::vector<Ref<Graphic>> Canvas::Raycast(Vector2 screenPoint) {
    std::vector<Ref<Graphic>> hits;
    ShownGraphics graphics;
    const auto addHits = [&] {
        // Each list is read backwards and its hits appended, so the order of the three passes is
        // also the order from front to back.
        for (const ShownGraphic& shown : std::views::reverse(graphics.List()))
            if (IsHit(shown, screenPoint)) hits.emplace_back(shown.graphic);
    };
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        graphics.GatherWorld(camera->GetView().ViewProjection(), camera->CullingMask(), true);
        addHits();
    }
    graphics.GatherOverlay();
    addHits();
    if (camera) {
        graphics.GatherWorld(camera->GetView().ViewProjection(), camera->CullingMask());
        addHits();
    }
    return hits;
}

void Canvas::ForceUpdate() {
    for (std::size_t i = 0; i < canvases->size(); ++i) {
        Canvas& canvas = *(*canvases)[i];
        // Only a root overlay covers the screen.
        const bool overlay = canvas._renderMode == RenderMode::Overlay;
        // The counter starts at 1 and the stamp at 0, so the first pass always looks for a parent
        // canvas. Later passes reuse `_wasRoot` until the counter moves. A world canvas keeps its
        // old stamp, and is checked once it becomes an overlay.
        if (overlay && std::exchange(canvas._rootCheckedAt, canvasChanges) != canvasChanges)
            canvas._wasRoot = !Of(canvas.GetSceneObject().Parent());
        canvas.FitToScreen(overlay && canvas._wasRoot);
    }
    UiLayout::RebuildPending();
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Of(GetSceneObject().Parent());
    return outer ? outer->Root() : *this;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // The screen size is divided by this factor, so zero and negative values are ignored. On a
    // canvas that covers the screen, an enabled CanvasScaler overwrites it at once.
    if (factor > 0) _scaleFactor = factor;
    FitToScreen();
}

void Canvas::OnCreate() {
    GetRectTransform().Parts().canvas = this;
    canvases->push_back(this);
    ++canvasChanges;
    ++interfaceChanges;
    FitToScreen();
}

void Canvas::OnEnable() {
    ++interfaceChanges;
    UiLayout::OnCanvasesChanged();
}

void Canvas::OnDisable() {
    ++interfaceChanges;
}

void Canvas::OnDestroy() {
    GetRectTransform().Parts().canvas = nullptr;
    std::erase(*canvases, this);
    ++canvasChanges;
    ++interfaceChanges;
    // What it hid shows, unless it goes with it.
    if (!Enabled()) UiLayout::OnCanvasesChanged();
}

void Canvas::OnParentChanged() {
    ++canvasChanges;
    ++interfaceChanges;
    FitToScreen();
    UiLayout::OnCanvasesChanged();
}

void Canvas::FitToScreen() {
    // A root is one with no canvas above it, which spares the walk to the top of a nested one.
    FitToScreen(!Of(GetSceneObject().Parent()));
}

void Canvas::FitToScreen(bool isRoot) {
    const bool covers = _renderMode == RenderMode::Overlay && isRoot;
    const bool covered = std::exchange(_coversScreen, covers);
    // A canvas that neither covers nor covered the screen keeps its own placement. One that has
    // just stopped covering is reset a single time, below.
    if (!covers && !covered) return;
    RectTransform& rect = GetRectTransform();
    if (!covers) {
        rect.SetLocalScale(Vector3(1));
        rect.SetOffsets(Vector2(0), Vector2(0));
        return;
    }

    const Vector2 screen(Screen::Size());
    if (const auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        _scaleFactor = scaler->ScaleFor(screen);
    // Placing the pivot at its own share of the screen puts the lower left corner at the origin:
    // on 1920 by 1080, a pivot of (0.5, 0.5) goes to (960, 540).
    const Vector3 position(screen * rect.Pivot(), 0);
    if (rect.LocalScale() != Vector3(_scaleFactor)) rect.SetLocalScale(Vector3(_scaleFactor));
    if (rect.Position() != position) rect.SetPosition(position);
    for (int axis : {0, 1}) rect.DriveSize(axis, screen[axis] / _scaleFactor);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // With a reference of 1920 by 1080, a screen of 3840 by 1080 gives scales of 2 and 1. Unset,
    // the smaller is taken, 1; a match of 0.5 gives 2 * sqrt(0.5), about 1.41, the geometric
    // blend.
    const Vector2 scales = screenSize / glm::max(_referenceResolution, 1.0F);
    if (!_matchWidthOrHeight) return std::min(scales.x, scales.y);
    return scales.x * std::pow(scales.y / scales.x, Clamp01(*_matchWidthOrHeight));
}

void WorldCover::OnEnable() {
    Graphics::CoverWorld(true);
}

void WorldCover::OnDisable() {
    Graphics::CoverWorld(false);
}

void SafeAreaFitter::Update() {
    const Vector2 screen(Screen::Size());
    // Anchors are fractions of the parent: on a screen 2000 high, a safe area from 100 to 1900
    // gives 0.05 and 0.95.
    GetRectTransform().SetAnchorMin(Screen::SafeArea().Min() / screen);
    GetRectTransform().SetAnchorMax(Screen::SafeArea().Max() / screen);
}

}  // namespace paxhaven
