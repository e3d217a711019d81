/*
 * Sorts every known buildable configuration into the lists that the catalogue reads. An
 * airport-wide filter runs first. Its survivors are then tested separately for the available and
 * the visible list, and the constructable list is drawn from the visible one, with owned kinds
 * added at the end. UpdateContent recomputes it all from nothing, once when the game is ready and
 * then at the end of a frame in which a merged source has fired. The shared subject triggers last,
 * when every list is full.
 */
#include "airport/builder/catalog/builder_content_manager.h"

#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/player_level_manager.h"
#include "foundation/logging/logs.h"
#include "liveops/events/live_event_manager.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {
namespace {

using namespace BuildableExtensions;
using DisplayMode = BuildableConfiguration::BuilderDisplayMode;

Static<Subject<>> contentRefreshed;

bool IsOffered(ServiceType type) {
    return std::ranges::any_of(Airport::Current()->Services(),
                               [=](const Ref<Service>& service) { return service->Type() == type; });
}

// An owned kind passes at once if it has no airline or the player has data for that airline here.
// Owned but without such data, it still has to pass the tests below.
bool FilterAirportContent(const BuildableConfiguration& kind) {
    const Ref<Airline>& airline = kind.GetAirline();
    if (ExistInInventory(kind) &&
        (!airline || PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline->Id())))
        return true;
    // A kind with an airline is judged by that airline's availability alone; its own is not asked.
    if (!(airline ? AirlineExtensions::IsAvailableInCurrentAirport(*airline) : IsAvailableInCurrentAirport(kind)))
        return false;
    // No other prefab has to be loaded.
    if (kind.SubCategory() != BuildableSubCategory::Ramp && kind.SubCategory() != BuildableSubCategory::Fuel &&
        kind.Category() != BuildableCategory::Service)
        return true;

    const Ref<Buildable> model = kind.GetBuildable();
    if (const auto ramp = model.As<Ramp>()) return HaulTypeExtensions::IsAvailable(ramp->RampHaul());
    if (model.Is<GeneralAviationRamp>()) return HaulTypeExtensions::IsAvailable(HaulType::GeneralAviation);
    if (model.Is<FuelDepot>()) return IsOffered(ServiceType::Fuel);
    // A service kind whose model is not service equipment passes. One that is passes only if the
    // airport runs a service of the same type.
    const auto building = model.As<ServiceEquipment>();
    return !building || IsOffered(building->GetService()->Type());
}

/// `byDisplayMode` is the answer when its display mode settles the matter.
bool IsListed(const BuildableConfiguration& kind, std::optional<bool> byDisplayMode) {
    const Ref<Airline>& airline = kind.GetAirline();
    // The order of these tests is the rule: owning a kind beats everything, and an airline that is
    // not playable refuses even a featured one.
    if (ExistInInventory(kind)) return true;
    if (airline && !LiveOpsUtils::IsPlayable(*airline)) return false;
    if (byDisplayMode) return *byDisplayMode;
    // Reached only when the display mode left it open. A kind without an airline passes; one with
    // an airline needs its blueprint or its airline unlocked.
    return (kind.NeedsBlueprint() && IsBlueprintUnlocked(kind)) || !airline ||
           BuilderContentManager::IsUnlocked(*airline);
}

// Featured and Hidden both settle as yes here, so a hidden kind can be available without being
// visible.
bool IsAvailableInternal(const BuildableConfiguration& kind) {
    return IsListed(kind, kind.DisplayMode() == DisplayMode::Featured || kind.DisplayMode() == DisplayMode::Hidden
                              ? std::optional(true)
                              : std::nullopt);
}

bool IsVisibleInternal(const BuildableConfiguration& kind) {
    if (kind.DisplayMode() == DisplayMode::Featured) return IsListed(kind, true);
    // Hiding works on kinds that are sold. A hidden one that can't be sold falls through to the
    // blueprint and airline tests.
    return IsListed(
        kind, kind.DisplayMode() == DisplayMode::Hidden && !kind.CantSell() ? std::optional(false) : std::nullopt);
}

