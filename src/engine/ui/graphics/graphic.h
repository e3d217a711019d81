#pragma once

#include "engine/render/shader_values.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Material;

/// Something that a canvas draws; an object has at most one. A subclass fills a mesh, and calls SetVerticesDirty when
/// it would fill it differently. If it overrides OnEnable or OnDisable, it calls those of this class too.
class Graphic : public UiBehaviour {
    REFLECTED(Graphic, UiBehaviour);

public:
    Color GetColor() const { return _color ? *_color : DefaultColor(); }
    void SetColor(Color color) { ChangeLook(_color, color); }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    /// Multiplies all that is drawn and leaves the colour as it is: for a pressed or disabled look.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { ChangeLook(_tint, tint); }
    /// The colour that its own turns into across the rectangle.
    void SetGradient(std::optional<Color> endColor) { ChangeLook(_gradient, endColor); }
    /// Degrees from the right, counter-clockwise. By default the gradient runs downward.
    void SetGradientAngle(float degrees) { ChangeLook(_gradientAngle, degrees); }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// Where it takes the pointer, in its own space.
    Rect RaycastRect() const { return _raycastPadding.Grow(GetRectTransform().GetRect()); }
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    /// Its shader includes "ui.glsl". A graphic with a material takes a draw call of its own.
    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material);
    /// Values for this graphic alone, over those of its material.
    ShaderValues& Values() { return _values; }

    void SetVerticesDirty() { _meshIsStale = true; }
    /// The mesh, filled again if it is out of date. `pixelsPerUnit` is 0 unless it stands square on the screen.
    /// `subpixel` is then how far its origin really lies from the pixel that it is drawn at.
    const UiMesh& UpdateMesh(float pixelsPerUnit = 0, Vector2 subpixel = Vector2(0));
    const UiMesh& GetMesh() const { return _mesh; }
    /// Differs from its last value whenever the mesh does.
    std::uint32_t MeshVersion() const { return _meshVersion; }
    /// Whether its origin should be moved onto a pixel, for sharp edges.
    virtual bool SnapsToPixels() const { return false; }
    /// What its content asks of a layout. The height is asked for once the width is settled.
    virtual LayoutSize Measure(int /*axis*/) { return {}; }

    void CheckContent(ContentCheck& check) const override;

protected:
    explicit Graphic(bool raycastTarget = true) : _raycastTarget(raycastTarget) {}

    void OnEnable() override;
    void OnDisable() override;
    /// Adds triangles to an empty mesh, in the space of GetRectTransform().GetRect(). It must not change the scene.
    virtual void OnPopulateMesh(UiMesh& mesh) = 0;
    virtual Color DefaultColor() const { return Color::White(); }
    /// Of the mesh being filled: see UpdateMesh.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Moves each edge to the nearest pixel, so that edges which meet in the layout meet on the screen.
    Rect SnappedToPixels(const Rect& rect);
    /// Call it when Measure would answer differently.
    void SetLayoutDirty();

    /// Sets a field that the mesh depends on. False when it had that value.
    template <class Field, class Value>
    bool ChangeLook(Field& field, const Value& value) {
        if (field == value) return false;
        field = value;
        SetVerticesDirty();
        return true;
    }

private:
    void ApplyGradientAndTint();

    std::optional<Color> _color;
    std::optional<Color> _gradient;
    float _gradientAngle = 270;
    bool _raycastTarget;
    Insets _raycastPadding;
    bool _maskable = true;
    Ref<Material> _material;

    Color _tint = Color::White();
    ShaderValues _values;
    UiMesh _mesh;
    Rect _meshRect;
    float _pixelsPerUnit = 0;
    Vector2 _subpixel{0};
    bool _meshUsesSubpixel = false;
    int _atlasGeneration = 0;
    std::uint32_t _meshVersion = 0;
    bool _meshIsStale = true;
};

}  // namespace paxhaven
