/*
 * Builds the mesh of a picture, an icon or a panel. A shown sprite wins over an icon, and an icon
 * skips fill, shadow and border. Otherwise OnPopulateMesh settles the rectangle, snaps it to
 * pixels and lays shadow, body and border over each other in that order. A fill works in one of
 * three ways: a bar's rectangle is shrunk before snapping, while a picture is cut and a radial
 * fill becomes a sector, both in AddLayer.
 */
#include "engine/ui/graphics/image.h"

#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image_geometry.h"
#include "engine/ui/graphics/text_geometry.h"

namespace paxhaven {
namespace {

constexpr float kIconSize = 48;
constexpr float kRoomForSmoothing = 1;

/// The names of unknown icons that were logged, so that a row redrawn in every frame says it once.
Static<std::unordered_set<std::string>> reportedIcons;

std::uint32_t FindIcon(std::string_view name) {
    return Font::Of(Typeface::Icons).Ligature(name);
}

/// Pushes the corners that are to stay square out of the rectangle.
Rect ShapeRect(const Rect& rect, RoundCorners corners, float radius) {
    // One side at most is pushed out, and All matches none, so the rectangle then stays as it is.
    const auto beyondUnless = [&](RoundCorners rounded) { return corners == rounded ? radius : 0; };
    using enum RoundCorners;
    return Insets{beyondUnless(Right), beyondUnless(Bottom), beyondUnless(Left), beyondUnless(Top)}.Grow(rect);
}

}  // namespace

REFLECT(Image, OPTIONAL(_sprite), _icon, _preserveAspect, _tiled, _fillAmount, _fillMethod, _fillReversed, _fillStart,
        _fillSweep, _radius, _corners, _stroke, _border, _borderColor, _shadow, _shadowColor, _shadowOffset,
        METHOD(SetSprite), METHOD(SetFillAmount));

void Image::SetSprite(Ref<Sprite> sprite) {
    if (!ChangeLook(_sprite, sprite)) return;
    SetLayoutDirty();
    // A disabled image leaves this to OnEnable.
    if (IsActiveAndEnabled()) DecodeAhead();
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    if (!ChangeLook(_overrideSprite, sprite)) return;
    SetLayoutDirty();
    if (IsActiveAndEnabled()) DecodeAhead();
}

void Image::OnEnable() {
    Graphic::OnEnable();
    DecodeAhead();
}

void Image::DecodeAhead() const {
    // A picture that only a capture draws, or that waits under a closed window, is decoded when it is first drawn.
    if (!ShownSprite() || !Graphics::DrawsFrames()) return;
    const Ref<Texture>& texture = ShownSprite()->GetTexture();
    // Only a texture that was never used, on a canvas that shows, is worth decoding early.
    if (texture && texture->AwaitsFirstUse() && Canvas::Shows(GetSceneObject())) texture->DecodeAhead();
}

void Image::SetIcon(const std::string& name) {
    if (ChangeLook(_icon, name)) SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetRectTransform().SetSize(ShownSprite()->Size());
}

bool Image::IsSliced() const {
    return ShownSprite() && (_tiled || ShownSprite()->Border() != Vector4(0));
}

Rect Image::PictureRect() const {
    const Rect rect = GetRectTransform().GetRect();
    // A sliced or tiled sprite can cover any proportions, so only a plain one is fitted inside.
    return ShownSprite() && _preserveAspect && !IsSliced() ? FitInside(rect, ShownSprite()->Size()) : rect;
}

LayoutSize Image::Measure(int axis) {
    // Sliced pictures and plain panels stretch to whatever they are given, so they ask for
    // nothing.
    if (IsSliced() || (!ShownSprite() && _icon.empty())) return {};
    const float size = ShownSprite() ? ShownSprite()->Size()[axis] : kIconSize;
    return {size, size};
}

void Image::CheckContent(ContentCheck& check) const {
    Graphic::CheckContent(check);
    check.Require(_icon.empty() || FindIcon(_icon) != 0, "there is no icon called \"" + _icon + "\"");
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    if (!ShownSprite() && !_icon.empty()) return AddIcon(mesh);
    Rect rect = PictureRect();
    // Written as a negation so that a NaN size also draws nothing.
    if (!(rect.width > 0 && rect.height > 0 && _fillAmount > 0)) return;
    if (FillsByShrinking()) rect = FilledPart(rect);
    rect = SnappedToPixels(rect);
    if (ShownSprite()) mesh.UseTexture(ShownSprite()->GetTexture());

    if (_shadow > 0) AddShadow(mesh, rect);
    const ImagePatch patch = PatchOver(rect);
    ImagePatch body = patch;
    // Only an opaque border hides the gap: the body ends under the middle of its band. With a
    // border of 4, a radius of 10 becomes 8 and each half size loses 2. Under a translucent border
    // the body keeps its full size.
    if (_border > 0 && _borderColor.a == 1) {
        // Its smoothed edge would show around the border's.
        body.look.shape.halfSize -= _border / 2;
        body.look.shape.radius = std::max(body.look.shape.radius - _border / 2, 0.0F);
    }
    AddLayer(mesh, body);
    if (_border > 0) {
        // Made from the untouched patch, so the border still follows the outer edge. As a
        // decoration it takes the tint but not the gradient.
        ImagePatch border = patch;
        border.look = {.color = Color32::From(_borderColor),
                       .paint = UiPaint::Plain,
                       .isDecoration = true,
                       .shape = {patch.look.shape.halfSize, patch.look.shape.radius, _border}};
        AddLayer(mesh, border);
    }
}

bool Image::FillsByShrinking() const {
    return _fillMethod != FillMethod::Radial && (IsSliced() || (HasShape() && !ShownSprite()));
}

Rect Image::FilledPart(const Rect& rect) const {
    // The comparison gives the index of the axis: 0 for x, 1 for y.
    const int axis = _fillMethod == FillMethod::Vertical;
    Vector2 size = rect.Size();
    // A bar with round ends starts as a dot.
    const float least = FillsByShrinking() ? std::min({2 * _radius, size.x, size.y}) : 0;
    size[axis] = std::max(size[axis] * Clamp01(_fillAmount), least);
    return _fillReversed ? Rect::FromMinMax(rect.Max() - size, rect.Max()) : Rect{rect.x, rect.y, size.x, size.y};
}

ImagePatch Image::PatchOver(const Rect& rect) const {
    const float radius = std::min({_radius, rect.width / 2, rect.height / 2});
    // The border is added to the radius so that on the side pushed out both the rounding and the
    // border's band fall outside what is drawn.
    const Rect shape = ShapeRect(rect, _corners, radius + _border);
    return {
        .rect = rect,
        .uv = ShownSprite() ? ShownSprite()->Uv() : Rect{0, 0, 1, 1},
        .look = {.color = Color32::From(GetColor()), .shape = {shape.Size() / 2.0F, HasShape() ? radius : -1, _stroke}},
        .shapeCenter = shape.Center()};
}

void Image::AddShadow(UiMesh& mesh, const Rect& rect) const {
    const Vector2 offset = _shadowOffset.value_or(Vector2(0, -_shadow / 4));
    const Rect cast = Rect::FromMinMax(rect.Min() + offset, rect.Max() + offset);
    const float radius = std::min({_radius + _shadow / 4, rect.width / 2, rect.height / 2});
    // The graphic's own alpha counts too, so a panel that fades takes its shadow along.
    const ImagePatch patch{.rect = cast,
                           .look = {.color = Color32::From(_shadowColor.WithAlpha(_shadowColor.a * GetColor().a)),
                                    .paint = UiPaint::Plain,
                                    .isDecoration = true,
                                    .shape = {.halfSize = rect.Size() / 2.0F, .radius = radius, .blur = _shadow}},
                           .shapeCenter = cast.Center()};
    // A blur of 24 reaches 12 beyond the edge, and one more unit leaves room for smoothing.
    AddPatch(mesh, patch.Grown(_shadow / 2 + kRoomForSmoothing));
}

void Image::AddLayer(UiMesh& mesh, const ImagePatch& patch) const {
    // With only some corners rounded, the shape goes on beyond the rectangle, and a grown patch
    // would show a strip of it.
    const bool smoothed = HasShape() && !ShownSprite() && _corners == RoundCorners::All;
    const ImagePatch whole = smoothed ? patch.Grown(kRoomForSmoothing) : patch;
    // A full circle needs no sector and is drawn by the branches below.
    if (_fillMethod == FillMethod::Radial && (_fillAmount < 1 || _fillSweep < 360)) {
        const float sweep = Clamp01(_fillAmount) * std::clamp(_fillSweep, 0.0F, 360.0F);
        // Turns degrees clockwise from the top into counter-clockwise from the right: a start of 0
        // becomes 90. An amount of 0.5 over a sweep of 270 gives -135, which is clockwise.
        AddPatchSector(mesh, whole, Vector2(0.5F), 90 - _fillStart, _fillReversed ? sweep : -sweep);
    } else if (IsSliced()) {
        // A multiplier that is not above zero would give edges without end: the sprite's own density holds.
        const float density = _densityMultiplier > 0 ? _densityMultiplier : 1;
        AddSlicedPatch(mesh, whole, {ShownSprite()->Size() / density, ShownSprite()->Border() / density, true, _tiled});
    } else if (FillsByShrinking()) {
        // OnPopulateMesh has already shrunk the rectangle; cutting here would apply the fill
        // twice.
        AddPatch(mesh, whole);
    } else {
        // The part is taken in fractions of the patch: an amount of 0.25 keeps the left quarter,
        // unstretched.
        const Rect part = FilledPart({0, 0, 1, 1});
        AddPatch(mesh, whole.Part(part.Min(), part.Max()));
    }
}

void Image::AddIcon(UiMesh& mesh) const {
    const Rect square = FitInside(GetRectTransform().GetRect(), Vector2(1));
    std::uint32_t glyph = FindIcon(_icon);
    if (glyph == 0) {
        if (reportedIcons->insert(_icon).second) Log::Error(Path() + ": there is no icon called \"" + _icon + "\"");
        glyph = FindIcon("broken_image");
    }
    // Checked after the lookup, so an unknown name is logged even while the rectangle has no size.
    if (square.width <= 0) return;
    AddGlyph(mesh, {.position = square.Min(), .size = square.width, .glyph = glyph, .typeface = Typeface::Icons},
             GetColor(), PixelsPerUnit());
}

}  // namespace paxhaven
