#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "progression/tutorial/hint_behaviours.h"

namespace paxhaven {

namespace contract_shop {
struct ContractModel;
}

ENUM(ListSelectionType, Index, ExactId, IdContains);

/// Puts the contracts of a list in a tutorial's own order.
class IRecyclerViewOverrideSorting {
public:
    virtual ~IRecyclerViewOverrideSorting() = default;
    virtual std::vector<contract_shop::ContractModel> OverrideSort(
        std::vector<contract_shop::ContractModel> list) const = 0;
};

/// Shared by a tutorial's actions and by the wrappers on the element that they mean.
class FunnelUIComponentReference : public ServerUpdatableConfig {
    REFLECTED(FunnelUIComponentReference, ServerUpdatableConfig);

public:
    /// Whether the row with that position and id is the one meant. Outside a list, every wrapper is.
    bool Selects(int position, const std::optional<std::string>& elementId) const;

    /// How the hint shows; with none, the control blinks.
    std::vector<ActionBehaviourInfo> Behaviours;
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
    /// Set by a tutorial for as long as its order holds.
    ReactiveProperty<const IRecyclerViewOverrideSorting*> OverrideSortingMethod;
};

}  // namespace paxhaven