/// Of one that is visible.
bool IsPurchasable(const BuildableConfiguration& kind) {
    if (kind.CantSell() && !ExistInInventory(kind)) return false;
    // An unlocked blueprint is enough by itself: neither the level nor the airline is looked at.
    if (kind.NeedsBlueprint()) return IsBlueprintUnlocked(kind);
    // Matters for featured kinds only. An unowned kind of another mode with no blueprint became
    // visible only because its airline was unlocked.
    const bool awaitsAirline =
        kind.GetAirline() && !BuilderContentManager::IsUnlocked(*kind.GetAirline()) && !kind.PurchasableBeforeAirline();
    return !(kind.DisplayMode() == DisplayMode::Featured && awaitsAirline) && IsAvailableAtCurrentLevel(kind);
}

}  // namespace

REFLECT(BuilderContentManager);

Observable<Unit> BuilderContentManager::ObserveContentRefreshed() {
    return *contentRefreshed;
}

bool BuilderContentManager::IsUnlocked(const Airline& airline) {
    const auto own = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline.Id());
    // An airline without player data in this airport counts as locked.
    return own && own->IsUnlocked().Value();
}

void BuilderContentManager::OnGameReady() {
    UpdateContent();
    const PlayerInventory& inventory = PlayerInventory::Get();
    // The sources are reduced to a bare signal, because a rebuild doesn't care what changed.
    // Throttling turns a burst within one frame into a single rebuild. The level's first value is
    // skipped, as the call above has already built the lists.
    inventory.Blueprints->OnUpdate()
        .AsUnit()
        .Merge(inventory.Blueprints->OnDelete().AsUnit())
        .Merge(inventory.Buildables->OnUpdate().AsUnit())
        .Merge(inventory.Buildables->OnDelete().AsUnit())
        .Merge(PlayerLevelManager::Instance()->ObserverLevel().SkipFirst().AsUnit())
        .Merge(PlayerAirlineManager::Instance()->OnAirlineUnlock().AsUnit())
        .ThrottleToEndOfFrame()
        .Subscribe([this] { UpdateContent(); })
        .AddTo(this);
}

void BuilderContentManager::UpdateContent() {
    for (Kinds* list : {&_available, &_visible, &_constructable}) list->Clear();
    const std::vector<Ref<BuildableConfiguration>> all = GameAssetCache::GetBuildableConfigurations();
    std::vector<Ref<BuildableConfiguration>> airportContent;
    for (const Ref<BuildableConfiguration>& kind : all) {
        if (!kind) {
            Logs::RemoteAssets.Error().Write("FilterAirportContent with a NULL buildable configuration.");
            continue;
        }
        if (FilterAirportContent(*kind)) airportContent.push_back(kind);
    }
    // Observers of the lists see them filled one after the other.
    for (const Ref<BuildableConfiguration>& kind : airportContent)
        if (IsAvailableInternal(*kind)) _available.Add(kind);
    for (const Ref<BuildableConfiguration>& kind : airportContent)
        if (IsVisibleInternal(*kind)) _visible.Add(kind);
    // Reads the visible list, so that one has to be complete by now.
    for (const Ref<BuildableConfiguration>& kind : _visible) {
        if (IsPurchasable(*kind)) _constructable.Add(kind);
    }
    // Goes through all kinds rather than the filtered ones, so that something owned stays
    // placeable even where the airport filter dropped it. The IsConstructable test prevents
    // duplicates, and null entries have to be skipped again.
    for (const Ref<BuildableConfiguration>& kind : all) {
        if (kind && ExistInInventory(*kind) && !IsConstructable(kind)) _constructable.Add(kind);
    }
    contentRefreshed->Trigger();
}

std::vector<Ref<Airline>> BuilderContentManager::GetCurrentAirlines() const {
    std::vector<Ref<Airline>> airlines;
    // Airlines come out in the order in which their first visible kind stands in the list.
    for (const Ref<BuildableConfiguration>& kind : _visible) {
        if (kind->GetAirline() && std::ranges::count(airlines, kind->GetAirline()) == 0)
            airlines.push_back(kind->GetAirline());
    }
    return airlines;
}

}  // namespace paxhaven
