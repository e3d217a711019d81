// The missions that reward building the airport: constructing, owning, licensing, expanding, upgrading, repairing.

#include "airport/apron/apron_config.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable.h"
#include "airport/buildables/terminal/desks.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/equipment_info.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/content/game_data_initializer.h"
#include "economy/finance/airport_worth.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/events/messenger_events.h"
#include "progression/missions/mission_kind.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {

namespace {

// Gives a reference to the live collection, so missions can subscribe to it as well as count what
// is in it.
const ReactiveCollection<Ref<Buildable>>& Placed() {
    return GameEngine::BuildableManager().Buildables();
}

// Compares ids, not pointers, and skips empty references in the list. An empty list accepts
// nothing.
bool IsAmong(const std::vector<Ref<BuildableConfiguration>>& accepted, const std::string& id) {
    return std::ranges::any_of(accepted, [&](const auto& each) { return each && each->Id() == id; });
}

// Null entries are dropped before the predicate sees them, so accept may use its argument freely.
// The count becomes a float because mission progress is kept as one.
template <class Accept>
float CountPlaced(Accept accept) {
    return static_cast<float>(
        std::ranges::count_if(Placed(), [&](const Ref<Buildable>& each) { return each && accept(*each); }));
}

}  // namespace

// Declared ahead so that each data class can befriend its mission, which reads the private fields
// through Config(). Data and mission refer to each other, so the bodies of CreateRuntimeObject
// have to wait until the missions are defined.
class BuildElementMission;
class OwnElementMission;
class BuildOperationalRampMission;
class FlightLicenseMission;
class ExpandTaxiwayMission;
class UpgradeEquipmentMission;
class RepairEquipmentMission;
class AirportWorthMission;

/// Counts the constructions of some kinds of buildable or, when they may come from the inventory, their activations.
class BuildElementMissionData final : public MissionData {
    REFLECTED(BuildElementMissionData, MissionData);
    friend BuildElementMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Default buildables are left out here, whereas OwnElementMissionData counts them.
    float GetRetroactiveStartingValue() const override {
        return CountPlaced([this](const Buildable& each) {
            return !each.IsDefaultBuildable() && IsAmong(_acceptedBuildables, each.BuildableId());
        });
    }
    // Only the first accepted buildable gives its name to #BUILDABLE, even when the list holds
    // several. If the cache has no configuration for it, the placeholder is replaced by nothing.
    std::string Description(const std::string& replacement) const override {
        std::string text = MissionData::Description(replacement);
        if (text.empty() || _acceptedBuildables.empty()) return text;
        const auto configuration = GameAssetCache::GetBuildableConfiguration(_acceptedBuildables.front()->Id());
        return ReplaceAll(text, "#BUILDABLE", configuration ? configuration->BuildableName() : "");
    }
    void CheckContent(ContentCheck& check) const override {
        MissionData::CheckContent(check);
        // With an empty list IsAmong would refuse every buildable and the mission could not
        // advance, so the content check asks for at least one entry.
        check.Require(!_acceptedBuildables.empty(), "a building mission names what is to be built");
    }

    std::vector<Ref<BuildableConfiguration>> _acceptedBuildables;
    bool _acceptBuildablesFromInventory = false;
};

class BuildElementMission final : public MissionOf<BuildElementMissionData> {
public:
    void RegisterListeners() override {
        const auto count = [this](Buildable& buildable) {
            if (IsAmong(Config()._acceptedBuildables, buildable.BuildableId())) IncrementProgress(1);
        };
        // Listens to one event or the other, not to both, so a buildable that is constructed and
        // then activated counts once.
        Disposables.Add(Config()._acceptBuildablesFromInventory
                            ? Messenger::AddListener(MessengerEvents::BuildableActivatedByPlayer, count)
                            : Messenger::AddListener(MessengerEvents::BuildableConstructedByPlayer, count));
    }
};

/// Its progress is the number owned, those the airport started with included.
class OwnElementMissionData final : public MissionData {
    REFLECTED(OwnElementMissionData, MissionData);
    friend OwnElementMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        return CountPlaced([this](const Buildable& each) { return IsAmong(_acceptedBuildables, each.BuildableId()); });
    }
    // Does not look at IsRetroactive: the mission opens at the number already placed. With three
    // accepted buildables standing and a target of five, two more are needed.
    float GetStartingProgress() const override { return GetRetroactiveStartingValue(); }

    std::vector<Ref<BuildableConfiguration>> _acceptedBuildables;
};

