/*
 * Shows the single elements that float over the airport and answers, in screen pixels, which areas
 * a bubble has to keep clear of. OnGameReady creates the elements and then sets _initialized;
 * before that, showing and updating do nothing and questions about a placement come back empty.
 * Positions and building boxes go through WorldSpaceCoordinatesToScreenPosition, while
 * ScreenSpansOf projects whole meshes by itself. The questions about the HUD and windows do not
 * need _initialized: they read the rectangles as they stand, and three of them keep their answer
 * for the rest of the frame in mutable members.
 */
#include "ui/worlditems/ui_element_displayer.h"

#include <limits>

#include "airport/buildables/buildable.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/interface_changes.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/rects.h"
#include "ui/shell/window_header.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/elements/builder_elements.h"

namespace paxhaven {

REFLECT(UIElementDisplayer, _rectTransform, _canvas, _buildableInteractiveMenuTemplate,
        _playerHoldBuildableCircleFillTemplate, _equipmentExpansionInteractiveMenuTemplate, _buildableNameTemplate,
        _buildableFocusHintTemplate, OPTIONAL(_hudTopBar), OPTIONAL(_hudBottomBar), OPTIONAL(_hudDropDowns));

Vector2 UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition(Vector3 worldPoint) {
    // Fills both x and y. Callers get an ordinary point in each case, with no camera as well, so
    // they can place an element there without a check of their own.
    constexpr Vector2 kOffScreen(-10'000);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return kOffScreen;
    const Vector3 point = camera->WorldToScreenPoint(worldPoint);
    // z is the depth in front of the camera. A point behind it would still project to some x and
    // y, possibly in the middle of the screen, so the sign has to be tested.
    return point.z > 0 ? Vector2(point) : kOffScreen;
}

void UIElementDisplayer::OnEnable() {
    _canvas->SetEnabled(true);
}

void UIElementDisplayer::OnDisable() {
    if (_canvas) _canvas->SetEnabled(false);
}

void UIElementDisplayer::OnGameReady() {
    // Each element is initialized before it is hidden, and stays hidden until one of the Show
    // methods asks for it.
    const auto create = [this](const auto& elementTemplate) {
        const auto element = Instantiate(elementTemplate, _rectTransform);
        element->Initialize();
        element->SetVisible(false);
        return element;
    };
    _interactiveMenu = create(_buildableInteractiveMenuTemplate);
    _holdCircle = create(_playerHoldBuildableCircleFillTemplate);
    _expansionMenu = create(_equipmentExpansionInteractiveMenuTemplate);
    create(_buildableNameTemplate);
    _focusHint = create(_buildableFocusHintTemplate);
    // Set last, since the other methods take it as proof that _interactiveMenu, _holdCircle,
    // _expansionMenu and _focusHint can be used without a null check.
    _initialized = true;
}

void UIElementDisplayer::ShowBuildableInteractiveMenu(const Ref<Buildable>& refBuildable, bool enable, bool canRotate) {
    if (!_initialized) return;
    // Content and rotation are set before the menu is switched on, so that it never appears with
    // those of the building before. They are set when it is hidden too.
    _interactiveMenu->SetContent(refBuildable);
    _interactiveMenu->CanRotate(canRotate);
    _interactiveMenu->SetVisible(enable);
}

void UIElementDisplayer::UpdateBuildableInteractiveMenu(bool canPlace) {
    if (_initialized) _interactiveMenu->CanPlace(canPlace);
}

void UIElementDisplayer::ShowBuildableHoldCircle(bool enable) {
    if (_initialized) _holdCircle->SetVisible(enable);
}

void UIElementDisplayer::UpdateBuildableHoldCircle(Vector3 worldSpaceCoordinates, float fillPercentage) {
    if (!_initialized) return;
    _holdCircle->SetPosition(WorldSpaceCoordinatesToScreenPosition(worldSpaceCoordinates));
    _holdCircle->UpdateImageFill(fillPercentage);
}

void UIElementDisplayer::ShowEquipmentExpansionInteractiveMenu(bool enable) {
    if (!_initialized) return;
    _expansionMenu->SetVisible(enable);
    UIWorldItemConstructionTimerController::Instance()->SetAllVisible(!enable);
}

void UIElementDisplayer::UpdateEquipmentExpansionInteractiveMenu(Vector3 worldSpacePosition, bool canPlace) {
    if (!_initialized) return;
    _expansionMenu->SetPosition(WorldSpaceCoordinatesToScreenPosition(worldSpacePosition));
    _expansionMenu->CanPlace(canPlace);
}

void UIElementDisplayer::UpdateEquipmentExpansionButtonActions(const Action& confirm, const Action& cancel) {
    if (_initialized) _expansionMenu->OverrideButtonActions(confirm, cancel);
}

void UIElementDisplayer::ShowBuildableFocusHint(const Ref<Buildable>& buildable) {
    if (!_initialized || !buildable) return;
    _focusHint->SetContent(buildable);
    _focusHint->SetVisible(true);
}

void UIElementDisplayer::HideBuildableFocusHint(const Ref<Buildable>& buildable) {
    // A late call for a building that has lost the hint to another one must not hide the hint of
    // the new one, hence the comparison.
    if (_initialized && buildable && _focusHint->AssociatedBuildable() == buildable) _focusHint->SetVisible(false);
}

std::optional<Rect> UIElementDisplayer::BuildableFocusHintRect() const {
    if (!_initialized || !_focusHint->IsVisible()) return std::nullopt;
    const RectTransform* ring = RectTransform::Of(&_focusHint->GetSceneObject());
    const SceneObject* layer = _focusHint->GetSceneObject().Parent();
    const RectTransform* canvas = layer ? RectTransform::Of(layer) : nullptr;
    // The height is a divisor below, so a canvas that has no size yet gives no rectangle.
    if (!ring || !canvas || canvas->Size().y <= 0) return std::nullopt;
    // As wide as the widest of the rings, which grow from its middle.
    const float side = kFocusRingSize * canvas->WorldRect().height / canvas->Size().y;
    // The side was turned from interface units into pixels by the canvas's own scale: on a canvas
    // 1080 units high and 2160 pixels tall, 320 units become 640 pixels, 320 to each side of this
    // point.
    const Vector2 middle(ring->Position());
    return Rect::FromMinMax(middle - Vector2(side / 2), middle + Vector2(side / 2));
}

bool UIElementDisplayer::CoversPlacementControls(const Rect& screenRect, float margin) const {
    if (!_initialized) return false;
    const Vector2 kMargin(margin);
    const auto meets = [&](const CanvasUIElement& menu) {
        if (!menu.IsVisible()) return false;
        const std::optional<Rect> controls = DrawnRect(menu.GetSceneObject());
        // The margin widens only the buttons' rectangle. The building being placed is tested
        // without it, in CoversPlacedBuildable.
        return controls && Rect::FromMinMax(controls->Min() - kMargin, controls->Max() + kMargin).Overlaps(screenRect);
    };
    return meets(*_interactiveMenu) || meets(*_expansionMenu) || CoversPlacedBuildable(screenRect);
}

std::vector<RectUtils::Obstacle> UIElementDisplayer::PlacementControlsAreas(float margin) const {
    std::vector<RectUtils::Obstacle> areas;
    if (!_initialized) return areas;
    for (const CanvasUIElement* menu : {static_cast<const CanvasUIElement*>(_interactiveMenu.Get()),
                                        static_cast<const CanvasUIElement*>(_expansionMenu.Get())}) {
        // A hidden menu still has a rectangle, so it must be passed over here or it would keep
        // bubbles away from an empty place.
        if (!menu->IsVisible()) continue;
        if (const std::optional<Rect> controls = DrawnRect(menu->GetSceneObject()))
            areas.push_back({Rects::Expand(*controls, margin), false});
    }
    // With the air between two bubbles, so that one beside the building reads as no part of it.
    constexpr float kAir = 12;
    // Only the interactive menu has a placed building, so while the expansion menu shows alone,
    // its buttons are the one area returned.
    if (const Ref<Buildable> placed = PlacedBuildable()) areas.push_back({Rects::Expand(ScreenBoxOf(*placed), kAir)});
    return areas;
}

bool UIElementDisplayer::CoversPlacedBuildable(const Rect& screenRect) const {
    const Ref<Buildable> placed = PlacedBuildable();
    return placed && ScreenBoxOf(*placed).Overlaps(screenRect);
}

Ref<Buildable> UIElementDisplayer::PlacedBuildable() const {
    // The menu keeps its last building after it is hidden, so its visibility decides whether that
    // building still counts as being placed.
    if (!_initialized || !_interactiveMenu->IsVisible()) return nullptr;
    return _interactiveMenu->AssociatedBuildable();
}

Vector2 UIElementDisplayer::ScreenTopOf(const Buildable& buildable) {
    const Bounds bounds = buildable.BuildableBounds();
    return WorldSpaceCoordinatesToScreenPosition(bounds.center + Vector3(0, bounds.extents.y, 0));
}

Rect UIElementDisplayer::ScreenBoxOf(const Buildable& buildable) {
    const Bounds bounds = buildable.BuildableBounds();
    // Starts inside out, so that the first corner sets both low and high.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the side on each axis: corner 5, binary 101, is (1,
        // -1, 1), the right, lower, far end of the extents along x, y and z.
        const Vector3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vector2 point = WorldSpaceCoordinatesToScreenPosition(bounds.center + bounds.extents * side);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

// Projects the vertices of each mesh once, then cuts each triangle to the upright strip between
// the two edges. A span is a Vector2 with the low height in x and the high one in y. Spans come in
// the order of the triangles and may overlap. The result is empty without a camera, without a
// GreyScaleRenderer or when the strip has no width.
std::vector<Vector2> UIElementDisplayer::ScreenSpansOf(const Buildable& buildable, float left, float right) {
    // What lies this little above the building's ground is its paving and the markings on it.
    constexpr float kPaving = 0.3F;
    std::vector<Vector2> spans;
    const Ref<Camera> camera = Camera::Main();
    const Ref<GreyScaleRenderer> tint = buildable.GetGreyScaleRenderer();
    if (!camera || !tint || left >= right) return spans;
    // Its model's ground, which is held up with it while it is placed.
    const float ground = tint->GetTransform().Position().y + kPaving;
    const View view = camera->GetView();
    // Scales the viewport's x and y to pixels and leaves z as it is, since the depth is tested for
    // each vertex.
    const Vector3 pixels(Vector2(camera->PixelSize()), 1);
    // Both lists are kept outside the loop to reuse their memory from mesh to mesh. Resizing does
    // not clear old values, but the vertex loop writes each entry before a triangle reads it.
    std::vector<Vector2> seen;
    std::vector<bool> raised;
    for (const Ref<MeshRenderer>& renderer : tint->MeshRenderers()) {
        const Ref<Mesh>& mesh = renderer->GetMesh();
        if (!mesh || !renderer->GetSceneObject().ActiveInHierarchy()) continue;
        const MeshData& data = mesh->Data();
        const Matrix4& matrix = renderer->GetTransform().LocalToWorld();
        seen.resize(data.vertices.size());
        raised.resize(data.vertices.size());
        bool behind = false;
        for (std::size_t each = 0; each < data.vertices.size(); ++each) {
            const Vector3 world = MultiplyPoint(matrix, data.vertices[each].position);
            const Vector3 point = view.WorldToViewport(world) * pixels;
            behind = behind || point.z <= 0;
            seen[each] = Vector2(point);
            raised[each] = world.y > ground;
        }
        // A model that reaches behind the camera is not seen as a shape on the screen.
        if (behind) continue;
        // Written as first + 2 < size rather than first < size - 2, as the size is unsigned and
        // would wrap round for an empty mesh. Indices left over after the last full triangle are
        // ignored.
        for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
            const std::uint32_t corners[3] = {data.indices[first], data.indices[first + 1], data.indices[first + 2]};
            // One raised corner is enough to keep a triangle, so a wall that starts at the ground
            // still counts down to its foot.
            if (!raised[corners[0]] && !raised[corners[1]] && !raised[corners[2]]) continue;
            float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
            const auto take = [&](float y) {
                low = std::min(low, y);
                high = std::max(high, y);
            };
            for (int corner = 0; corner < 3; ++corner) {
                const Vector2 a = seen[corners[corner]], b = seen[corners[(corner + 1) % 3]];
                // Each corner is the start of one side only, so it is taken once. The edges count
                // as inside, which covers a corner that lies exactly on one, where the product
                // below is zero.
                if (a.x >= left && a.x <= right) take(a.y);
                // Where its side crosses either edge.
                for (const float edge : {left, right})
                    if ((a.x - edge) * (b.x - edge) < 0) take(a.y + (edge - a.x) / (b.x - a.x) * (b.y - a.y));
            }
            // Stays inside out when the triangle misses the strip. One that spans it with no
            // corner inside is still found by its crossings: with edges 0 and 10, a side from (-5,
            // 0) to (15, 40) crosses at heights 10 and 30.
            if (low <= high) spans.emplace_back(low, high);
        }
    }
    return spans;
}

std::optional<float> UIElementDisplayer::ScreenTopBetween(const Buildable& buildable, float left, float right) {
    std::optional<float> top;
    // value_or makes the first span its own rival, so the optional stays empty only if there are
    // no spans.
    for (const Vector2& span : ScreenSpansOf(buildable, left, right)) top = std::max(top.value_or(span.y), span.y);
    return top;
}

bool UIElementDisplayer::ShowsPlacementControls() const {
    return _initialized && (_interactiveMenu->IsVisible() || _expansionMenu->IsVisible());
}

Rect UIElementDisplayer::ScreenLeftByHud() const {
    Vector2 low(0), high(Screen::Size());
    // A bar that has slid away, or that is hidden with the rest of the HUD, takes nothing.
    const auto shown = [](const Ref<RectTransform>& bar) -> std::optional<Rect> {
        if (!bar || !Canvas::Shows(&bar->GetSceneObject())) return std::nullopt;
        const Rect area = bar->WorldRect();
        return area.width > 0 && area.height > 0 ? std::optional(area) : std::nullopt;
    };
    // Heights grow upwards, so the bottom bar's upper edge raises the floor and the top bar's
    // lower edge brings the ceiling down. On a screen 2000 high, bars at 0 to 200 and 1850 to 2000
    // leave 200 to 1850.
    if (const std::optional<Rect> bar = shown(_hudBottomBar)) low.y = std::max(low.y, bar->Max().y);
    if (const std::optional<Rect> bar = shown(_hudTopBar)) high.y = std::min(high.y, bar->y);
    // Bars that overlap leave a strip of no height instead of a rectangle turned upside down.
    if (high.y < low.y) high.y = low.y;
    return Rect::FromMinMax(low, high);
}

namespace {

/// Calls `seen` with the screen rectangle of every graphic that is drawn, and not those that are clear, empty or
/// folded away.
template <class Seen>
void ForEachDrawn(const std::vector<Ref<Graphic>>& graphics, const Seen& seen) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (!graphic || !graphic->Enabled() || graphic->GetColor().a <= 0) continue;
        if (const RectTransform* rect = RectTransform::Of(&graphic->GetSceneObject())) {
            const Rect area = rect->WorldRect();
            if (area.width > 0 && area.height > 0) seen(area);
        }
    }
}

/// The graphics of a part of the HUD and of all under it that are switched on, in the order of the hierarchy.
void GatherGraphics(const SceneObject& part, std::vector<Ref<Graphic>>& into) {
    // Ends the whole branch: nothing under a part that is switched off can be active.
    if (!part.ActiveInHierarchy()) return;
    if (Ref<Graphic> graphic = part.GetComponent<Graphic>()) into.push_back(std::move(graphic));
    for (const SceneObject* child : part.Children()) GatherGraphics(*child, into);
}

/// What of a part of the HUD is drawn, with its badge and the chip beside it, as one rectangle.
void AddDrawn(const std::vector<Ref<Graphic>>& graphics, std::optional<Rect>& into) {
    ForEachDrawn(graphics, [&](const Rect& area) {
        into = into ? Rect::FromMinMax(glm::min(into->Min(), area.Min()), glm::max(into->Max(), area.Max())) : area;
    });
}

// Gathers the graphics anew at each call, for a part that has no BarParts to keep them in.
void AddDrawn(const SceneObject& part, std::optional<Rect>& into) {
    std::vector<Ref<Graphic>> graphics;
    GatherGraphics(part, graphics);
    AddDrawn(graphics, into);
}

/// Every drawn graphic of a part of the HUD that rises above `top`, in pixels, as a badge on a button's corner.
void AddDrawnAbove(const std::vector<Ref<Graphic>>& graphics, float top, std::vector<Rect>& into) {
    ForEachDrawn(graphics, [&](const Rect& area) {
        // The whole graphic is handed on, with what of it lies below the line.
        if (area.Max().y > top) into.push_back(area);
    });
}

}  // namespace

