/*
 * Turns a time into changes of a rectangle's position, scale and alpha. AnimationData passes the
 * time to each of its variables, which convert it into progress and write the resulting value
 * through ObjectFields. A subclass chooses how progress is found with ProgressAt and what it
 * changes with SetVariable. The variables keep no state of a running animation, so any time can be
 * applied in any order.
 */
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"

namespace paxhaven {

class CanvasGroup;
class Graphic;
class RectTransform;

ENUM(AnimationSpaceReference, Relative, Absolute);

/// What an animation changes on a rectangle, and how that stood when this was made.
class ObjectFields {
public:
    // Make this before the first step of an animation. Made later, it takes the half-moved state
    // as the start for relative positions and for Reset.
    explicit ObjectFields(RectTransform& rect);

    Vector2 StartingAnchoredPosition() const { return _startingAnchoredPosition; }
    Vector2 AnchoredPosition() const;
    // Const, like the other setters, because it changes the rectangle and not the recorded start.
    void SetAnchoredPosition(Vector2 position, AnimationSpaceReference reference) const;
    void SetScale(Vector2 scale) const;
    /// Of its canvas group, else of its graphic, if it has either.
    void SetAlpha(float alpha) const;
    void Reset() const;

private:
    Ref<RectTransform> _rect;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Graphic> _image;
    Vector2 _startingAnchoredPosition, _startingScale;
    // Stays 0 without a canvas group or graphic; SetAlpha then has nothing to write it to.
    float _startingAlpha = 0;
};

/// One property over time. With no duration it changes nothing.
class AnimationVariable {
    REFLECTED(AnimationVariable);

public:
    virtual ~AnimationVariable() = default;

    virtual float TotalDuration() const { return _duration; }
    void ApplyAnimation(const ObjectFields& fields, float time) const {
        // The test also keeps ProgressAt from dividing by zero.
        if (_duration != 0) SetVariable(fields, ProgressAt(time));
    }

protected:
    // Linear and not clamped: 1.5 seconds into a duration of 1 gives 1.5.
    virtual float ProgressAt(float time) const { return time / _duration; }
    virtual void SetVariable(const ObjectFields& fields, float progress) const = 0;

    float _duration = 1;
};

/// Only lengthens the animation.
class EmptyAnimationVariable final : public AnimationVariable {
    REFLECTED(EmptyAnimationVariable, AnimationVariable);

    void SetVariable(const ObjectFields&, float) const override {}
};

class AnimationVariableWithCurve : public AnimationVariable {
    REFLECTED(AnimationVariableWithCurve, AnimationVariable);

public:
    // Counts the delay, so that an animation played for its whole length brings the curve to 1. A
    // delay counts even if the duration is 0.
    float TotalDuration() const override { return _duration + _delay; }

private:
    // With a delay of 0.2 and a duration of 0.5, a time of 0.45 evaluates the curve at 0.5. During
    // the delay the argument is negative, -0.4 at time 0, and the variable is applied all the
    // same, with whatever the curve gives there.
    float ProgressAt(float time) const override { return _curve.Evaluate((time - _delay) / _duration); }

    float _delay = 0;
    // The curve is read from 0 to 1 whatever the duration, which only stretches it.
    AnimationCurve _curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
};

class AlphaAnimationVariable final : public AnimationVariableWithCurve {
    REFLECTED(AlphaAnimationVariable, AnimationVariableWithCurve);

    void SetVariable(const ObjectFields& fields, float progress) const override {
        // Unclamped, as in the other variables, so a curve that rises above 1 overshoots the end
        // value.
        fields.SetAlpha(LerpUnclamped(_startAlpha, _endAlpha, progress));
    }

    float _startAlpha = 0, _endAlpha = 1;
};

class ScaleAnimationVariable final : public AnimationVariableWithCurve {
    REFLECTED(ScaleAnimationVariable, AnimationVariableWithCurve);

    void SetVariable(const ObjectFields& fields, float progress) const override {
        fields.SetScale(LerpUnclamped(_startScale, _endScale, progress));
    }

    Vector2 _startScale{0}, _endScale{1};
};

class AnchoredPositionAnimationVariable final : public AnimationVariableWithCurve {
    REFLECTED(AnchoredPositionAnimationVariable, AnimationVariableWithCurve);

    void SetVariable(const ObjectFields& fields, float progress) const override {
        fields.SetAnchoredPosition(LerpUnclamped(_startPosition, _endPosition, progress), _spaceReference);
    }

    // Offsets from the starting position unless the reference is Absolute. The defaults keep the
    // rectangle where it started.
    Vector2 _startPosition{0}, _endPosition{0};
    AnimationSpaceReference _spaceReference = AnimationSpaceReference::Relative;
};

/// Slides along one axis, in widths or heights of the screen.
class ScreenTranslationAnimationVariable final : public AnimationVariableWithCurve {
    REFLECTED(ScreenTranslationAnimationVariable, AnimationVariableWithCurve);
    // The values serve as indices into a vector, so Horizontal must stay first, for x, and
    // Vertical second, for y.
    NESTED_ENUM(Direction, Horizontal, Vertical);

    void SetVariable(const ObjectFields& fields, float progress) const override;

    // By default it slides in from two screen widths to the left and ends at its starting
    // position.
    float _start = -2, _end = 0;
    Direction _direction = Direction::Horizontal;
    AnimationSpaceReference _spaceReference = AnimationSpaceReference::Relative;
};

/// How a screen opens, closes or takes another's place.
class AnimationData final : public Asset {
    REFLECTED(AnimationData, Asset);

public:
    void ApplyAnimation(const ObjectFields& fields, float time) const;
    float GetMaxDuration() const;

private:
    // Each entry is used without a null test, so the list must not hold empty ones.
    std::vector<Ptr<AnimationVariable>> _variables;
};

}  // namespace paxhaven
