#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

/// Fades, greys or locks its object and all below it. Fading alone does not let the pointer through.
class CanvasGroup final : public UiBehaviour {
    REFLECTED(CanvasGroup, UiBehaviour);

public:
    /// Whether every enabled group that reaches the object is interactable.
    static bool AllowsInteraction(SceneNode node);
    /// Speaks when that answer may have changed for some object, other than by a change of parent.
    static Observable<Unit> InteractionChanged();

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// From 0 to 1.
    float Greyness() const { return _greyness; }
    void SetGreyness(float greyness) { _greyness = Clamp01(greyness); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

private:
    void OnEnable() override;
    void OnDisable() override;

    float _alpha = 1;
    float _greyness = 0;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace paxhaven
