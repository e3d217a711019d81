/*
 * Turns each airport's saved buildings and orders into leaves of badge trees, keyed by the
 * airport's id, and decides when an airport card's badge objects show. The cleaning, catering,
 * fuel and wear managers walk the unlocked airports when enabled, fetch the saved rows and compare
 * a ratio or a wear value with a threshold, sharing the arithmetic in AirportBadgeRules. The
 * managers of locked airports either test unlock conditions on a refresh or mirror the reactive
 * list of locked airports. The components at the end bind a card's model and badge views to a path
 * and to a child's visibility, for as long as they are enabled.
 */
#include "progression/badges/airport_badges.h"

#include "airport/buildables/buildable.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/upgrade_info.h"
#include "datastores/badges/attach_to_tree_element.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/badges/notification_badge_view.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/airports/airport_unlock_conditions.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/airport_card_view_models.h"
#include "save/gateway/save_table.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/service_order_tables.h"
#include "simulation/core/game_date.h"

namespace paxhaven {
namespace {

constexpr double kSecondsPerDay = 24 * 3600;

// Row picks the kind of equipment to fetch. The rows come back by value, so a caller has to keep
// the vector for as long as it holds pointers into it.
template <class Row>
std::vector<Row> SavedOf(const AirportData& airport) {
    return Saved<BuildableTables>().FetchEquipmentsOfAirport<Row>(airport.DatabaseId());
}

// Gives GetLastUpgrade one view of rows of different types. The pointers refer to the elements of
// the vector passed in, so it must outlive the result and must not grow meanwhile.
template <class Row>
std::vector<const EquipmentRow*> AsEquipment(const std::vector<Row>& rows) {
    std::vector<const EquipmentRow*> all;
    for (const Row& row : rows) all.push_back(&row);
    return all;
}

/// The upgrade of the highest level, the first of equals.
const EquipmentUpgradeRow* HighestUpgrade(const EquipmentRow& row) {
    // The strict comparison below keeps the earlier of two upgrades of equal level. Null means
    // that the building has no upgrade, and the pointer is good only as long as the row.
    const EquipmentUpgradeRow* highest = nullptr;
    for (const EquipmentUpgradeRow& upgrade : row.Upgrades)
        if (!highest || upgrade.Level > highest->Level) highest = &upgrade;
    return highest;
}

// Null when there is no holder, which the refreshes take as nothing to do. Otherwise it points at
// the holder's own list and is not a copy.
const AirportsHolder::Airports* Unlocked() {
    const Ref<AirportsHolder>& holder = AirportsHolder::Instance();
    return holder ? &holder->UnlockedAirports() : nullptr;
}

}  // namespace

// The methods of these classes read the listed members but never assign them, so a new configured
// member belongs in this list too.
REFLECT(AirportCabinCleaningNotificationManager, notificationThreshold, graceDurationOnNewUpgradeInDays, treeElement,
        cabinCleaningCapacityInfo);
REFLECT(AirportCateringNotificationManager, notificationThreshold, graceDurationOnNewUpgradeInDays, treeElement,
        cateringCapacityInfo);
REFLECT(AirportFuelRunningLowNotificationManager, notificationThreshold, treeElement, fuelDepotConfigTier1,
        fuelDepotConfigTier2, fuelDepotTemplateTier1, fuelDepotTemplateTier2);
REFLECT(AirportWearNotificationManager, notificationThreshold, treeElement);
REFLECT(AirportIsUnlockableNotificationManager, treeElement);
REFLECT(NewAirportNotificationManager, newAirportNotificationTree);
REFLECT(AirportPreviewSeenNotificationManager, airportSeenNotificationTree);
// No member is listed, because path is filled at run time by OnEnable.
REFLECT(AirportNotificationBadgePathHolder);
REFLECT(OnlyVisibleWhenItemIsFolded, controlledChild);
REFLECT(NotificationVisibilityRule, controlledChild, notificationBadgeViews);
REFLECT(VisibleWhenAtLeastOneNotificationIsVisible);
REFLECT(VisibleWhenNoneNotificationIsVisible);

// The rules.

std::optional<std::int64_t> AirportBadgeRules::GetLastUpgrade(const std::vector<const EquipmentRow*>& rows) {
    // Level picks the upgrade within a building and time picks among buildings. With levels 1 and
    // 2 bought at 100 and 500 in one building, and level 1 at 800 in another, the result is 800.
    // Buildings without upgrades are passed over, and it stays empty when none has any.
    std::optional<std::int64_t> latest;
    for (const EquipmentRow* row : rows)
        if (const EquipmentUpgradeRow* highest = HighestUpgrade(*row))
            latest = std::max(latest.value_or(highest->Timestamp), highest->Timestamp);
    return latest;
}

int AirportBadgeRules::CapacityLevel(const EquipmentRow& row) {
    const EquipmentUpgradeRow* highest = HighestUpgrade(row);
    return highest ? highest->Level : 0;
}

int AirportBadgeRules::CapacityAt(const CapacityInfo& info, int level) {
    // A level outside the table reads its nearest end: with four entries, level 6 reads index 3.
    // The check for an empty table has to come first, since clamp needs an upper bound no lower
    // than 0.
    const auto& levels = info.UpgradeLevels();
    if (levels.empty()) return 0;
    return levels[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))].Capacity();
}