const UIElementDisplayer::BarParts& UIElementDisplayer::PartsOf(const RectTransform& bar, BarParts& parts) {
    // The lists are walked again only when the change count differs from the one they were made
    // at. The count says nothing of which bar they belong to, so each bar needs a BarParts of its
    // own.
    if (parts.at == InterfaceChanges()) return parts;
    parts.at = InterfaceChanges();
    parts.parts.clear();
    // Only what hangs under the bar is gathered, so the bar's own background is not among the
    // parts.
    for (SceneObject* child : bar.GetSceneObject().Children()) {
        std::vector<Ref<Graphic>> graphics;
        GatherGraphics(*child, graphics);
        parts.parts.emplace_back(child, std::move(graphics));
    }
    return parts;
}

const std::vector<Rect>& UIElementDisplayer::HudButtonsBelowTopBar() const {
    const std::int64_t frame = Time::FrameCount();
    if (frame == _hudButtonsFrame) return _hudButtons;
    // Noted before the early return, so that a hidden bar's empty answer also holds for the frame.
    // The returned reference shows new contents once a later frame asks.
    _hudButtonsFrame = frame;
    _hudButtons.clear();
    if (!_hudTopBar || !Canvas::Shows(&_hudTopBar->GetSceneObject())) return _hudButtons;
    const Rect bar = _hudTopBar->WorldRect();
    for (const auto& [child, graphics] : PartsOf(*_hudTopBar, _topBarParts).parts) {
        if (!child || !Canvas::Shows(child.Get()) || IsFadedOut(*child)) continue;
        std::optional<Rect> area;
        // Joins a child's graphics into one rectangle, so a button and its badge are avoided
        // together. If that reaches below the bar's lower edge, the whole of it is listed, not
        // just the part that hangs out.
        AddDrawn(graphics, area);
        // What stays within the bar is already kept clear of with it.
        if (area && area->y < bar.y) _hudButtons.push_back(*area);
    }
    return _hudButtons;
}

