#include "ui/framework/binding/tweens/tween_animation.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

// Only content names these classes, so they need no header.

namespace {

using Target = Ref<SceneObject>;

/// What an animation reads and writes.
template <class T>
struct Property {
    Function<T()> get;
    Function<void(T)> set;

    Action Restorer(const Target& target) const {
        return [target, set = set, start = get()] {
            if (target) set(start);
        };
    }
    Tween To(const Target& target, const T& end, float duration, Action& reset) const {
        reset = Restorer(target);
        return Tween::To(target, get, set, end, duration);
    }
};

Property<Vector3> OfTransform(const Target& target, Vector3 (Transform::*get)() const,
                              void (Transform::*set)(Vector3)) {
    return {[=] { return (target->GetTransform().*get)(); },
            [=](Vector3 value) { (target->GetTransform().*set)(value); }};
}

Property<Vector3> PositionOf(const Target& target, bool local) {
    return local ? OfTransform(target, &Transform::LocalPosition, &Transform::SetLocalPosition)
                 : OfTransform(target, &Transform::Position, &Transform::SetPosition);
}

Property<Vector3> AnglesOf(const Target& target, bool local) {
    return local ? OfTransform(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
                 : OfTransform(target, &Transform::EulerAngles, &Transform::SetEulerAngles);
}

Property<Vector3> ScaleOf(const Target& target) {
    return OfTransform(target, &Transform::LocalScale, &Transform::SetLocalScale);
}

/// A sprite in the world is drawn by a renderer like any other mesh.
ENUM(ComponentType, Image, CanvasGroup, SpriteRenderer, Renderer);

template <class T>
Ref<T> Required(const Target& target, ComponentType type) {
    if (const Ref<T> component = target->GetComponent<T>()) return component;
    throw std::out_of_range("The target SceneObject does not have a component of type " + ToString(type));
}

Property<Color> ColorOf(const Target& target, ComponentType type, const std::string& materialProperty) {
    if (type == ComponentType::Image) {
        const Ref<Graphic> image = Required<Graphic>(target, type);
        return {[=] { return image->GetColor(); }, [=](Color color) { image->SetColor(color); }};
    }
    const Ref<Renderer> renderer = Required<Renderer>(target, type);
    const ShaderProperty name(materialProperty);
    const auto get = [=] {
        const bool inherits = !renderer->Values().Has(name) && renderer->GetMaterial();
        return (inherits ? renderer->GetMaterial()->Values() : renderer->Values()).GetColor(name);
    };
    return {get, [=](Color color) { renderer->Values().SetColor(name, color); }};
}

Property<float> AlphaOf(const Target& target, ComponentType type, const std::string& materialProperty) {
    if (type == ComponentType::CanvasGroup) {
        const Ref<CanvasGroup> group = Required<CanvasGroup>(target, type);
        return {[=] { return group->Alpha(); }, [=](float alpha) { group->SetAlpha(alpha); }};
    }
    const Property<Color> color = ColorOf(target, type, materialProperty);
    return {[=] { return color.get().a; }, [=](float alpha) { color.set(color.get().WithAlpha(alpha)); }};
}

}  // namespace

class SpatialTweenAnimationScriptable : public ATweenTypedAnimationScriptable<Vector3> {
    REFLECTED(SpatialTweenAnimationScriptable, ATweenTypedAnimationScriptable);

protected:
    bool _localSpace = false;
    AxisConstraint _axisConstraint = AxisConstraint::None;
};
REFLECT(SpatialTweenAnimationScriptable, _localSpace, _axisConstraint);

class MoveTweenAnimationScriptable final : public SpatialTweenAnimationScriptable {
    REFLECTED(MoveTweenAnimationScriptable, SpatialTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        const Property<Vector3> position = PositionOf(target, _localSpace);
        return position.To(target, position.get() + _value, _duration, reset).SetAxis(_axisConstraint);
    }
};
REFLECT(MoveTweenAnimationScriptable);

class MoveToTweenAnimationScriptable final : public SpatialTweenAnimationScriptable {
    REFLECTED(MoveToTweenAnimationScriptable, SpatialTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        return PositionOf(target, _localSpace).To(target, _value, _duration, reset).SetAxis(_axisConstraint);
    }
};
REFLECT(MoveToTweenAnimationScriptable);

class RotationTweenAnimationScriptable final : public SpatialTweenAnimationScriptable {
    REFLECTED(RotationTweenAnimationScriptable, SpatialTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        return AnglesOf(target, _localSpace).To(target, _value, _duration, reset).SetAxis(_axisConstraint);
    }
};
REFLECT(RotationTweenAnimationScriptable);

class PunchRotationTweenAnimationScriptable final : public SpatialTweenAnimationScriptable {
    REFLECTED(PunchRotationTweenAnimationScriptable, SpatialTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        const Property<Vector3> angles = AnglesOf(target, _localSpace);
        reset = angles.Restorer(target);
        return Tween::Punch(target, angles.get, angles.set, _value, _duration, _vibrato, _elasticity)
            .SetAxis(_axisConstraint);
    }

