#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

ENUM(ListSelectionType, Index, ExactId, IdContains);

/// Shared by a tutorial's actions and by the wrappers on the element that they mean.
class FunnelUIComponentReference : public ServerUpdatableConfig {
    REFLECTED(FunnelUIComponentReference, ServerUpdatableConfig);

public:
    /// Whether the row with that position and id is the one meant. Outside a list, every wrapper is.
    bool Selects(int position, const std::optional<std::string>& elementId) const;

    ReactiveProperty<bool> Hint;
    bool IsAListElement = false;
    paxhaven::ListSelectionType ListSelectionType{};
    int PositionInList = -1;
    std::string ElementIdInList;
};

class FunnelDeactivatableUIComponentReference : public FunnelUIComponentReference {
    REFLECTED(FunnelDeactivatableUIComponentReference, FunnelUIComponentReference);

public:
    ReactiveProperty<bool> Interactable{true};
};

class FunnelUISelectableReference final : public FunnelDeactivatableUIComponentReference {
    REFLECTED(FunnelUISelectableReference, FunnelDeactivatableUIComponentReference);

public:
    Subject<> ButtonClicked;
};

class FunnelUIListReference final : public FunnelDeactivatableUIComponentReference {
    REFLECTED(FunnelUIListReference, FunnelDeactivatableUIComponentReference);

public:
    ReactiveProperty<bool> ContentLoaded;
    Subject<std::string> ScrollToId;
    Subject<> ScrollToLast;
    Subject<int> ScrollToPosition;
    // TODO(tutorial): OverrideSortingMethod, which the contract shop's funnel order obeys.
};

}  // namespace paxhaven
