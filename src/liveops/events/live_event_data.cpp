/*
 * Holds what an event does to the wallet and the airport, as lists of actions that run one by one
 * against the LiveEvent passed to them. The skin actions share a choice of targets and recognise
 * the event by the id of its definition, not that of its schedule entry. Setting and removing both
 * deal in free skins alone, so the two mirror each other. The Christmas clean-up goes further and
 * sells what the event brought, whether it stands in the airport or waits in storage.
 */
#include "liveops/events/live_event_data.h"

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/vehicles/vehicle.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/content/game_data.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/financial_operation.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_manager.h"
#include "progression/missions/mission.h"
#include "save/gateway/save_table.h"
#include "save/rows/buildable_rows.h"
#include "save/tables/buildable_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"

namespace paxhaven {

REFLECT(LiveEventData, _eventName, _startActions, _endActions, OPTIONAL(_eventCurrencyInfo),
        OPTIONAL(_homepageEventMissionsButtonIcon), _eventMissionsBackgroundURL, _shopCategoryBackgroundURL,
        OPTIONAL(_shopCategoryBackgroundIcon));
REGISTER_TYPE("LiveEventDataList", LiveEventDataList);
REFLECT(ConvertEventTokenLiveEventAction);
REFLECT(SetEventTokenAmountLiveEventAction, _mode, _amount);
REFLECT(BuildableEventSkinAction, _mode, OPTIONAL(_buildables));
REFLECT(SetBuildableEventSkinAction);
REFLECT(RemoveBuildableEventSkinAction);
REFLECT(RemoveChristmasEquipmentsAction);

namespace {

// Takes the mode as a number because a value outside the enum has no name to print; a mode of 7
// ends the message with "has no mode 7".
[[noreturn]] void ThrowBadMode(std::string_view action, int mode) {
    throw std::out_of_range(fmt::format("{} has no mode {}", action, mode));
}

const Ref<BuildableViewInfo>& ViewInfoOf(const Buildable& buildable) {
    return buildable.Configuration()->ViewInfo();
}

/// Sells one that waits in storage as one standing is sold: its share of the price comes back, and its row leaves the
/// save and the storage. A gift factory has no upgrades to refund.
void SellStored(const Buildable& model, const BuildableRow& row) {
    const BuildableConfiguration& kind = *model.Configuration();
    // The price is turned into dollars before the share is taken, and the result is rounded down:
    // a price worth 1001 dollars at a share of 0.5 gives back 500.
    const int dollars =
        FloorToInt(kind.SellPercentage() * static_cast<float>(CurrencyManager::ConvertToDollar(kind.Price())));
    CurrencyManager::AddAmount({FinancialOperationId::Dismantling, CurrencyType::Dollar, dollars,
                                FinancialOperationUtils::BuildableFinancialCategory(model), true});
    VelkorAnalytics::LogEvent("builder_element_sold", false, true, {{"element_id", kind.Id()}});
    // The save is addressed by the row's UID but the storage by kind. Both have to be updated, or
    // they would disagree on what is still stored.
    Saved<BuildableTables>().RemoveBuildable(model.GetTableName(), row.UID);
    PlayerInventory::Get().Buildables->Remove(kind);
}

}  // namespace

// The checks go from left to right: the main event is read only once there is a manager and an
// event in progress. Definitions are compared by id, not by pointer.
bool LiveEventData::IsInProgress() const {
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    return events && events->MainEventInProgress() && events->MainEvent().Value()->Data()->Id() == Id();
}

void ConvertEventTokenLiveEventAction::Execute(const LiveEvent&) {
    CurrencyManager::Convert(CurrencyType::Event);
}

// The mode is checked before the wallet is touched, so a bad one throws and leaves the tokens as
// they were. An entry that gives no initial amount counts as 0.
void SetEventTokenAmountLiveEventAction::Execute(const LiveEvent& event) {
    if (_mode != Mode::FromJson && _mode != Mode::CustomAmount)
        ThrowBadMode("SetEventTokenAmountLiveEventAction", static_cast<int>(_mode));
    CurrencyManager::SetAmount(CurrencyType::Event, _mode == Mode::FromJson ? event.InitialTokenAmount() : _amount);
}

// Picks by type and keeps the order of the end actions. A new kind of end action that changes the
// airport has to be added here, or airports that were not in play at the end would keep its
// effects.
LiveEventData::Actions LiveEventData::AirportEndActions() const {
    Actions actions;
    for (const Ref<LiveEventAction>& action : _endActions) {
        if (action.Is<RemoveBuildableEventSkinAction>() || action.Is<RemoveChristmasEquipmentsAction>())
            actions.push_back(action);
    }
    return actions;
}

// Kinds are matched by id, so each standing buildable of a chosen kind stays in: with A chosen, A,
// B, A becomes A, A. Null entries are passed over, and an empty choice gives no targets, not all
// of them.
std::vector<Ref<Buildable>> BuildableEventSkinAction::Targets() const {
    std::vector<Ref<Buildable>> all = GameEngine::BuildableManager().Buildables().ToList();
    if (_mode == Mode::AllBuildables) return all;
    if (_mode != Mode::SelectedBuildables) ThrowBadMode(GetType().Name(), static_cast<int>(_mode));
    std::erase_if(all, [&](const Ref<Buildable>& buildable) {
        return std::ranges::none_of(_buildables, [&](const Ref<BuildableConfiguration>& configuration) {
            return configuration && configuration->Id() == buildable->BuildableId();
        });
    });
    return all;
}

// A buildable keeps the skin it has when its kind has no view info, no skin for this event, or one
// that isn't free.
void SetBuildableEventSkinAction::Execute(const LiveEvent& event) {
    const std::string& eventId = event.Data()->Id();
    for (const Ref<Buildable>& buildable : Targets()) {
        const Ref<BuildableViewInfo>& view = ViewInfoOf(*buildable);
        const Ref<BuildableSkin> skin = view ? view->GetSkinByEventId(eventId) : nullptr;
        if (skin && BuildableSkinExtensions::IsFree(*skin)) buildable->SetSkinAndApply(skin, true);
    }
}

void RemoveBuildableEventSkinAction::Execute(const LiveEvent& event) {
    const std::string& eventId = event.Data()->Id();
    for (const Ref<Buildable>& buildable : Targets()) {
        const Ref<BuildableSkin>& skin = buildable->GetSkin();
        // A skin that has to be paid for stays on after the event, and so does one of another
        // event. That makes it harmless to run this late, in an airport entered after the end.
        const bool isThisEventsFreeSkin = skin && skin->IsEventContent() && skin->Event() &&
                                          skin->Event()->Id() == eventId && BuildableSkinExtensions::IsFree(*skin);
        if (!isThisEventsFreeSkin) continue;
        if (const Ref<BuildableViewInfo>& view = ViewInfoOf(*buildable))
            buildable->SetSkinAndApply(view->GetDefaultSkinForCurrentAirport(), true);
    }
}

void RemoveChristmasEquipmentsAction::Execute(const LiveEvent&) {
    // The carts are looked up through their depots, and the list of depots is copied before
    // anything is sold.
    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    for (const Ref<VehicleDepot>& depot : buildables.All<VehicleDepot>().ToList()) {
        for (const Ref<IVehicle>& cart : depot->TrucksOf(VehicleType::ChristmasCart)) {
            if (const Ref<Vehicle> vehicle = cart.As<Vehicle>()) vehicle->Sell();
        }
    }
    // One still under works, or built and waiting to be opened, is the event's too: opened after the end, it would
    // stand idle at its daily cost, as no airline then asks for gifts.
    for (const Ref<Buildable>& owned : buildables.GetOwnedBuildables()) {
        const Ref<ChristmasFactory> factory = owned.As<ChristmasFactory>();
        if (!factory) continue;
        // Closing comes first because the sale may be refused while the factory is open. A failure
        // of either step is logged and the loop goes on, so one factory can't hold up the rest.
        if (!factory->TrySetClosed(true, GameEngine::GetTime())) Logs::LiveEvent.Error().Write("Couldn't close");
        if (!factory->TrySell()) Logs::LiveEvent.Error().Write("Couldn't sell, is it closed?");
    }
    // One put in storage is the event's as well: put down again after the end, it would serve no airline either.
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations()) {
        if (kind->SubCategory() != BuildableSubCategory::ChristmasFactory) continue;
        const Ref<Buildable> model = kind->GetBuildable();
        if (!model.Is<ChristmasFactory>()) continue;
        // The rows are asked for by type, so the template is compared too: each is refunded at the
        // price of its own kind, and one that turns up under two kinds is sold once.
        for (const Ptr<BuildableRow>& row : model->GetStashedBuildablesOfSameType())
            if (row->TemplateId == kind->Id()) SellStored(*model, *row);
    }
}

}  // namespace paxhaven
