/*
 * Turns the player's unlocks and collections into achievement progress. The amounts are rebuilt at
 * each start from the items, airlines or saved rows that exist, and then grow with what is added;
 * they do not read the saved progress back. To that end the streams begin with the current items,
 * or a first pass over the data fills the count. The two kinds for a single airline or extension
 * keep no count: they set the progress to 1 when the unlocked state is true and ignore a false
 * one.
 */
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/content/airport_extension_manager.h"
#include "app/content/game_data.h"
#include "economy/inventory/player_inventory.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/achievements/achievement.h"
#include "save/gateway/save_table.h"
#include "save/tables/airline_tables.h"

// What the player has unlocked or collected: aircraft, airlines, passes, blueprints, skins, liveries, extensions.

namespace paxhaven {

namespace {

/// Adds one for each item of the inventory, present and added. It never counts down.
template <class Inventory>
Subscription CountItems(const Ref<Inventory>& inventory, Function<void()> count) {
    // AsUnit drops the item, since its arrival alone matters. The callback is captured by value
    // because it is used after this call has returned.
    return ObserveAddStartingWithCurrentItems(inventory->Items()).AsUnit().Subscribe([count] { count(); });
}

// Holds a count that begins at zero in each object, so walking through the current items gives the
// full number and does not add to what was saved.
class CountingAchievement : public Achievement {
protected:
    void AddCount(int count = 1) { SetProgress(static_cast<float>(_count += count)); }

private:
    int _count = 0;
};

class AircraftUnlockedAchievement final : public CountingAchievement {
public:
    void ObserveProgressUpdate() override {
        const PlayerAirlineManager& airlines = *PlayerAirlineManager::Instance();
        // AsUnit gives both streams the same element type, so that Merge can join them into one.
        Disposable().Add(ObserveAddStartingWithCurrentItems(PlayerInventory::Get().Aircraft->Items())
                             .AsUnit()
                             .Merge(airlines.OnAirlineUnlock().AsUnit())
                             .Subscribe([this] { AddCount(); }));
        // Default models are counted apart from the inventory items. With 4 items and two unlocked
        // airlines having 2 and 1 default models, the start gives 4 + 3 = 7.
        int defaults = 0;
        for (const Ptr<PlayerAirline>& airline : airlines.AllAirlines())
            if (AirlineExtensions::IsUnlockedInCurrentAirport(*airline->GetAirline()))
                defaults += static_cast<int>(airline->GetAirline()->DefaultAircraftModels().size());
        // Runs even for zero, so the progress is set when there is nothing to count.
        AddCount(defaults);
    }
};

class AirlinesUnlockedAchievement final : public Achievement {
public:
    void ObserveProgressUpdate() override {
        // The rows cover all airports, so one airline can occur several times, but its id goes in
        // once: unlocked at two airports, it counts as 1.
        for (const PlayerAirlineRow& row : Saved<AirlineTables>().RequestAirlinesForAllAirports())
            if (row.Unlocked && std::ranges::count(_airlineIds, row.AirlineId) == 0)
                _airlineIds.push_back(row.AirlineId);
        // Set before listening, so the saved unlocks show, zero included, even if no further
        // airline is unlocked.
        SetProgress(static_cast<float>(_airlineIds.size()));
        Disposable().Add(PlayerAirlineManager::Instance()->OnAirlineUnlock().Subscribe(
            [this](const Ptr<PlayerAirline>& airline) { OnAirlineUnlock(*airline); }));
    }

private:
    void OnAirlineUnlock(const PlayerAirline& airline) {
        // An airline already unlocked at another airport is in the list and must not count again.
        if (std::ranges::count(_airlineIds, airline.AirlineId()) > 0) return;
        _airlineIds.push_back(airline.AirlineId());
        SetProgress(static_cast<float>(_airlineIds.size()));
    }