float AirportBadgeRules::FillRatio(float held, float capacity, float whenEmpty) {
    // The caller chooses whenEmpty so that an airport without capacity falls on the quiet side of
    // its own threshold. The test also keeps a division by zero out of the comparison.
    return capacity == 0 ? whenEmpty : held / capacity;
}

bool AirportBadgeRules::InGracePeriod(std::optional<std::int64_t> lastUpgrade, std::int64_t now, int graceDays) {
    // Days are fractional and the limit is exclusive: with a grace of 1 day, 43200 seconds give
    // 0.5 and are inside, while 86400 give 1 and are outside. Without any upgrade there is no
    // grace.
    return lastUpgrade && static_cast<double>(now - *lastUpgrade) / kSecondsPerDay < graceDays;
}

// Cabin cleaning and catering.

float AirportCabinCleaningNotificationManager::ComputeFillRatio(
    const std::vector<CabinCleaningBuildingRow>& rows) const {
    // Garbage and capacity are summed over the airport before dividing, so one full building can
    // be offset by an empty one: 90 of 100 and 0 of 100 give 0.45, below the default threshold of
    // 0.85.
    float held = 0, capacity = 0;
    for (const CabinCleaningBuildingRow& row : rows) {
        held += row.CurrentGarbage;
        capacity += static_cast<float>(
            AirportBadgeRules::CapacityAt(*cabinCleaningCapacityInfo, AirportBadgeRules::CapacityLevel(row)));
    }
    // No capacity counts as no garbage, so an airport without such a building gets the value 0.
    return AirportBadgeRules::FillRatio(held, capacity, 0);
}

void AirportCabinCleaningNotificationManager::RefreshNotification(const AirportData& airport) {
    // Kept in a local because AsEquipment points into it.
    const auto rows = SavedOf<CabinCleaningBuildingRow>(airport);
    if (AirportBadgeRules::InGracePeriod(AirportBadgeRules::GetLastUpgrade(AsEquipment(rows)), GameDate::Now(),
                                         graceDurationOnNewUpgradeInDays))
        return treeElement->Remove(airport.Id());
    // Outside the grace period the leaf stays in the tree with 1 or 0, while during it the leaf is
    // taken out altogether. A ratio equal to the threshold already gives 1.
    treeElement->AddOrUpdate(airport.Id(), ComputeFillRatio(rows) >= notificationThreshold ? 1 : 0);
}

void AirportCabinCleaningNotificationManager::Refresh() {
    if (const auto* airports = Unlocked())
        for (const Ref<AirportData>& airport : *airports) RefreshNotification(*airport);
}

float AirportCateringNotificationManager::ComputeFillRatio(const std::vector<CateringBuildingRow>& rows) const {
    float held = 0, capacity = 0;
    for (const CateringBuildingRow& row : rows) {
        held += row.CurrentMeals;
        capacity += static_cast<float>(
            AirportBadgeRules::CapacityAt(*cateringCapacityInfo, AirportBadgeRules::CapacityLevel(row)));
    }
    // The opposite of cabin cleaning: low is bad here, so no capacity counts as full and stays
    // above the threshold.
    return AirportBadgeRules::FillRatio(held, capacity, 1);
}