class OwnElementMission final : public MissionOf<OwnElementMissionData> {
public:
    void RegisterListeners() override {
        // What stood before is already in the starting progress, so an activation adds one instead
        // of recounting the whole airport.
        Disposables.Add(Messenger::AddListener(MessengerEvents::BuildableActivatedByPlayer, [this](Buildable& each) {
            if (IsAmong(Config()._acceptedBuildables, each.BuildableId())) IncrementProgress(1);
        }));
    }
};

/// Counts the ramps of a haul that become operational: a ramp, then its first boarding desk.
class BuildOperationalRampMissionData final : public MissionData {
    REFLECTED(BuildOperationalRampMissionData, MissionData);
    friend BuildOperationalRampMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Uses the same conditions as FetchRelatedData in the mission with the desk test reversed. A
    // ramp that has a desk is counted here and one without is waited on there, so no ramp is taken
    // by both.
    float GetRetroactiveStartingValue() const override {
        return CountPlaced([this](const Buildable& each) {
            const auto* ramp = dynamic_cast<const Ramp*>(&each);
            return ramp && !ramp->IsDefaultBuildable() && ramp->RampHaul() == _haulType &&
                   !ramp->BoardingDesks().empty();
        });
    }
    std::string LocalizedTitleKey() const override {
        // A key without a translation gives an empty title. Otherwise both placeholders are filled
        // in, the target first and then the haul.
        const std::optional<std::string> title = Translations::Find(_titleKey);
        if (!title) return {};
        return ReplaceAll(ReplaceAll(*title, "#VARIABLE", ToText(Variable())), "#HAULTYPE", ToString(_haulType));
    }

    HaulType _haulType = HaulType::ShortHaul;
};

// Keeps a list of ramps that still lack a desk. Activating a ramp of the right haul puts its UID
// on the list, and the first desk activated for it takes the UID off and adds one. If two desks
// are then activated for the same ramp, the first adds 1 and the second, finding no entry, adds
// nothing.
class BuildOperationalRampMission final : public MissionOf<BuildOperationalRampMissionData> {
public:
    void RegisterListeners() override {
        // A new mission waits only on the ramps built after it started, unless it also counts what came before.
        if (!_fetched && Config().IsRetroactive()) FetchRelatedData();
        Disposables.Add(Messenger::AddListener(MessengerEvents::BuildableActivatedByPlayer, [this](Buildable& each) {
            if (const auto* ramp = dynamic_cast<const Ramp*>(&each)) {
                if (ramp->RampHaul() == Config()._haulType) Wait(ramp->UID());
            } else if (const auto* desk = dynamic_cast<const BoardingDesk*>(&each); desk && desk->GetRamp()) {
                // std::erase returns how many entries it removed, so a desk adds nothing when its
                // ramp is not waiting, whether because it is of another haul or because it was
                // counted before.
                if (std::erase(_ramps, desk->GetRamp()->UID()) > 0) IncrementProgress(1);
            }
        }));
    }

private:
    /// The ramps built since the mission started, or all of them for a retroactive one, that still want a desk.
    void FetchRelatedData() override {
        // Tells RegisterListeners that the scan has been made, so that a retroactive mission does
        // not repeat it there.
        _fetched = true;
        for (const Ref<Buildable>& each : Placed()) {
            const auto* ramp = dynamic_cast<const Ramp*>(each.Get());
            if (!ramp || ramp->IsDefaultBuildable() || ramp->RampHaul() != Config()._haulType) continue;
            // A ramp that already has a desk has nothing left to wait for; in a retroactive
            // mission it belongs to the starting value.
            if (!ramp->BoardingDesks().empty()) continue;
            // Without the retroactive setting the comparison is strict: a ramp activated exactly
            // at StartTime is left out.
            if (Config().IsRetroactive() || ramp->ActivationDate() > StartTime) Wait(ramp->UID());
        }
    }
    void Wait(const std::string& uid) {
        // One entry a ramp, even if the scan finds it and the activation event names it as well.
        if (std::ranges::find(_ramps, uid) == _ramps.end()) _ramps.push_back(uid);
    }

