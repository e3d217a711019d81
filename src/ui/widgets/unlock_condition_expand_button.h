#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class CanvasGroup;
class LayoutElement;
class TweenAnimationHolder;

/// Its Toggle swaps the short form of an unlock condition's card for the long one.
class UnlockConditionExpandButton final : public Behaviour {
    REFLECTED(UnlockConditionExpandButton, Behaviour);

public:
    void ExpandButton(bool expanded);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ExpandAnimation(bool expand);

    std::vector<Ref<SceneObject>> _elementExpanded, _elementCollapsed;
    Ref<Transform> _arrowImage;
    /// It turns `_arrowImage` as the card opens or folds.
    Ref<TweenAnimationHolder> _arrowTurn;
    Ref<LayoutElement> _animatedLayoutElement;
    std::vector<Ref<CanvasGroup>> _fadedGroups;
    Vector2 _preferredSize{0};
};

}  // namespace paxhaven