    std::vector<std::string> _airlineIds;
};

class AirlinePassesCompletedAchievement final : public CountingAchievement {
public:
    void ObserveProgressUpdate() override {
        Disposable().Add(ObserveAddStartingWithCurrentItems(PlayerAirlineManager::Instance()->AllAirlines())
                             .Subscribe([this](const Ptr<PlayerAirline>& airline) {
                                 if (!airline->PassData()) return;
                                 // False is filtered out, so an open pass adds nothing until it is
                                 // completed.
                                 Disposable().Add(Observable<bool>(airline->PassData()->Completed())
                                                      .Where([](bool completed) { return completed; })
                                                      .Subscribe([this] { AddCount(); }));
                             }));
    }
};

class BlueprintsUnlockedAchievement final : public CountingAchievement {
public:
    void ObserveProgressUpdate() override {
        Disposable().Add(CountItems(PlayerInventory::Get().Blueprints, [this] { AddCount(); }));
    }
};

class BuildableSkinsUnlockedAchievement final : public CountingAchievement {
public:
    void ObserveProgressUpdate() override {
        Disposable().Add(CountItems(PlayerInventory::Get().BuildableSkins, [this] { AddCount(); }));
    }
};

/// Counts the liveries of one type among the livery items, present and added. One the content lacks counts for none.
template <AircraftLiveryType Type>
class LiveryAmountAchievement : public Achievement {
public:
    void ObserveProgressUpdate() override {
        // The count lives in the callback and starts at zero with the subscription, and mutable
        // lets it change there. For Specific, items of type Specific, Universal, Specific give 1,
        // 1, 2.
        Disposable().Add(ObserveAddStartingWithCurrentItems(PlayerInventory::Get().AircraftLiveries->Items())
                             .Subscribe([this, count = 0](const Ptr<AircraftLiveryItem>& item) mutable {
                                 const Ref<Livery> livery = GameData::GetAircraftLivery(item->Id);
                                 if (livery && livery->GetLiveryType() == Type) ++count;
                                 // Also called when the item did not match, which sets the same
                                 // count again. A collection without a match thus still reports
                                 // zero.
                                 OnNext(count);
                             }));
    }

private:
    void OnNext(int count) { SetProgress(static_cast<float>(count)); }
};

class LiverySpecificAmountUnlockedAchievement final : public LiveryAmountAchievement<AircraftLiveryType::Specific> {};
class LiveryUniversalAmountUnlockedAchievement final : public LiveryAmountAchievement<AircraftLiveryType::Universal> {};

}  // namespace

PLAIN_ACHIEVEMENT_DATA(AircraftUnlockedAchievement);
PLAIN_ACHIEVEMENT_DATA(AirlinesUnlockedAchievement);
PLAIN_ACHIEVEMENT_DATA(AirlinePassesCompletedAchievement);
PLAIN_ACHIEVEMENT_DATA(BlueprintsUnlockedAchievement);
PLAIN_ACHIEVEMENT_DATA(BuildableSkinsUnlockedAchievement);
PLAIN_ACHIEVEMENT_DATA(LiverySpecificAmountUnlockedAchievement);
PLAIN_ACHIEVEMENT_DATA(LiveryUniversalAmountUnlockedAchievement);

class SpecificAirlineUnlockedAchievementData final : public AchievementData {
    REFLECTED(SpecificAirlineUnlockedAchievementData, AchievementData);

public:
    const Ref<Airline>& GetAirline() const { return _airline; }

private:
    // Defined below the achievement class: that class needs this definition complete, and Create
    // needs that class complete.
    Ptr<Achievement> Create() const override;

    Ref<Airline> _airline;
};
// The field is not marked OPTIONAL, as the achievement uses the airline without a test, both at
// the start and in its texts.
REFLECT(SpecificAirlineUnlockedAchievementData, _airline);

class ExtensionUnlockedAchievementData final : public AchievementData {
    REFLECTED(ExtensionUnlockedAchievementData, AchievementData);

public:
    GameEngineExtensionEnum Extension() const { return _extension; }

private:
    Ptr<Achievement> Create() const override;

    // The braces give the field a defined value before one is loaded.
    GameEngineExtensionEnum _extension{};
};
REFLECT(ExtensionUnlockedAchievementData, _extension);

namespace {

class SpecificAirlineUnlockedAchievement final : public AchievementOf<SpecificAirlineUnlockedAchievementData>,
                                                 public IRequireAirline {
public:
    Ref<Airline> GetAirline() const override { return GetData()->GetAirline(); }

    void ObserveProgressUpdate() override {
        // Copied into the filter, which can run after this method has returned.
        const std::string id = GetAirline()->Id();
        // The unlocked state is watched once the airline turns up in the content list, so it may
        // also be added there later.
        Disposable().Add(ObserveAddStartingWithCurrentItems(GameData::Get().AllAirlines)
                             .Where([id](const Ref<Airline>& airline) { return airline->Id() == id; })
                             .Subscribe([this](const Ref<Airline>& airline) {
                                 // A later false is filtered out, so the progress is not taken
                                 // back.
                                 Disposable().Add(
                                     Observable<bool>(AirlineExtensions::ObserveUnlockedInCurrentAirport(*airline))
                                         .Where([](bool unlocked) { return unlocked; })
                                         .Subscribe([this] { SetProgress(1); }));
                             }));
    }

    std::string GetTitle() const override { return WithAirline(Achievement::GetTitle()); }
    std::string GetDescription(const AchievementStep& step) const override {
        return WithAirline(Achievement::GetDescription(step));
    }

private:
    std::string WithAirline(std::string text) const {
        return ReplacePlaceholder(std::move(text), "#AIRLINE", GetAirline()->BaseName());
    }
};

class ExtensionUnlockedAchievement final : public AchievementOf<ExtensionUnlockedAchievementData> {
public:
    void ObserveProgressUpdate() override {
        const Ref<AirportExtensionManager>& extensions = AirportExtensionManager::Instance();
        // The extension must be known before GetExtension is called. Without it, or without the
        // manager, nothing is subscribed and the progress stays as it is.
        if (!extensions || !extensions->HasExtension(GetData()->Extension())) return;
        Disposable().Add(Observable<bool>(extensions->GetExtension(GetData()->Extension()).Unlocked())
                             .Where([](bool unlocked) { return unlocked; })
                             .Subscribe([this] { OnExtensionAcquired(); }));
    }

private:
    void OnExtensionAcquired() { SetProgress(1); }
};

}  // namespace

Ptr<Achievement> SpecificAirlineUnlockedAchievementData::Create() const {
    return Achievement::Make<SpecificAirlineUnlockedAchievement>(*this);
}

Ptr<Achievement> ExtensionUnlockedAchievementData::Create() const {
    return Achievement::Make<ExtensionUnlockedAchievement>(*this);
}

}  // namespace paxhaven