    // The UIDs of ramps without a desk, without duplicates. They are compared with the UID of the
    // ramp that an activated desk belongs to.
    std::vector<std::string> _ramps;
    bool _fetched = false;
};

/// Counts the boarding desks that serve a haul at least as long as the one asked for.
class FlightLicenseMissionData final : public MissionData {
    REFLECTED(FlightLicenseMissionData, MissionData);
    friend FlightLicenseMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        return CountPlaced([this](const Buildable& each) { return Serves(each); });
    }

    // Shared by the starting value and the listener, so that both count the same desks. The
    // comparison relies on HaulType running from shorter to longer: a desk on a long-haul ramp
    // also satisfies a mission that asks for short haul. A desk without a ramp serves nothing.
    bool Serves(const Buildable& buildable) const {
        const auto* desk = dynamic_cast<const BoardingDesk*>(&buildable);
        return desk && desk->GetRamp() && desk->GetRamp()->RampHaul() >= _haulType;
    }

    HaulType _haulType = HaulType::ShortHaul;
};

class FlightLicenseMission final : public MissionOf<FlightLicenseMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(Arrivals(Placed(), CountsPresentItems()).Subscribe([this](const Ref<Buildable>& each) {
            if (each && Config().Serves(*each)) IncrementProgress(1);
        }));
    }
};

// Counts the taxiway expansions that the player makes, one for each event. The retroactive value
// comes from the expansions already unlocked in the apron configuration.
class ExpandTaxiwayMissionData final : public MissionData {
    REFLECTED(ExpandTaxiwayMissionData, MissionData);
    friend ExpandTaxiwayMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        const auto unlocked = UnlockedExpansionRetriever::GetUnlockedExpansionNames(*_config);
        // The first unlocked name is not counted as an expansion: four names give 3, while one or
        // none gives 0. The size is cast to int before the subtraction, since an unsigned 0 minus
        // 1 would wrap round to a huge number and slip past the max.
        return static_cast<float>(std::max<int>(static_cast<int>(unlocked.size()) - 1, 0));
    }

    Ref<ApronConfig> _config;
};

class ExpandTaxiwayMission final : public MissionOf<ExpandTaxiwayMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(
            Messenger::AddListener(MessengerEvents::TaxiwayExpandedByPlayer, [this] { IncrementProgress(1); }));
    }
};

/// Counts the upgrades bought to exactly one level.
class UpgradeEquipmentMissionData final : public MissionData {
    REFLECTED(UpgradeEquipmentMissionData, MissionData);
    friend UpgradeEquipmentMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Collects the ids of the listed upgrades and asks the saved tables for them at the mission's
    // level. The number of results is the value, so their contents do not matter here.
    float GetRetroactiveStartingValue() const override {
        std::vector<std::string> ids;
        for (const Ref<UpgradeInfo>& upgrade : _possibleUpgrades) ids.push_back(upgrade->Id());
        return static_cast<float>(Saved<UpgradeTables>().RequestEquipmentUpgrades(_minimumUpgradeLevel, ids).size());
    }
    // #LEVEL is filled in after the base class has produced the text, so the placeholder may also
    // come from there.
    std::string LocalizedDescriptionKey(const std::string& replacement) const override {
        const std::string text = MissionData::LocalizedDescriptionKey(replacement);
        return ReplaceAll(text, "#LEVEL", std::to_string(_minimumUpgradeLevel));
    }
    // With a level of 3, an upgrade to 2 or to 4 is not accepted. An empty list accepts no
    // upgrade, in contrast to the list of the repair mission.
    bool Accepts(const UpgradeInfo& upgrade, int level) const {
        return level == _minimumUpgradeLevel &&
               std::ranges::any_of(_possibleUpgrades, [&](const auto& each) { return each->Id() == upgrade.Id(); });
    }

    std::vector<Ref<UpgradeInfo>> _possibleUpgrades;
    int _minimumUpgradeLevel = 2;
};

