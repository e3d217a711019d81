/*
 * Registers the reference types for reflection and decides, by position or by id, which wrapper a
 * tutorial's reference means.
 */
#include "progression/tutorial/funnel_ui_references.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ActionBehaviourInfo, type, OPTIONAL(delayDuration), OPTIONAL(animate), OPTIONAL(direction), OPTIONAL(focus));
REFLECT(FunnelUIComponentReference, IsAListElement);
REFLECT(FunnelDeactivatableUIComponentReference);
REFLECT(FunnelUISelectableReference);
REFLECT(FunnelUIListReference);

bool FunnelUIComponentReference::Selects(int position, const std::optional<std::string>& elementId) const {
    if (!IsAListElement) return true;
    if (ListSelectionType == ListSelectionType::Index) return position == PositionInList;
    if (ListSelectionType == ListSelectionType::ExactId) return elementId == ElementIdInList;
    // A row without an id matches in neither id mode. With ElementIdInList "row_1" this accepts
    // "row_12" too, and an empty ElementIdInList accepts whatever id is present.
    return elementId && elementId->find(ElementIdInList) != std::string::npos;
}

}  // namespace paxhaven