void AirportCateringNotificationManager::RefreshNotification(const AirportData& airport) {
    const auto rows = SavedOf<CateringBuildingRow>(airport);
    if (AirportBadgeRules::InGracePeriod(AirportBadgeRules::GetLastUpgrade(AsEquipment(rows)), GameDate::Now(),
                                         graceDurationOnNewUpgradeInDays))
        return treeElement->Remove(airport.Id());
    // Meals run out downwards, hence the reversed comparison; a ratio equal to the threshold gives
    // 1.
    treeElement->AddOrUpdate(airport.Id(), ComputeFillRatio(rows) <= notificationThreshold ? 1 : 0);
}

void AirportCateringNotificationManager::Refresh() {
    if (const auto* airports = Unlocked())
        for (const Ref<AirportData>& airport : *airports) RefreshNotification(*airport);
}

// Fuel.

const EngineFuelDepotInfo& AirportFuelRunningLowNotificationManager::GetConfig(const FuelDepotRow& row) const {
    // Every template id other than that of tier 1 reads the capacities of tier 2.
    return row.TemplateId == fuelDepotTemplateTier1->BuildableId() ? *fuelDepotConfigTier1 : *fuelDepotConfigTier2;
}

float AirportFuelRunningLowNotificationManager::ComputeFillRatio(const std::vector<FuelDepotRow>& depots,
                                                                 float ordered) const {
    // Returns before the order is looked at, so an airport without a depot counts as full whatever
    // is on order.
    if (depots.empty()) return 1;
    float held = 0, capacity = 0;
    for (const FuelDepotRow& depot : depots) {
        held += depot.CurrentFuel;
        capacity += static_cast<float>(AirportBadgeRules::CapacityAt(*GetConfig(depot).GetCapacityInfo(),
                                                                     AirportBadgeRules::CapacityLevel(depot)));
    }
    // Fuel on order counts as if delivered: 100 held and 100 ordered of 1000 give 0.2 and no badge
    // at the default threshold of 0.15, where the held fuel alone would give 0.1 and a badge. The
    // result can exceed 1.
    return AirportBadgeRules::FillRatio(held + ordered, capacity, 1);
}

float AirportFuelRunningLowNotificationManager::ComputeFillRatio(int airportDatabaseId) const {
    const auto depots = Saved<BuildableTables>().FetchEquipmentsOfAirport<FuelDepotRow>(airportDatabaseId);
    // Every airport has its order row from its creation; without one nothing is on order.
    const std::optional<FuelOrderRow> order = Saved<ServiceOrderTables>().FetchFuelOrderFromSave(airportDatabaseId);
    return ComputeFillRatio(depots, order ? static_cast<float>(order->FuelQuantity) : 0);
}

void AirportFuelRunningLowNotificationManager::RefreshNotification(const AirportData& airport) {
    // There is no grace period for fuel, so the leaf is written on every refresh and never removed
    // here.
    treeElement->AddOrUpdate(airport.Id(), ComputeFillRatio(airport.DatabaseId()) <= notificationThreshold ? 1 : 0);
}

void AirportFuelRunningLowNotificationManager::Refresh() {
    if (const auto* airports = Unlocked())
        for (const Ref<AirportData>& airport : *airports) RefreshNotification(*airport);
}

// Wear.

bool AirportWearNotificationManager::IsWorn(const std::vector<TaxiwayRow>& taxiways,
                                            const std::vector<RunwayRow>& runways,
                                            const std::vector<RampRow>& ramps) const {
    // Only the first taxiway and the first runway are looked at, but every ramp is. Wear has to be
    // strictly above the threshold, and an empty list counts as not worn.
    const float threshold = WearThreshold();
    if (!taxiways.empty() && taxiways.front().WearPercentage > threshold) return true;
    if (!runways.empty() && runways.front().WearPercentage > threshold) return true;
    return std::ranges::any_of(ramps, [threshold](const RampRow& ramp) { return ramp.WearPercentage > threshold; });
}