const std::vector<Rect>& UIElementDisplayer::HudBadgesAboveBottomBar() const {
    const std::int64_t frame = Time::FrameCount();
    if (frame == _hudBadgesFrame) return _hudBadges;
    _hudBadgesFrame = frame;
    _hudBadges.clear();
    if (!_hudBottomBar || !Canvas::Shows(&_hudBottomBar->GetSceneObject())) return _hudBadges;
    const float top = _hudBottomBar->WorldRect().Max().y;
    // Unlike the top bar's buttons, each graphic is judged alone, so a badge that sticks out does
    // not bring its button's rectangle with it.
    for (const auto& [child, graphics] : PartsOf(*_hudBottomBar, _bottomBarParts).parts)
        if (child && Canvas::Shows(child.Get()) && !IsFadedOut(*child)) AddDrawnAbove(graphics, top, _hudBadges);
    return _hudBadges;
}

bool UIElementDisplayer::CoveredByHudDropDown(const Rect& screenRect) const {
    return std::ranges::any_of(_hudDropDowns, [&](const Ref<SceneObject>& shown) {
        // The listed object only tells whether the panel is open; the area is then measured from
        // its parent. A panel that is faded out counts as closed, though its objects are still
        // active.
        if (!shown || !shown->Parent() || !Canvas::Shows(shown.Get()) || IsFadedOut(*shown)) return false;
        std::optional<Rect> panel;
        AddDrawn(*shown->Parent(), panel);
        return panel && panel->Overlaps(screenRect);
    });
}

