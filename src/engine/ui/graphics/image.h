#pragma once

#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

class Sprite;
struct ImagePatch;

/// A fill grows from the left, from the bottom, or clockwise from its start angle, unless it is reversed.
ENUM(FillMethod, Horizontal, Vertical, Radial);
ENUM(RoundCorners, All, Top, Bottom, Left, Right);

/// A sprite, a glyph of the icon font or, with neither, a plain panel. A sprite with a border is drawn sliced; any
/// other keeps its proportions unless told otherwise. Rounded corners, border and shadow need no picture.
class Image : public Graphic {
    REFLECTED(Image, Graphic);

public:
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown instead of the sprite while it is set.
    void SetOverrideSprite(Ref<Sprite> sprite);
    const Ref<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    /// The name of a glyph, such as "flight_takeoff". It shows while there is no sprite.
    const std::string& Icon() const { return _icon; }
    void SetIcon(const std::string& name);
    void SetPreserveAspect(bool preserve) { ChangeLook(_preserveAspect, preserve); }
    /// A sliced picture repeats its middle instead of stretching it.
    void SetTiled(bool tiled) { ChangeLook(_tiled, tiled); }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();
    /// Multiplies the sprite's pixels per unit of the interface where it is drawn sliced: at 2 its edges are half as
    /// wide.
    void SetDensityMultiplier(float multiplier) { ChangeLook(_densityMultiplier, multiplier); }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; NaN is 0.
    void SetFillAmount(float amount) { ChangeLook(_fillAmount, Clamp01(amount)); }
    void SetFillMethod(FillMethod method) { ChangeLook(_fillMethod, method); }
    /// Whether it fills clockwise, as a ring or a dial does.
    bool FillsRadially() const { return _fillMethod == FillMethod::Radial; }
    void SetFillReversed(bool reversed) { ChangeLook(_fillReversed, reversed); }

    /// Half the shorter side is the most that counts.
    float Radius() const { return _radius; }
    /// The width of the band inside the edge that is drawn, or 0 where the whole shape is.
    float Stroke() const { return _stroke; }
    void SetRadius(float radius) { ChangeLook(_radius, radius); }
    void SetBorder(float width) { ChangeLook(_border, width); }
    void SetBorderColor(Color color) { ChangeLook(_borderColor, color); }
    /// The width of the shadow's soft edge; 0 for no shadow.
    void SetShadow(float blur) { ChangeLook(_shadow, blur); }

    /// The rectangle that the picture covers, in its own space.
    Rect PictureRect() const;
    bool IsSliced() const;
    bool SnapsToPixels() const override { return true; }
    LayoutSize Measure(int axis) override;
    void CheckContent(ContentCheck& check) const override;

protected:
    void OnEnable() override;
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    /// Has the sprite's picture decoded ahead of the frame that first draws it.
    void DecodeAhead() const;
    bool HasShape() const { return _radius > 0 || _border > 0 || _stroke > 0; }
    /// A bar keeps its ends, where a picture is cut off.
    bool FillsByShrinking() const;
    ImagePatch PatchOver(const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    void AddShadow(UiMesh& mesh, const Rect& rect) const;
    void AddLayer(UiMesh& mesh, const ImagePatch& patch) const;
    void AddIcon(UiMesh& mesh) const;

    Ref<Sprite> _sprite;
    std::string _icon;
    bool _preserveAspect = true;
    bool _tiled = false;
    float _densityMultiplier = 1;

    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    /// Degrees, clockwise from the top.
    float _fillStart = 0;
    float _fillSweep = 360;

    float _radius = 0;
    RoundCorners _corners = RoundCorners::All;
    /// When positive, only a band this wide inside the edge is drawn.
    float _stroke = 0;
    float _border = 0;
    Color _borderColor = Color::Black();
    float _shadow = 0;
    Color _shadowColor{0.04F, 0.08F, 0.16F, 0.22F};
    /// By default it falls by a quarter of its blur.
    std::optional<Vector2> _shadowOffset;

    Ref<Sprite> _overrideSprite;
};

}  // namespace paxhaven
