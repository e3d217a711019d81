/*
 * Records a rectangle's position, scale and alpha, and writes animated values to it. Relative
 * positions are added to the recorded one, and Reset puts all three back. An animation applies its
 * variables for one common time and lasts as long as the longest of them.
 */
#include "ui/framework/navigation/animation/animation_data.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

REFLECT(AnimationVariable, _duration);
REFLECT(EmptyAnimationVariable);
REFLECT(AnimationVariableWithCurve, _delay, _curve);
REFLECT(AlphaAnimationVariable, _startAlpha, _endAlpha);
REFLECT(ScaleAnimationVariable, _startScale, _endScale);
REFLECT(AnchoredPositionAnimationVariable, _startPosition, _endPosition, _spaceReference);
REFLECT(ScreenTranslationAnimationVariable, _start, _end, _direction, _spaceReference);
REFLECT(AnimationData, _variables);

ObjectFields::ObjectFields(RectTransform& rect)
    : _rect(&rect),
      _canvasGroup(rect.GetComponent<CanvasGroup>()),
      _startingAnchoredPosition(rect.AnchoredPosition()),
      _startingScale(rect.LocalScale()) {
    // The graphic is only looked for without a canvas group, so at most one of the two is set and
    // SetAlpha changes just that one.
    if (_canvasGroup) {
        _startingAlpha = _canvasGroup->Alpha();
    } else if ((_image = rect.GetComponent<Graphic>())) {
        _startingAlpha = _image->GetColor().a;
    }
}

Vector2 ObjectFields::AnchoredPosition() const {
    return _rect->AnchoredPosition();
}

void ObjectFields::SetAnchoredPosition(Vector2 position, AnimationSpaceReference reference) const {
    // Added to the starting position, not the present one, so that repeated steps do not add up.
    if (reference == AnimationSpaceReference::Relative) position += _startingAnchoredPosition;
    _rect->SetAnchoredPosition(position);
}

void ObjectFields::SetScale(Vector2 scale) const {
    _rect->SetLocalScale({scale, _rect->LocalScale().z});
}

void ObjectFields::SetAlpha(float alpha) const {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
    if (_image) _image->SetAlpha(alpha);
}

void ObjectFields::Reset() const {
    _rect->SetAnchoredPosition(_startingAnchoredPosition);
    SetScale(_startingScale);
    SetAlpha(_startingAlpha);
}

void ScreenTranslationAnimationVariable::SetVariable(const ObjectFields& fields, float progress) const {
    const int axis = static_cast<int>(_direction);
    // Starts from the present position to leave the other axis alone, so a horizontal and a
    // vertical slide can run together.
    Vector2 position = fields.AnchoredPosition();
    // From -2 to 0 at a progress of 0.25, on a screen 1000 wide, this gives -1.5 * 1000 = -1500. A
    // relative slide that started at 40 is then at -1460.
    position[axis] = LerpUnclamped(_start, _end, progress) * static_cast<float>(Screen::Size()[axis]);
    if (_spaceReference == AnimationSpaceReference::Relative) position[axis] += fields.StartingAnchoredPosition()[axis];
    // The starting position is already in, so passing Relative would add it twice.
    fields.SetAnchoredPosition(position, AnimationSpaceReference::Absolute);
}

void AnimationData::ApplyAnimation(const ObjectFields& fields, float time) const {
    // Applied in list order: where two variables set the same property, the later one stands.
    for (const Ptr<AnimationVariable>& variable : _variables) variable->ApplyAnimation(fields, time);
}

float AnimationData::GetMaxDuration() const {
    float longest = 0;
    for (const Ptr<AnimationVariable>& variable : _variables) longest = std::max(longest, variable->TotalDuration());
    return longest;
}

}  // namespace paxhaven