bool UIElementDisplayer::CoveredByWindow(const Rect& screenRect) const {
    // Below the screen's foot, a window's body goes on.
    constexpr float kFar = 1e6F;
    // Only the windows' rectangles are kept for the frame; the comparison with screenRect is made
    // at each call, as callers ask about different bubbles.
    if (const std::int64_t frame = Time::FrameCount(); frame != _underWindowFrame) {
        _underWindowFrame = frame;
        _underWindows.clear();
        const Ref<RectTransform> header = FrontmostWindowHeader();
        // A window's body hangs under its header, as wide as it.
        for (const Rect& bar : WindowHeads(header.Get()))
            if (bar.width > 0 && bar.height > 0)
                _underWindows.push_back(Rect::FromMinMax({bar.x, -kFar}, {bar.Max().x, bar.Max().y}));
    }
    // Wholly under it, it is hidden as the window is drawn over it.
    return std::ranges::any_of(_underWindows, [&](const Rect& covered) {
        // True only for a partial overlap. Under a window from x 100 to 900 with its top at 600, a
        // bubble from 200 to 300 that reaches up to 500 is wholly hidden and gives false, while
        // one from 50 to 150 peeks out and gives true. The lower side needs no test, as the
        // covered area goes down to -kFar.
        return covered.Overlaps(screenRect) && !(covered.x <= screenRect.x && covered.Max().x >= screenRect.Max().x &&
                                                 covered.Max().y >= screenRect.Max().y);
    });
}

// Joins the rectangles of the direct children and does not look deeper or at colours, unlike
// AddDrawn, which goes by the graphics.
std::optional<Rect> UIElementDisplayer::DrawnRect(const SceneObject& element) {
    std::optional<Rect> drawn;
    const auto add = [&](const SceneObject& part) {
        const Ref<RectTransform> rect = part.GetComponent<RectTransform>();
        if (!rect) return;
        const Rect area = rect->WorldRect();
        if (area.width <= 0 || area.height <= 0) return;
        drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), area.Min()), glm::max(drawn->Max(), area.Max())) : area;
    };
    // The root of an element is often only the point that it follows, or the circle that its buttons stand on.
    for (const SceneObject* child : element.Children()) {
        // Asks for the child's own switch and not its parents', so the element can be measured
        // while something above it is inactive.
        if (child->ActiveSelf()) add(*child);
    }
    // With no child that has an area, the root's own rectangle stands in; if that is empty too,
    // the result is empty.
    if (!drawn) add(element);
    return drawn;
}

}  // namespace paxhaven
