/*
 * Keeps a graphic's mesh up to date and enters the graphic in its rectangle for others to find.
 * Setters only mark the mesh stale; UpdateMesh compares what else it depends on, has the subclass
 * fill it if needed, then colours the vertices. Layout is marked separately, since a new look need
 * not mean a new size.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/graphics/text_geometry.h"
#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

REFLECT(Graphic, _color, _gradient, _gradientAngle, _raycastTarget, _raycastPadding, _maskable, OPTIONAL(_material),
        METHOD(SetColor));

void Graphic::SetMaterial(Ref<Material> material) {
    ChangeLook(_material, material);
}

const UiMesh& Graphic::UpdateMesh(float pixelsPerUnit, Vector2 subpixel) {
    // A shift below one pixel matters only to a mesh that was snapped; others are kept while they
    // move.
    if (std::exchange(_subpixel, subpixel) != subpixel && _meshUsesSubpixel) SetVerticesDirty();
    ChangeLook(_meshRect, GetRectTransform().GetRect());
    ChangeLook(_pixelsPerUnit, pixelsPerUnit);
    ChangeLook(_atlasGeneration, SharedGlyphAtlas().Generation());
    // The flag is cleared before filling, so a SetVerticesDirty during the fill still counts for
    // the next call.
    if (!std::exchange(_meshIsStale, false)) return _mesh;

    ++_meshVersion;
    _mesh.Clear();
    try {
        OnPopulateMesh(_mesh);
    } catch (...) {
        Log::Exception(std::current_exception(), Path());
        // A half-filled mesh is dropped. It is not tried again until something marks it stale, so
        // one fault is not logged in every frame.
        _mesh.Clear();
    }
    ApplyGradientAndTint();
    return _mesh;
}

Rect Graphic::SnappedToPixels(const Rect& rect) {
    if (_pixelsPerUnit == 0) return rect;
    _meshUsesSubpixel = true;
    // A little over a half, or an edge that lies just between two pixels would go either way by chance.
    constexpr float kRounding = 0.51F;
    const auto snap = [&](Vector2 point) { return glm::floor(point * _pixelsPerUnit + _subpixel + kRounding); };
    const Vector2 corner = snap(rect.Min());
    // At 2 pixels per unit and no subpixel, edges at 1.3 and 1.4 both snap to pixel 3. The far one
    // is then moved to 4, so a thin rectangle keeps one pixel and runs from 1.5 to 2.
    return Rect::FromMinMax(corner / _pixelsPerUnit, glm::max(snap(rect.Max()), corner + 1.0F) / _pixelsPerUnit);
}

void Graphic::ApplyGradientAndTint() {
    if (!_gradient && _tint == Color::White()) return;
    const Vector2 direction(std::cos(_gradientAngle * kDegToRad), std::sin(_gradientAngle * kDegToRad));
    // Half the rectangle's extent along the direction. At 270 degrees a height of 100 gives 50:
    // the top lies at -50 and keeps its colour, the bottom at 50 takes the gradient's.
    const float reach = glm::dot(glm::abs(direction), _meshRect.Size()) / 2;
    for (UiVertex& vertex : _mesh.vertices) {
        Color color = vertex.color.ToColor();
        if (_gradient && !vertex.isDecoration) {
            const float along = glm::dot(vertex.position - _meshRect.Center(), direction);
            color = Lerp(color, *_gradient, InverseLerp(-reach, reach, along));
        }
        vertex.color = Color32::From(color * _tint);
    }
}

void Graphic::CheckContent(ContentCheck& check) const {
    check.Require(GetComponents<Graphic>().size() == 1, "an object draws one graphic: move the other to a child");
}

void Graphic::OnEnable() {
    GetRectTransform().Parts().graphic = this;
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    // Clears the entry only if it is its own, so another graphic that entered itself since stays.
    if (Graphic*& entered = GetRectTransform().Parts().graphic; entered == this) entered = nullptr;
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    RectTransform& rect = GetRectTransform();
    if (!UiLayout::HasOwnSize(rect, 0) || !UiLayout::HasOwnSize(rect, 1) || !rect.Parts().rules.empty())
        UiLayout::MarkDirty(rect);
}

}  // namespace paxhaven
