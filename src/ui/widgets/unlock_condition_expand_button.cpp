/*
 * Opens or folds a card when its Toggle changes. ExpandButton swaps the two sets of objects, then
 * ExpandAnimation turns the arrow, changes the layout width and fades the groups. OnCreate has to
 * run before it, as it gives the arrow's tween its target.
 */
#include "ui/widgets/unlock_condition_expand_button.h"

#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_element.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"

namespace paxhaven {

REFLECT(UnlockConditionExpandButton, _elementExpanded, _elementCollapsed, _arrowImage, _arrowTurn,
        OPTIONAL(_animatedLayoutElement), _fadedGroups);

void UnlockConditionExpandButton::OnCreate() {
    _arrowTurn->SetTarget(&_arrowImage->GetSceneObject());
    // Read once, before any animation, because folding takes the element's width down to 0.
    if (_animatedLayoutElement)
        _preferredSize = {_animatedLayoutElement->PreferredWidth(), _animatedLayoutElement->PreferredHeight()};
}

void UnlockConditionExpandButton::OnEnable() {
    GetComponent<Toggle>()->OnValueChanged().Subscribe([this](bool on) { ExpandButton(on); }).AddToOnDisable(this);
}

void UnlockConditionExpandButton::ExpandButton(bool expanded) {
    for (const Ref<SceneObject>& element : _elementExpanded) element->SetActive(expanded);
    for (const Ref<SceneObject>& element : _elementCollapsed) element->SetActive(!expanded);
    ExpandAnimation(expanded);
}

void UnlockConditionExpandButton::ExpandAnimation(bool expand) {
    // The arrow turns the short way from where it stands. A turn runs from the angle read between 0° and 360°, so its
    // end is given from there.
    const float from = _arrowImage->EulerAngles().z;
    // An arrow at 300° that folds ends at 300 + 60 = 360, not at 0.
    _arrowTurn->SetValue(Vector3(0, 0, from + DeltaAngle(from, expand ? -180 : 0)), 0.25F);
    _arrowTurn->Play();
    const Ref<LayoutElement> element = _animatedLayoutElement;
    // Without a layout element the groups are not faded either.
    if (!element) return;
    Tween::KillAll(element);
    Tween::Value(element, expand ? _preferredSize.x / 2 : _preferredSize.y, expand ? _preferredSize.x : 0,
                 expand ? 0.15F : 0.1F, [element](float width) { element->SetPreferredWidth(width); });
    for (const Ref<CanvasGroup>& group : _fadedGroups) {
        Tween::KillAll(group);
        group->SetAlpha(expand ? 0 : 1);
        // On opening, the fade waits the 0.15 seconds that the width takes to grow; on folding it
        // starts at once.
        TweenAlpha(group, expand ? 1 : 0, expand ? 0.15F : 0.05F).SetDelay(expand ? 0.15F : 0);
    }
}

}  // namespace paxhaven