bool AirportWearNotificationManager::ComputeNotificationIsActive(int airportDatabaseId) const {
    BuildableTables& saved = Saved<BuildableTables>();
    return IsWorn(saved.FetchBuildables<TaxiwayRow>(false, airportDatabaseId),
                  saved.FetchBuildables<RunwayRow>(false, airportDatabaseId),
                  saved.FetchBuildables<RampRow>(false, airportDatabaseId));
}

// A leaf exists only while something is worn; unlike the fill ratios, this one is removed rather
// than set to 0.
void AirportWearNotificationManager::Refresh(const AirportData& airport) {
    if (ComputeNotificationIsActive(airport.DatabaseId()))
        treeElement->AddOrUpdate(airport.Id(), 1);
    else
        treeElement->Remove(airport.Id());
}

void AirportWearNotificationManager::OnEnable() {
    if (const auto* airports = Unlocked())
        for (const Ref<AirportData>& airport : *airports) Refresh(*airport);
}

// Unlockable airports.

void AirportIsUnlockableNotificationManager::Refresh() {
    // Emptied first, so that airports unlocked since the last refresh lose their leaf. Without a
    // holder the tree is left empty.
    treeElement->Clear();
    const Ref<AirportsHolder>& holder = AirportsHolder::Instance();
    if (!holder) return;
    for (const Ref<AirportData>& airport : holder->LockedAirports()) {
        const auto& conditions = airport->UnlockConditions();
        // An airport with no conditions passes too, since all_of holds for an empty range.
        if (std::ranges::all_of(conditions, [](const Ref<AirportUnlockConditionData>& each) { return each->IsMet(); }))
            treeElement->AddOrUpdate(airport->Id(), 1);
    }
}

// Locked airports, followed as long as the game runs.

namespace {

// The holder is dereferenced unchecked, so this may be called only once it exists; both callers
// wait for OnGameReady. The caller has to keep the returned subscription, or the mirroring has no
// owner.
Subscription MirrorLockedAirports(const Ref<NotificationBadgeTreeElement>& tree) {
    return AttachToTreeElement(AirportsHolder::Instance()->LockedAirports(), tree,
                               [](const Ref<AirportData>& airport) { return airport ? airport->Id() : std::string(); });
}

}  // namespace

void NewAirportNotificationManager::OnGameReady() {
    // Bound to the component and not to its being enabled, unlike the subscriptions of the card
    // components below.
    MirrorLockedAirports(newAirportNotificationTree).AddTo(this);
}

void AirportPreviewSeenNotificationManager::OnGameReady() {
    MirrorLockedAirports(airportSeenNotificationTree).AddTo(this);
}

// What an airport card does with its badges.

void AirportNotificationBadgePathHolder::OnEnable() {
    // Ends on disable and starts anew on enable. The path is not reset in between, so it keeps the
    // last id until the next model arrives.
    GetModelObservableNotNull<IStableId>(this)
        .Subscribe([this](const ModelHandle<IStableId>& model) { path.SetValue(model->StableId()); })
        .AddToOnDisable(this);
}

void OnlyVisibleWhenItemIsFolded::OnEnable() {
    GetModelObservableNotNull<IAirportFoldState>(this)
        .DistinctUntilChanged()
        .Subscribe(
            [this](const ModelHandle<IAirportFoldState>& model) { controlledChild->SetActive(model->IsFolded()); })
        .AddToOnDisable(this);
}

void NotificationVisibilityRule::OnEnable() {
    // Hidden until every view has reported, because CombineLatest gives nothing before each source
    // has a value. This holds for the rule that shows its child when no badge is visible as well.
    controlledChild->SetActive(false);
    std::vector<Observable<bool>> visible;
    for (const Ref<NotificationBadgeView>& view : notificationBadgeViews) visible.push_back(view->IsVisible());
    // The views' states are reduced to one flag, which the derived class turns into a decision:
    // false, true, false gives true, which shows the child of the at-least-one rule and hides that
    // of the none rule.
    CombineLatest(visible)
        .Select([](const std::vector<bool>& each) { return std::ranges::find(each, true) != each.end(); })
        .Subscribe([this](bool anyVisible) { controlledChild->SetActive(IsShownWhen(anyVisible)); })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