    int _vibrato = 10;
    float _elasticity = 1;
};
REFLECT(PunchRotationTweenAnimationScriptable, _vibrato, _elasticity);

class RotationZTweenAnimationScriptable final : public ATweenTypedAnimationScriptable<float> {
    REFLECTED(RotationZTweenAnimationScriptable, ATweenTypedAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        const Property<Vector3> angles = AnglesOf(target, false);
        const Property<float> z{[=] { return angles.get().z; },
                                [=](float value) { angles.set({Vector2(angles.get()), value}); }};
        return z.To(target, _value, _duration, reset);
    }
};
REFLECT(RotationZTweenAnimationScriptable);

class ScaleTweenAnimationScriptable final : public ATweenTypedAnimationScriptable<Vector3> {
    REFLECTED(ScaleTweenAnimationScriptable, ATweenTypedAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        return ScaleOf(target).To(target, _value, _duration, reset);
    }
};
REFLECT(ScaleTweenAnimationScriptable);

class UniformScaleTweenAnimationScriptable final : public ATweenTypedAnimationScriptable<float> {
    REFLECTED(UniformScaleTweenAnimationScriptable, ATweenTypedAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        const Property<Vector3> scale = ScaleOf(target);
        const Property<float> uniform{[=] { return scale.get().x; }, [=](float value) { scale.set(Vector3(value)); }};
        return uniform.To(target, _value, _duration, reset);
    }
};
REFLECT(UniformScaleTweenAnimationScriptable);

class PunchScaleTweenAnimationScriptable final : public ATweenTypedAnimationScriptable<Vector3> {
    REFLECTED(PunchScaleTweenAnimationScriptable, ATweenTypedAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        const Property<Vector3> scale = ScaleOf(target);
        reset = scale.Restorer(target);
        return Tween::Punch(target, scale.get, scale.set, _value, _duration, _vibrato, _elasticity);
    }

    int _vibrato = 10;
    float _elasticity = 1;
};
REFLECT(PunchScaleTweenAnimationScriptable, _vibrato, _elasticity);

template <class T>
class TintTweenAnimationScriptable : public ATweenTypedAnimationScriptable<T> {
    REFLECTED(TintTweenAnimationScriptable, ATweenTypedAnimationScriptable<T>)
    REFLECT_HERE(_rendererType, _colorMaterialProperty);

protected:
    ComponentType _rendererType = ComponentType::Image;
    std::string _colorMaterialProperty = "_Color";
};

class ColorTweenAnimationScriptable final : public TintTweenAnimationScriptable<Color> {
    REFLECTED(ColorTweenAnimationScriptable, TintTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        return ColorOf(target, _rendererType, _colorMaterialProperty).To(target, _value, _duration, reset);
    }
};
REFLECT(ColorTweenAnimationScriptable);

class GradientColorTweenAnimationScriptable final : public TintTweenAnimationScriptable<Gradient> {
    REFLECTED(GradientColorTweenAnimationScriptable, TintTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        const Property<Color> color = ColorOf(target, _rendererType, _colorMaterialProperty);
        reset = color.Restorer(target);
        return Tween::Colors(target, _value, _duration, color.set);
    }
};
REFLECT(GradientColorTweenAnimationScriptable);

class AlphaTweenAnimationScriptable final : public TintTweenAnimationScriptable<float> {
    REFLECTED(AlphaTweenAnimationScriptable, TintTweenAnimationScriptable);

    Tween CreateTween(const Target& target, Action& reset) const override {
        return AlphaOf(target, _rendererType, _colorMaterialProperty).To(target, _value, _duration, reset);
    }
};
REFLECT(AlphaTweenAnimationScriptable);

}  // namespace paxhaven
