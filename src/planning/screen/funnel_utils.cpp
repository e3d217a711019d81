/*
 * Looks up a wrapper component on a control's object and passes the tutorial's reference on to it;
 * the two public functions share one template and differ in the wrapper's type and the name that
 * the warning gives.
 */
#include "planning/screen/funnel_utils.h"

#include "engine/scene/scene_object.h"
#include "foundation/logging/logs.h"
#include "progression/tutorial/funnel_ui_components.h"

namespace paxhaven::FunnelUtils {

namespace {

template <class Wrapper>
void SetReferenceOf(const Component& component, const Ref<FunnelUISelectableReference>& reference,
                    std::string_view wrapperName) {
    // Returning from here once the wrapper has its reference keeps the warning for objects without
    // one.
    if (const Ref<Wrapper> wrapper = component.GetComponent<Wrapper>()) return wrapper->SetReference(reference);
    Logs::Planning.Warning().Write("No {} found on {}.", wrapperName, component.GetSceneObject().Name());
}

}  // namespace

void InitializeFunnelUIButtonIfNeeded(const Component& component, const Ref<FunnelUISelectableReference>& reference) {
    SetReferenceOf<FunnelUIButton>(component, reference, "FunnelUIButton");
}

void InitializeFunnelUIToggleIfNeeded(const Component& component, const Ref<FunnelUISelectableReference>& reference) {
    SetReferenceOf<FunnelUIToggle>(component, reference, "FunnelUIToggle");
}

}  // namespace paxhaven::FunnelUtils
