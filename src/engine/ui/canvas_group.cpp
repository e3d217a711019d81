/*
 * Groups publish themselves in their rectangle's Parts while enabled, and AllowsInteraction climbs
 * the parents to read them there. Setters and lifecycle callbacks trigger one shared subject when
 * the answer may differ.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/statics.h"
#include "engine/ui/interface_changes.h"

namespace paxhaven {
namespace {
Static<Subject<Unit>> interactionChanged;
}

REFLECT(CanvasGroup, _alpha, _greyness, _interactable, _blocksRaycasts, _ignoreParentGroups, METHOD(SetAlpha),
        METHOD(SetInteractable));

bool CanvasGroup::AllowsInteraction(SceneNode node) {
    for (const RectTransform* rect = RectTransform::Of(node); rect; rect = rect->ParentRect()) {
        const CanvasGroup* group = rect->Parts().group;
        // The first group that is locked or ignores its parents decides. An interactable group
        // that ignores them returns true even below a locked one; any other interactable group
        // lets the climb go on.
        if (group && (!group->_interactable || group->_ignoreParentGroups)) return group->_interactable;
    }
    return true;
}

Observable<Unit> CanvasGroup::InteractionChanged() {
    return *interactionChanged;
}

void CanvasGroup::SetAlpha(float alpha) {
    const float before = std::exchange(_alpha, Clamp01(alpha));
    // Only the whole fade hides what is under it from the searches of what shows.
    if ((before <= 0) != (_alpha <= 0)) NoteInterfaceChange();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) interactionChanged->Trigger();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (std::exchange(_ignoreParentGroups, ignore) == ignore) return;
    NoteInterfaceChange();
    interactionChanged->Trigger();
}

void CanvasGroup::OnEnable() {
    GetRectTransform().Parts().group = this;
    if (_alpha <= 0) NoteInterfaceChange();
    // A group with both flags at their defaults never alters an answer, so enabling it stays
    // silent.
    if (!_interactable || _ignoreParentGroups) interactionChanged->Trigger();
}

void CanvasGroup::OnDisable() {
    GetRectTransform().Parts().group = nullptr;
    if (!_interactable || _ignoreParentGroups) interactionChanged->Trigger();
}

}  // namespace paxhaven
