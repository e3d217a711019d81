/*
 * Walks the scene below each shown root canvas and lists its graphics with the alpha, clip and
 * mask they inherit, then sorts them from back to front. State is handed down by value, so what an
 * object changes reaches its children but not its siblings.
 */
#include "engine/ui/drawing/shown_graphics.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"

namespace paxhaven {
namespace {

bool IsShownRoot(const Canvas& canvas, RenderMode mode) {
    return canvas.IsActiveAndEnabled() && canvas.IsRoot() && canvas.GetRenderMode() == mode;
}

void ApplyMask(const Mask& mask, ShownGraphic& shown) {
    const bool inWorld = shown.overlayScale == 0;
    const MaskShape shape = mask.Shape();
    const Matrix4& toWorld = mask.GetTransform().LocalToWorld();
    if (inWorld || shape.radius > 0 || shape.sprite || !IsUpright(toWorld)) shown.mask = &mask;
    if (inWorld) return;
    const Rect rect = TransformedRect(shape.rect, toWorld);
    const Vector2 min = glm::max(shown.clip.Min(), rect.Min());
    // The outer max keeps an empty overlap from turning negative: a clip of 0 to 100 and a mask of
    // 150 to 200 give 150 to 150.
    shown.clip = Rect::FromMinMax(min, glm::max(min, glm::min(shown.clip.Max(), rect.Max())));
}

void Unmask(ShownGraphic& shown) {
    shown.clip = ShownGraphic::kEverywhere;
    shown.mask = nullptr;
}

}  // namespace

bool IsUpright(const Matrix4& matrix) {
    constexpr float kTolerance = 1e-4F;
    const float scale = matrix[0].x;
    // A half turn or a mirrored x fails on the sign, a slight turn on the off-diagonal terms, and
    // a scale of 2 by 1 on the last term.
    return scale > 0 && std::abs(matrix[0].y) + std::abs(matrix[1].x) + std::abs(matrix[1].y - scale) < kTolerance;
}

void ShownGraphics::GatherOverlay() {
    _list.clear();
    _layerCount = 0;
    for (const Canvas* canvas : Canvas::All()) {
        if (!IsShownRoot(*canvas, RenderMode::Overlay)) continue;
        Visit(canvas->GetSceneObject(), {.shown = {.root = canvas, .overlayScale = canvas->ScaleFactor()}});
    }
    Sort();
}

void ShownGraphics::GatherWorld(const Matrix4& viewProjection, LayerMask layers, bool overInterface) {
    _list.clear();
    _layerCount = 0;
    for (const Canvas* canvas : Canvas::All()) {
        if (!IsShownRoot(*canvas, RenderMode::World) || !layers.Contains(canvas->GetSceneObject().GetLayer())) continue;
        if (canvas->AlwaysOnTop() != overInterface) continue;
        const float depth = (viewProjection * Vector4(canvas->GetTransform().Position(), 1)).z;
        // NaN has no place in an order and would upset the sort, so it counts as 0. Negating puts
        // the larger depth first: 8 becomes -8, ahead of 3 as -3.
        Visit(canvas->GetSceneObject(), {.shown = {.root = canvas, .nearness = std::isnan(depth) ? 0 : -depth}});
    }
    Sort();
}

void ShownGraphics::Visit(const SceneObject& object, Inherited state) {
    ShownGraphic& shown = state.shown;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform())) {
        const UiParts& parts = rect->Parts();
        if (const Canvas* canvas = parts.canvas) {
            if (!canvas->Enabled()) return;
            state.canvasRaycasts = canvas->Raycasts();
            // A canvas with sorting of its own starts a new layer and leaves the masks above it,
            // yet still inherits the alpha and greyness of the groups.
            if (canvas == shown.root || canvas->OverrideSorting()) {
                shown.sortingOrder = canvas->SortingOrder();
                shown.layer = _layerCount++;
                Unmask(shown);
            }
        }
        if (const CanvasGroup* group = parts.group) {
            const bool alone = group->IgnoreParentGroups();
            shown.alpha = group->Alpha() * (alone ? 1 : shown.alpha);
            shown.greyness = std::max(group->Greyness(), alone ? 0 : shown.greyness);
            state.groupsBlock = group->BlocksRaycasts() && (alone || state.groupsBlock);
        }
        if (parts.graphic) {
            // Added before the object's own mask is applied, so that mask does not clip its own
            // graphic.
            ShownGraphic& added = _list.emplace_back(shown);
            added.graphic = parts.graphic;
            added.takesPointer = state.canvasRaycasts && state.groupsBlock;
            added.sequence = static_cast<int>(_list.size());
            if (parts.mask && !parts.mask->ShowsGraphic()) added.alpha = 0;
            if (!parts.graphic->Maskable()) Unmask(added);
        }
        if (parts.mask) ApplyMask(*parts.mask, shown);
    }
    for (const SceneObject* child : object.Children())
        if (child->ActiveSelf()) Visit(*child, state);
}

void ShownGraphics::Sort() {
    // Layer comes before sequence, so at equal sorting order a nested canvas with its own layer
    // covers even those graphics of its parent canvas that come later in the tree. Sequence is
    // unique, which makes the order definite although the sort is not stable.
    const auto key = [](const ShownGraphic& g) { return std::tie(g.sortingOrder, g.nearness, g.layer, g.sequence); };
    if (!std::ranges::is_sorted(_list, {}, key)) std::ranges::sort(_list, {}, key);
}

}  // namespace paxhaven
