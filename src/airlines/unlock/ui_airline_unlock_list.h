#pragma once

#include <map>

#include "ui/framework/lists/adapters/typed_adapter.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class PlayerAirline;
class Toggle;

class UIAirlineUnlockAdapter final : public TypedAdapter<Ptr<PlayerAirline>> {
    REFLECTED(UIAirlineUnlockAdapter, Adapter);

public:
    using Airlines = std::vector<Ptr<PlayerAirline>>;

    /// Changes nothing when an airline whose place is forced is not among them.
    void SetItems(Airlines airlines);
    /// Only while a tutorial runs and the list has cards.
    void SetAirlineOrder(const std::string& airlineId, int position);
    void DismissForcedAirlineOrder() { _forcedOrderAirlineIds.clear(); }

    std::uint32_t GetItemViewType(int position) const override;
    std::vector<std::uint32_t> GetItemViewTypes() const override { return {0, 1}; }
    Ref<ViewHolder> GetTemplateForType(std::uint32_t viewType) const override {
        return viewType == 0 ? _lockedItem : _unlockedItem;
    }

private:
    Ref<ViewHolder> _lockedItem, _unlockedItem;
    std::map<std::string, int> _forcedOrderAirlineIds;
    Subscription _replacement;
};

/// The window that lists the airlines of the airport, and unlocks them.
class UIAirlineUnlockList final : public UIWindow {
    REFLECTED(UIAirlineUnlockList, UIWindow);

public:
    void SetAirlineOrder(const std::string& airlineId, int position) { _adapter->SetAirlineOrder(airlineId, position); }

private:
    struct Filter {
        Ref<Toggle> toggle;
        bool (*passes)(const PlayerAirline&);
    };

    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

    std::array<Filter, 5> Filters() const;
    UIAirlineUnlockAdapter::Airlines Passing(const Filter& filter) const;
    /// Sorts the airlines anew, and shows those of the filter that is on; all of them when it would leave none.
    void Refresh();
    void SetToggleEnabled() const;

    Ref<UIAirlineUnlockAdapter> _adapter;
    Ref<Toggle> _favoriteToggle, _allToggle, _shToggle, _mhToggle, _lhToggle;
    UIAirlineUnlockAdapter::Airlines _viewList;
};

}  // namespace paxhaven