class UpgradeEquipmentMission final : public MissionOf<UpgradeEquipmentMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(
            Messenger::AddListener(MessengerEvents::EquipmentUpgradedByPlayer, [this](UpgradeInfo& upgrade, int level) {
                if (Config().Accepts(upgrade, level)) IncrementProgress(1);
            }));
    }
};

/// Counts repairs, of any equipment when the list is empty.
class RepairEquipmentMissionData final : public MissionData {
    REFLECTED(RepairEquipmentMissionData, MissionData);
    friend RepairEquipmentMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    std::vector<Ref<EquipmentInfo>> _possibleEquipments;
};

class RepairEquipmentMission final : public MissionOf<RepairEquipmentMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(
            Messenger::AddListener(MessengerEvents::EquipmentRepairedByPlayer, [this](EquipmentInfo& equipment) {
                const auto& accepted = Config()._possibleEquipments;
                // The empty list has to be tested by itself, because any_of over no elements is
                // false and would turn every repair away.
                if (accepted.empty() ||
                    std::ranges::any_of(accepted, [&](const auto& each) { return each->Id() == equipment.Id(); }))
                    IncrementProgress(1);
            }));
    }
};

/// Follows what the airport is worth: its base, its buildables and its airlines.
class AirportWorthMissionData final : public MissionData {
    REFLECTED(AirportWorthMissionData, MissionData);
    friend AirportWorthMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override { return Worth(); }

public:
    // Static and public so that the mission can call it without a data object. The starting value
    // and each recount thus rest on the same calculation.
    static float Worth() {
        return static_cast<float>(
            AirportWorth::GetTotalAirportWorth(*GlobalConfigManager::Instance()->GetAirportWorthInfo()));
    }
};

class AirportWorthMission final : public MissionOf<AirportWorthMissionData> {
public:
    void RegisterListeners() override {
        // Sets the whole worth anew instead of adding a difference, so several signals for one
        // change do no harm.
        const auto recount = [this] { SetProgress(AirportWorthMissionData::Worth()); };
        // An addition to the placed or to the inactive buildables triggers the recount, which also
        // takes in whatever else has changed in the worth since the last one.
        Disposables.Add(Placed().ObserveAdd().Subscribe(recount));
        Disposables.Add(GameEngine::BuildableManager().InactiveBuildables().ObserveAdd().Subscribe(recount));
    }
};

// These bodies stand below the missions because Made needs the complete class of what it creates.
// A new kind of mission needs its own pair of declaration and body.
Ptr<Mission> BuildElementMissionData::CreateRuntimeObject() const {
    return Made<BuildElementMission>();
}
Ptr<Mission> OwnElementMissionData::CreateRuntimeObject() const {
    return Made<OwnElementMission>();
}
Ptr<Mission> BuildOperationalRampMissionData::CreateRuntimeObject() const {
    return Made<BuildOperationalRampMission>();
}
Ptr<Mission> FlightLicenseMissionData::CreateRuntimeObject() const {
    return Made<FlightLicenseMission>();
}
Ptr<Mission> ExpandTaxiwayMissionData::CreateRuntimeObject() const {
    return Made<ExpandTaxiwayMission>();
}
Ptr<Mission> UpgradeEquipmentMissionData::CreateRuntimeObject() const {
    return Made<UpgradeEquipmentMission>();
}
Ptr<Mission> RepairEquipmentMissionData::CreateRuntimeObject() const {
    return Made<RepairEquipmentMission>();
}
Ptr<Mission> AirportWorthMissionData::CreateRuntimeObject() const {
    return Made<AirportWorthMission>();
}

// Names the configured fields of each data class, so a field renamed above has to be renamed here
// too. AirportWorthMissionData has none, as it always measures the same thing.
REFLECT(BuildElementMissionData, _acceptedBuildables, _acceptBuildablesFromInventory);
REFLECT(OwnElementMissionData, _acceptedBuildables);
REFLECT(BuildOperationalRampMissionData, _haulType);
REFLECT(FlightLicenseMissionData, _haulType);
REFLECT(ExpandTaxiwayMissionData, _config);
REFLECT(UpgradeEquipmentMissionData, _possibleUpgrades, _minimumUpgradeLevel);
REFLECT(RepairEquipmentMissionData, _possibleEquipments);
REFLECT(AirportWorthMissionData);

}  // namespace paxhaven
