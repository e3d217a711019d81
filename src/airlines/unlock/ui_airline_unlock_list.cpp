/*
 * Fills the airline window in two stages. The window sorts the airport's airlines by weight into
 * _viewList and picks those that pass the toggle that is on; the adapter then moves airlines with
 * a forced place and replaces its items. Turning a toggle on filters the existing _viewList, while
 * opening the window or changing a favourite goes through Refresh, which reads the airlines anew.
 * Forced places are taken only during a tutorial and are dropped when the window closes.
 */
#include "airlines/unlock/ui_airline_unlock_list.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/constants/feature_ids.h"
#include "foundation/logging/logs.h"
#include "foundation/player/player_data.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "save/player.h"
#include "save/tables/used_feature_table.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

REFLECT(UIAirlineUnlockAdapter, _lockedItem, _unlockedItem);
REFLECT(UIAirlineUnlockList, _adapter, _favoriteToggle, _allToggle, _shToggle, _mhToggle, _lhToggle);

// These numbers must agree with GetViewType of the two card classes and with GetTemplateForType,
// or a card is bound to the wrong template.
std::uint32_t UIAirlineUnlockAdapter::GetItemViewType(int position) const {
    return Items()[position]->IsUnlocked().Value() ? 1 : 0;
}

void UIAirlineUnlockAdapter::SetItems(Airlines airlines) {
    // Sorted by place, because an insertion shifts all that follows it. With A forced to 0 and B
    // to 2, the list C, D, A, B becomes A, C, D, B and then A, C, B, D. Placing B first would
    // leave it at 3 once A moved to the front.
    std::multimap<int, std::string> byPosition;
    for (const auto& [id, position] : _forcedOrderAirlineIds) byPosition.emplace(position, id);
    for (const auto& [position, id] : byPosition) {
        const auto found = std::ranges::find_if(airlines, [&](const auto& each) { return each->AirlineId() == id; });
        if (found == airlines.end()) {
            Logs::Airline.Warning().Write("Trying to force order {} but it doesn't exist in the list.", id);
            return;
        }
        // Copied before the erase, which invalidates the iterator.
        const Ptr<PlayerAirline> airline = *found;
        airlines.erase(found);
        // The size is taken after the erase, so a place beyond the end means last: place 9 among
        // four airlines becomes index 3.
        airlines.insert(airlines.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(airlines)), airline);
    }

    const Ref<FunnelUIScrollView> funnel = GetComponent<FunnelUIScrollView>();
    funnel->StartListLoading();
    _replacement = ReplaceObservable(std::move(airlines), ReplacingMode::Override).Subscribe([this, funnel] {
        // Cards that come in before the first one would otherwise lie out of sight.
        NotifyDataSetChanged();
        GetRecyclerView()->AddPostUpdateViewsCall([funnel] { funnel->EndListLoading(); });
    });
}

void UIAirlineUnlockAdapter::SetAirlineOrder(const std::string& airlineId, int position) {
    if (!FunnelManager::IsInProgress() || Items().IsEmpty()) return;
    _forcedOrderAirlineIds[airlineId] = position;
    // Reorders only the cards shown now. The entry stays in the map, so later calls of SetItems
    // apply it too.
    SetItems(Items().ToList());
}

std::array<UIAirlineUnlockList::Filter, 5> UIAirlineUnlockList::Filters() const {
    return {{{_allToggle, [](const PlayerAirline&) { return true; }},
             {_favoriteToggle, [](const PlayerAirline& each) { return each.FavoriteAirline().Value(); }},
             {_shToggle, [](const PlayerAirline& each) { return each.GetAirline()->HasShortHaul(); }},
             {_mhToggle, [](const PlayerAirline& each) { return each.GetAirline()->HasMediumHaul(); }},
             {_lhToggle, [](const PlayerAirline& each) { return each.GetAirline()->HasLongHaul(); }}}};
}

UIAirlineUnlockAdapter::Airlines UIAirlineUnlockList::Passing(const Filter& filter) const {
    UIAirlineUnlockAdapter::Airlines airlines = _viewList;
    std::erase_if(airlines, [&](const auto& each) { return !filter.passes(*each); });
    return airlines;
}

void UIAirlineUnlockList::InitializeActions() {
    // The handler copies the filter, since the array from Filters() is gone after the loop.
    // WhereTrue ignores the toggle that goes off, so one switch fills the list once.
    for (const Filter& filter : Filters())
        filter.toggle->OnValueChanged()
            .WhereTrue()
            .Subscribe([this, filter] { _adapter->SetItems(Passing(filter)); })
            .AddTo(this);
    // Skip(1) drops the value each airline already has, so only a real change of favourite
    // refreshes.
    ObserveElementsProperty(PlayerAirlineManager::Instance()->CurrentAirportAirlines(),
                            [](const Ptr<PlayerAirline>& airline) { return airline->FavoriteAirline().Skip(1); })
        .Subscribe([this] { Refresh(); })
        .AddTo(this);
    FunnelManager::Instance()->AFunnelIsInProgress().Subscribe([this] { SetToggleEnabled(); }).AddTo(this);
}

void UIAirlineUnlockList::OpenActions() {
    _allToggle->SetIsOn(true);
    // Needed even after the toggle's handler has run, because that one filters the _viewList of
    // the previous Refresh.
    Refresh();
    Player::Data().GetFeatureRow(FeatureIds::UnlockAirlineWindowId)->SetUsed();
}

void UIAirlineUnlockList::CloseActions() {
    // Covers all airlines of the airport, including those that a filter kept out of sight.
    for (const auto& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
        airline->UpdateLastRelationshipSeenInUI();
    _adapter->DismissForcedAirlineOrder();
    _adapter->Clear();
}

void UIAirlineUnlockList::Refresh() {
    _viewList = PlayerAirlineManager::Instance()->CurrentAirportAirlines().ToList();
    // Lowest weight first; equal weights keep the manager's order.
    std::ranges::stable_sort(_viewList, {}, [](const Ptr<PlayerAirline>& each) { return each->Weight(); });
    for (const Filter& filter : Filters()) {
        if (!filter.toggle->IsOn()) continue;
        const auto airlines = Passing(filter);
        // Happens, for instance, when the last favourite is unmarked while the favourites are
        // shown.
        airlines.empty() ? _allToggle->SetIsOn(true) : _adapter->SetItems(airlines);
    }
    SetToggleEnabled();
}

// A tutorial locks all five toggles. Otherwise a filter that nothing passes is locked, and the one
// for all stays open even for an empty list.
void UIAirlineUnlockList::SetToggleEnabled() const {
    for (const Filter& filter : Filters())
        filter.toggle->SetInteractable(!FunnelManager::IsInProgress() &&
                                       (filter.toggle == _allToggle || !Passing(filter).empty()));
}

}  // namespace paxhaven
