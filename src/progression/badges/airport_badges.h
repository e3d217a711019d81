#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/path_holders.h"
#include "engine/scene/behaviour.h"
#include "save/rows/buildable_rows.h"

namespace paxhaven {

class AirportData;
class Buildable;
class CapacityInfo;
class EngineFuelDepotInfo;
class NotificationBadgeTreeElement;
class NotificationBadgeView;

/// The rules of the airports list's badges, one leaf per airport, read from what each airport saved.
namespace AirportBadgeRules {
/// When the latest upgrade among the buildings was bought: of each building, its upgrade of the highest level.
std::optional<std::int64_t> GetLastUpgrade(const std::vector<const EquipmentRow*>& rows);
/// The level that a building's capacity is read at: that of its highest upgrade, 0 without any.
int CapacityLevel(const EquipmentRow& row);
int CapacityAt(const CapacityInfo& info, int level);
/// Held over capacity; `whenEmpty` for no capacity at all.
float FillRatio(float held, float capacity, float whenEmpty);
/// Whether the last upgrade is recent enough for the airport to be left alone.
bool InGracePeriod(std::optional<std::int64_t> lastUpgrade, std::int64_t now, int graceDays);
}  // namespace AirportBadgeRules

/// Each refresh, a badge on an airport whose cabin-cleaning buildings are nearly full of garbage.
class AirportCabinCleaningNotificationManager final : public Behaviour {
    REFLECTED(AirportCabinCleaningNotificationManager, Behaviour);

public:
    void Refresh();
    void RefreshNotification(const AirportData& airport);
    float ComputeFillRatio(const std::vector<CabinCleaningBuildingRow>& rows) const;

private:
    void OnEnable() override { Refresh(); }

    float notificationThreshold = 0.85f;
    int graceDurationOnNewUpgradeInDays = 1;
    Ref<NotificationBadgeTreeElement> treeElement;
    Ref<CapacityInfo> cabinCleaningCapacityInfo;
};

/// Each refresh, a badge on an airport whose catering buildings are running out of meals.
class AirportCateringNotificationManager final : public Behaviour {
    REFLECTED(AirportCateringNotificationManager, Behaviour);

public:
    void Refresh();
    void RefreshNotification(const AirportData& airport);
    float ComputeFillRatio(const std::vector<CateringBuildingRow>& rows) const;

private:
    void OnEnable() override { Refresh(); }

    float notificationThreshold = 0.15f;
    int graceDurationOnNewUpgradeInDays = 1;
    Ref<NotificationBadgeTreeElement> treeElement;
    Ref<CapacityInfo> cateringCapacityInfo;
};

/// Each refresh, a badge on an airport whose fuel, with what is on order, runs low.
class AirportFuelRunningLowNotificationManager final : public Behaviour {
    REFLECTED(AirportFuelRunningLowNotificationManager, Behaviour);

public:
    void Refresh();
    void RefreshNotification(const AirportData& airport);
    float ComputeFillRatio(int airportDatabaseId) const;
    float ComputeFillRatio(const std::vector<FuelDepotRow>& depots, float ordered) const;
    const EngineFuelDepotInfo& GetConfig(const FuelDepotRow& row) const;

private:
    void OnEnable() override { Refresh(); }

    float notificationThreshold = 0.15f;
    Ref<NotificationBadgeTreeElement> treeElement;
    Ref<EngineFuelDepotInfo> fuelDepotConfigTier1, fuelDepotConfigTier2;
    Ref<Buildable> fuelDepotTemplateTier1, fuelDepotTemplateTier2;
};

/// Each refresh, a badge on an airport whose taxiway, runway or ramps are worn.
class AirportWearNotificationManager final : public Behaviour {
    REFLECTED(AirportWearNotificationManager, Behaviour);

public:
    /// In single precision: a wear of exactly 0.15 is above it.
    float WearThreshold() const { return 1 - notificationThreshold; }
    void Refresh(const AirportData& airport);
    bool ComputeNotificationIsActive(int airportDatabaseId) const;
    bool IsWorn(const std::vector<TaxiwayRow>& taxiways, const std::vector<RunwayRow>& runways,
                const std::vector<RampRow>& ramps) const;

private:
    void OnEnable() override;

    float notificationThreshold = 0.85f;
    Ref<NotificationBadgeTreeElement> treeElement;
};

/// Each refresh, a badge on each locked airport whose every condition is met.
class AirportIsUnlockableNotificationManager final : public Behaviour {
    REFLECTED(AirportIsUnlockableNotificationManager, Behaviour);

public:
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    Ref<NotificationBadgeTreeElement> treeElement;
};

/// From the game's readiness on, a leaf of 1 for each locked airport, gone once it is unlocked: until the player has
/// seen that the airport is new.
class NewAirportNotificationManager final : public GameReadyBehaviour {
    REFLECTED(NewAirportNotificationManager, GameReadyBehaviour);

    void OnGameReady() override;

    Ref<NotificationBadgeTreeElement> newAirportNotificationTree;
};

/// The same, in a tree of its own: until the player has watched the airport's preview.
class AirportPreviewSeenNotificationManager final : public GameReadyBehaviour {
    REFLECTED(AirportPreviewSeenNotificationManager, GameReadyBehaviour);

    void OnGameReady() override;

    Ref<NotificationBadgeTreeElement> airportSeenNotificationTree;
};

/// The path of an airport card's badges: the airport's id, once the card has its model. It follows the model while
/// enabled, so that a card the list takes back and gives another airport reads that airport's leaves.
class AirportNotificationBadgePathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(AirportNotificationBadgePathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return path; }

private:
    void OnEnable() override;

    ReactiveProperty<std::optional<std::string>> path;
};

/// Its child shows only while the airport's card is folded.
class OnlyVisibleWhenItemIsFolded final : public Behaviour {
    REFLECTED(OnlyVisibleWhenItemIsFolded, Behaviour);

    void OnEnable() override;

    Ref<SceneObject> controlledChild;
};

/// Its child shows while at least one of the badges shows, or while none of them does.
class NotificationVisibilityRule : public Behaviour {
    REFLECTED(NotificationVisibilityRule, Behaviour);

protected:
    virtual bool IsShownWhen(bool anyVisible) const = 0;

private:
    void OnEnable() override;

    Ref<SceneObject> controlledChild;
    std::vector<Ref<NotificationBadgeView>> notificationBadgeViews;
};

class VisibleWhenAtLeastOneNotificationIsVisible final : public NotificationVisibilityRule {
    REFLECTED(VisibleWhenAtLeastOneNotificationIsVisible, NotificationVisibilityRule);

    bool IsShownWhen(bool anyVisible) const override { return anyVisible; }
};

class VisibleWhenNoneNotificationIsVisible final : public NotificationVisibilityRule {
    REFLECTED(VisibleWhenNoneNotificationIsVisible, NotificationVisibilityRule);

    bool IsShownWhen(bool anyVisible) const override { return !anyVisible; }
};

}  // namespace paxhaven
