#include <gmock/gmock.h>

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/scene/hangar_aircraft_display.h"
#include "airlines/hangar/screens/airline_hangar_screen.h"
#include "airlines/hangar/screens/airline_lists.h"
#include "airlines/hangar/screens/hangar_view_models.h"
#include "airlines/hangar/screens/livery_screens.h"
#include "airlines/hangar/selection/aircraft_selection.h"
#include "airlines/hangar/selection/haul_type_filters.h"
#include "airlines/hangar/selection/skin_selection.h"
#include "airlines/hangar/unlock_conditions.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/aircraft/model/aircraft_model_view.h"
#include "airport/aircraft/model/aircraft_visual.h"
#include "airport/hangar/plane_hangar_aircraft_instantiator.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/locale/translations.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/remote/content_bucket.h"
#include "progression/licences/licence.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildings.h"
#include "simulation/upgrades/upgrade_effects.h"
#include "support/engine_test.h"
#include "ui/framework/lists/adapted_view.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

namespace {

/// The real game at its start in Faro, with the hangar's directory built.
class Hangar : public EngineTest {
protected:
    Hangar() {
        Application::Start();
        for (int frame = 0; frame < 8000 && !GameInitializationStatus::GameReady().Value(); ++frame) RunFrames();
    }

    static PlayerLiveryManager& Liveries() { return PlayerLiveryManager::Instance(); }
    static const AircraftLiveryHangarBinder& Directory() { return *AircraftLiveryHangarBinder::Instance(); }
    static Ref<Livery> LiveryOf(const char* id) { return GameData::GetAircraftLivery(id); }
    static Ref<Airline> Partner(const char* id) {
        const Ptr<PlayerAirline> airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(id);
        if (!airline->IsUnlocked().Value()) PlayerAirlineManager::Instance()->Unlock(airline);
        return airline->GetAirline();
    }
    static bool Assign(const char* livery, const Ref<Airline>& airline) {
        const LiveryModelData entry(LiveryOf(livery), airline, {}, false);
        return LiveryViewModelFactory::TryAssignLivery(entry, *airline, *entry.AircraftModel());
    }
    static Ref<ScreenElement> Screen(const char* id) { return Assets::Load<ScreenElement>(id); }
    /// The hangar's scene, loaded, with its aircraft screen open.
    void OpenHangar() {
        PlaneHangarScene::Instance()->LoadScene(Screen("HangarAircraftScreen"))->Subscribe().Detach();
        for (int frame = 0; frame < 3000 && !Screen("HangarAircraftScreen")->IsVisible().Value(); ++frame) RunFrames();
        RunFrames(20);
        ASSERT_TRUE(Screen("HangarAircraftScreen")->IsVisible().Value());
    }
    static Ref<PlaneHangarHaulTypeFilter> Filter(HaulType haul) {
        for (const Ref<PlaneHangarHaulTypeFilter>& filter :
             FindObjectsOfType<PlaneHangarHaulTypeFilter>(Inactive::Include))
            if (filter->HaulType() == haul) return filter;
        return nullptr;
    }
    static void SetLicence(HaulType haul, LicenceState state) {
        const Ptr<LicenceScreenLicence> licence = LicenceScreenManager::Instance()->FindHaulTypeLicence(haul);
        licence->Restore({licence->LicenceData()->Id(), state});
    }
    static void Tap(const Ref<PlaneHangarHaulTypeFilter>& filter) {
        PointerEvent tap;
        filter->GetComponent<PlaneHangarHaulTypeFilterUnlock>()->OnPointerClick(tap);
        RunFrames(5);
    }
    /// Taps the filter, expects the hangar's question and gives its text.
    static std::string Ask(const Ref<PlaneHangarHaulTypeFilter>& filter) {
        Tap(filter);
        EXPECT_TRUE(Screen("HangarStandUpgradePopup")->IsVisible().Value());
        return FindObjectOfType<PlaneHangarHaulTypeFilterUnlockPopupContent>(Inactive::Include)
            ->GetComponent<Text>()
            ->GetText();
    }
    static void Answer(const char* button) {
        for (const Ref<Button>& each : FindObjectOfType<PlaneHangarHaulTypeFilterUnlockPopup>(Inactive::Include)
                                           ->GetSceneObject()
                                           .GetComponentsInChildren<Button>()) {
            PointerEvent tap;
            if (each->GetSceneObject().Name() == button) each->OnPointerClick(tap);
        }
        RunFrames(5);
        EXPECT_FALSE(Screen("HangarStandUpgradePopup")->IsInStack().Value());
    }
    static PlaneHangarHaulTypeUpgrade* PlaneHangarUpgrade() {
        return PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar());
    }
    static std::vector<HaulType> StandHauls() {
        const auto& items = Assets::Load<HaulTypeReactiveListVariable>("HangarStandHauls")->Property();
        std::vector<HaulType> hauls;
        for (int i = 0; i < items.Count(); ++i) hauls.push_back(items[i]);
        return hauls;
    }
    static std::vector<std::string> ConditionIds(const char* livery, const Ref<Airline>& airline) {
        const Ref<Livery> chosen = LiveryOf(livery);
        std::vector<std::string> ids;
        for (const Ptr<IUnlockCondition>& condition : UnlockConditionHangarBinder::Collect(
                 UnlockConditionHangarBinder::DefaultFactories(), chosen->GetAircraftModel(), airline, chosen))
            ids.push_back(condition->UniqueId());
        return ids;
    }
};

// The download line counts megabytes with two decimals, grouped by thousands.
TEST_F(Hangar, TheDownloadLineCountsMegabytesGroupedByThousands) {
    EXPECT_EQ(PlaneHangarScene::DownloadText({1'234'560'000, 2'000'000'000}),
              "Fetching the close-up liveries (1,234.56/2,000.00Mb)");
    EXPECT_EQ(PlaneHangarScene::DownloadText({500'000, 12'300'000}), "Fetching the close-up liveries (0.50/12.30Mb)");
}

// A haul is licensed by any of its licences, not only by the first: an airport whose first medium-haul licence is
// still to be won and whose second is held flies medium haul.
TEST_F(Hangar, AHaulIsLicensedByAnyOfItsLicences) {
    LicenceScreenManager& licences = *LicenceScreenManager::Instance();
    const Ptr<LicenceScreenLicence> first = licences.FindHaulTypeLicence(HaulType::MediumHaul);
    ASSERT_TRUE(first);
    first->Restore({first->LicenceData()->Id(), LicenceState::Unlocked});
    EXPECT_FALSE(LicenseUtils::HasHaulLicence(HaulType::MediumHaul));
    // A second licence of the same haul, as an airport may list.
    auto& all = const_cast<ReactiveCollection<Ptr<LicenceScreenLicence>>&>(licences.AllLicences());
    const auto second = Make<LicenceScreenLicence>(first->LicenceData());
    second->Restore({first->LicenceData()->Id(), LicenceState::Obtained});
    all.Add(second);
    EXPECT_TRUE(LicenseUtils::HasHaulLicence(HaulType::MediumHaul));
    EXPECT_TRUE(LicenseUtils::HasHaulLicence(HaulTypeFlags::Medium));
    all.Remove(second);
}

TEST_F(Hangar, AnAircraftRowWithoutItsModelIsEmptyAndLocked) {
    const Ref<Airline> airline = GameData::GetAirline("coralwing");
    const AircraftViewModel row = AircraftViewModelFactory::GetAircraft(nullptr, *airline);
    EXPECT_EQ(row.Id, "");
    EXPECT_EQ(row.Name, "");
    EXPECT_FALSE(row.AircraftUnlocked);
    EXPECT_FALSE(row.IconSprite);
    const Ref<AircraftModel> model = GameData::Get().AllAircraftModels.front();
    EXPECT_EQ(AircraftViewModelFactory::GetAircraft(model, *airline).Id, model->Id());
}

TEST_F(Hangar, TheDirectoryListsEachAirlinesModelsAndEachModelsLiveries) {
    const auto& models = Directory().AirlineToAircraft().at("coralwing");
    ASSERT_EQ(models.size(), 3U);
    EXPECT_EQ(models[0]->Id(), "tessaro_30");
    const auto& liveries = Directory().AircraftToLivery().at("tessaro_30");
    EXPECT_TRUE(
        std::ranges::any_of(liveries, [](const Ref<Livery>& each) { return each->Id() == "coralwing_heritage"; }));
    EXPECT_TRUE(
        std::ranges::any_of(liveries, [](const Ref<Livery>& each) { return each->Id() == "house_tessaro_30"; }));
    EXPECT_EQ(Directory().GetAircraftUnlockedState(*GameData::GetAircraft("tessaro_30")),
              AircraftRewardState::Collected);
    EXPECT_EQ(Directory().GetAircraftUnlockedState(*GameData::GetAircraft("aldermoor_440")),
              AircraftRewardState::Locked);
}

// A refusal, such as the last copy of a universal livery being in use, is reported to the button as a failure; a
// livery that the pair wears already is not.
TEST_F(Hangar, AssigningALiveryIsASuccessOnlyWhenThePairWearsIt) {
    const Ref<Airline> coralwing = Partner("coralwing"), sunwick = Partner("sunwick");
    Liveries().UnlockLivery(LiveryOf("golden_brenna_60"), PlayerInventory::Get());
    EXPECT_TRUE(Assign("golden_brenna_60", coralwing));
    EXPECT_TRUE(Assign("golden_brenna_60", coralwing));
    EXPECT_FALSE(Assign("golden_brenna_60", sunwick));
    EXPECT_EQ(Liveries().GetLiveryWithoutFlight({"sunwick", "brenna_60"})->Id(), "sunwick_brenna_60");
}

TEST_F(Hangar, ALockedLiveryListsItsObjectiveAndNothingOnceOwned) {
    const Ref<Airline> coralwing = Partner("coralwing");
    EXPECT_EQ(ConditionIds("coralwing_heritage", coralwing),
              std::vector<std::string>{"LiveryObjective_coralwing_heritage_flights"});
    // Another airline's specific livery needs nothing of this one, and a hangar livery is never listed.
    EXPECT_TRUE(ConditionIds("sunwick_heritage", coralwing).empty());
    EXPECT_TRUE(ConditionIds("house_tessaro_30", coralwing).empty());

    const Ptr<LiveryObjective> objective = LiveryOf("coralwing_heritage")->AvailableLiveryObjectives[0];
    objective->SetCompleted();
    objective->Collect("coralwing", false);
    EXPECT_TRUE(ConditionIds("coralwing_heritage", coralwing).empty());
    EXPECT_TRUE(Assign("coralwing_heritage", coralwing));
    EXPECT_EQ(Liveries().SetLiveryByAirlineAndAircraft({"coralwing", "tessaro_30"})->Id(), "coralwing_heritage");
}

// An event's airline: a main event's is covered outside its event and counts down during it; another airline of an
// event does so only while the player has not unlocked it.
class HangarContent : public EngineTest {};

// A list's adapter sits on the list itself: one on a child of it makes the list warn as the hangar opens.
TEST_F(HangarContent, EveryListOfTheHangarCarriesItsOwnAdapter) {
    for (const char* prefab : {"airlines/hangar/interface", "airlines/hangar/livery_window"}) {
        const Ref<SceneObject> root = Assets::Load<SceneObject>(prefab);
        ASSERT_TRUE(root) << prefab;
        const auto adapters = root->GetComponentsInChildren<Adapter>(Inactive::Include);
        EXPECT_FALSE(adapters.empty()) << prefab;
        for (const Ref<Adapter>& adapter : adapters) {
            const SceneObject& owner = adapter->GetSceneObject();
            const bool onItsList = owner.GetComponent<RecyclerView>() || owner.GetComponent<AdaptedView>();
            EXPECT_TRUE(onItsList || !owner.GetComponentInParent<RecyclerView>()) << prefab << ": " << owner.Name();
        }
    }
}

TEST(AirlineEventRules, AnEventAirlineShowsItsLockOutsideItsEventAndItsTimerDuringIt) {
    const struct {
        bool event, main, active, unlocked, locked, timer;
    } cases[] = {
        {false, false, false, false, false, false}, {true, true, false, false, true, false},
        {true, true, false, true, true, false},     {true, true, true, true, false, true},
        {true, false, false, false, true, false},   {true, false, true, false, false, true},
        {true, false, false, true, false, false},   {true, false, true, true, false, false},
    };
    for (const auto& each : cases) {
        IAirlineEvent row;
        row.IsAirlineEvent = each.event;
        row.IsMainEventAirline = each.main;
        row.IsEventActive = each.active;
        EXPECT_EQ(AirlineEventRules::IsEventLocked(row, each.unlocked), each.locked)
            << each.event << each.main << each.active << each.unlocked;
        EXPECT_EQ(AirlineEventRules::IsEventTimerVisible(row, each.unlocked), each.timer)
            << each.event << each.main << each.active << each.unlocked;
    }
}

// The aircraft's airlines read from what the player can do now down to what the model is: rewards to collect, passes
// on their way, locked airlines, the story, the figures; ordinary airlines before those of an event, the main event's
// first among those, and the airlines that fly the model from the start first; the rest keep their order.
TEST(AirlineLists, TheAircraftsAirlinesGoFromTheRewardsToCollectDownToTheModelsFigures) {
    const auto route = [](const char* id, std::uint32_t type, bool event, bool main, bool isDefault) {
        const auto fill = [&](auto row) {
            row.Id = id;
            row.IsAirlineEvent = event;
            row.IsMainEventAirline = main;
            row.IsAircraftDefault = isDefault;
            return ViewTypeItem(Make<decltype(row)>(row));
        };
        if (type == AirlineByAircraftAdapter::AirlineToCollectViewType) return fill(AirlineToCollectViewModel());
        if (type == AirlineByAircraftAdapter::AirlineInProgressViewType) return fill(AirlineInProgressViewModel());
        return fill(AirlineLockedViewModel());
    };
    AircraftDetailsViewModel details;
    details.Id = "details";
    details.Type = AirlineByAircraftAdapter::AircraftDetailsViewType;
    AircraftHistoryViewModel history;
    history.Id = "history";
    history.Type = AirlineByAircraftAdapter::AircraftHistoryViewType;
    const std::vector<ViewTypeItem> list = {
        ViewTypeItem(Make<AircraftDetailsViewModel>(details)),
        ViewTypeItem(Make<AircraftHistoryViewModel>(history)),
        route("locked_a", 5, false, false, false),
        route("locked_b", 5, false, false, true),
        route("progress", 6, false, false, false),
        route("event", 7, true, false, false),
        route("main_event", 7, true, true, false),
        route("plain", 7, false, false, false),
        route("locked_c", 5, false, false, false),
    };
    std::vector<std::string> order;
    for (const ViewTypeItem& item : AirlineByAircraftAdapter::SortAirlineList(list))
        order.push_back(item.Item.Get<IStableId>()->StableId());
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "main_event", "event", "progress", "locked_b", "locked_a",
                                               "locked_c", "history", "details"}));
}

// The livery screen's airline row: airlines unlocked here first, then those that fly the model from the start, then
// by name.
TEST(AirlineLists, TheLiveryScreensAirlineRowPutsTheUnlockedAndTheModelsOwnFirstThenGoesByName) {
    const auto filter = [](const char* name, bool unlocked, bool isDefault) {
        AirlineFilterViewModel row;
        row.Id = name;
        row.AirlineName = name;
        row.IsAirlineUnlocked = unlocked;
        row.IsAircraftDefault = isDefault;
        return ViewTypeItem(Make<AirlineFilterViewModel>(row));
    };
    const std::vector<ViewTypeItem> list = {filter("Zulu", true, false), filter("Alpha", false, true),
                                            filter("Bravo", true, true), filter("charlie", true, false)};
    std::vector<std::string> order;
    for (const ViewTypeItem& item : AirlineFilterAdapter::SortAirlineFilterList(list))
        order.push_back(item.Item.Get<IStableId>()->StableId());
    EXPECT_EQ(order, (std::vector<std::string>{"Bravo", "charlie", "Zulu", "Alpha"}));
}

// Each state of a livery has its own item: an owned one compares by what it shows, so an unchanged row is left as it
// is, and tells its kind whatever the livery's own; a locked one is always built anew.
TEST(LiveryItems, EachStateHasItsOwnItemAndAnOwnedLiverysComparesByWhatItShows) {
    LiveryUnlockedSpecificViewModel first;
    first.Id = "sunset";
    first.LiveryName = "Sunset";
    first.ClickAction = [] { return true; };
    first.LiveryAssigned = true;
    first.LiveryAircraftAirlineId = "a320+pax";
    LiveryUnlockedSpecificViewModel other = first;
    EXPECT_TRUE(first.Equals(other));
    other.LiveryAssigned = false;
    EXPECT_FALSE(first.Equals(other)) << "only the tick differs";
    other = first;
    other.ClickAction = [] { return true; };
    EXPECT_FALSE(first.Equals(other)) << "another callback";
    EXPECT_EQ(first.LiveryType, AircraftLiveryType::Specific);
    EXPECT_EQ(LiveryUnlockedUniversalViewModel().LiveryType, AircraftLiveryType::Universal);

    LiveryLockedViewModel locked;
    locked.Id = "sunset";
    EXPECT_FALSE(locked.Equals(LiveryLockedViewModel(locked)));
    const std::uint32_t types[] = {locked.GetViewType(), LiveryInProgressViewModel().GetViewType(), first.GetViewType(),
                                   LiveryUnlockedUniversalViewModel().GetViewType()};
    EXPECT_THAT(types, testing::ElementsAre(0U, 1U, 2U, 3U));

    // A condition's item answers only what its kind shows: a reached objective has no price to be skipped for.
    const LiveryObjectiveToCollectViewModel reached;
    const ViewModel& model = reached;
    EXPECT_EQ(dynamic_cast<const ILiveryObjectiveCurrency*>(&model), nullptr);
    EXPECT_EQ(dynamic_cast<const ILiveryObjectiveSkippable*>(&model), nullptr);
    const std::uint32_t conditions[] = {LiveryPurchasableViewModel().GetViewType(),
                                        LiveryObjectiveInProgressViewModel().GetViewType(), reached.GetViewType()};
    EXPECT_THAT(conditions, testing::ElementsAre(1U, 2U, 3U));
}

// An airline's fleet row keeps the flags and the favourite of the moment it was made, while as airline data it says
// what the airline is now; its callbacks are the caller's, and two rows made alike are still two rows.
TEST_F(Hangar, AnAirlinesFleetRowKeepsItsFlagsAndReadsTheAirlineLive) {
    Ptr<PlayerAirline> player;
    for (const Ref<Airline>& each : GameData::GetPlayableAirlines()) {
        const Ptr<PlayerAirline> candidate =
            PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*each);
        if (candidate && !candidate->IsUnlocked().Value()) player = candidate;
    }
    ASSERT_TRUE(player);
    const Ref<Airline> airline = player->GetAirline();
    const AirlineModelData entry(airline);
    const std::vector fleet{Make<AircraftLiveryModelData>(Directory().AirlineToAircraft().at(airline->Id()).front(),
                                                          nullptr, AircraftRewardState::Locked)};
    std::vector<std::string> calls;
    const auto make = [&] {
        return AirlineViewModelFactory::GetAirlineFleet(
            entry, fleet, [&](bool isFavourite) { calls.push_back(isFavourite ? "favourite" : "plain"); },
            [&] { calls.push_back("select"); }, [&] { calls.push_back("click"); }, 2);
    };
    const AirlineFleetViewModel row = make();
    EXPECT_EQ(row.StableId(), airline->Id());
    EXPECT_EQ(row.GetViewType(), 2U);
    EXPECT_EQ(row.BannerSprite, airline->GetLogo());
    EXPECT_EQ(row.AircraftList, fleet);
    EXPECT_EQ(row.IsAirlineEvent, entry.IsEventAirline);
    EXPECT_EQ(row.EventEndDate, entry.EventEndDate);
    EXPECT_FALSE(row.AirlineFavourite);
    row.AirlineFavouriteAction(true);
    row.SelectAction();
    row.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"favourite", "select", "click"}));
    EXPECT_FALSE(row == make());

    PlayerAirlineManager::Instance()->Unlock(player);
    const IAirlineData& data = row;
    EXPECT_FALSE(row.IsAirlineUnlocked) << "as it was made";
    EXPECT_TRUE(data.AirlineUnlocked());
    EXPECT_EQ(data.Name(), airline->BaseName());
    EXPECT_EQ(data.AirlineIcon(), airline->GetLogoSmall());
    EXPECT_EQ(data.AirlineColor(), airline->GetColor());
}

// An airline as a way to a model comes in three kinds: a locked one tells nothing of its pass, while one on its way
// and one to collect tell the pass's rank against the reward's, as numbers and as text.
TEST_F(Hangar, OnlyAnUnlockedAirlineAsAWayToAModelTellsWhereItsPassStands) {
    const Ref<Airline> coralwing = Partner("coralwing");
    const Ptr<AirlinePassData> pass =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*coralwing)->PassData();
    const auto entry = Make<AirlineRewardModelData>(coralwing, pass->PassRewardByLevel()[3]);
    const AircraftModel& model = *Directory().AirlineToAircraft().at("coralwing").front();
    const int rank = pass->PassCurrentRank().Value();

    const AnyModel locked = AirlineViewModelFactory::GetLocked("C1", entry, model, true);
    EXPECT_EQ(locked.Get<IViewType>()->GetViewType(), 5U);
    EXPECT_EQ(locked.Get<IStableId>()->StableId(), "C1");
    EXPECT_TRUE(locked.Get<IUnlockConditionExpanded>()->UnlockConditionExpanded);
    EXPECT_FALSE(locked.Is<IAirlinePassLevel>());
    EXPECT_FALSE(locked.Is<IAirlinePassRewardLevelText>());

    const AnyModel kinds[] = {AirlineViewModelFactory::GetInProgress("C2", entry, model, false),
                              AirlineViewModelFactory::GetToCollect("C2", entry, model, false)};
    for (std::uint32_t type = 6; const AnyModel& each : kinds) {
        EXPECT_EQ(each.Get<IViewType>()->GetViewType(), type++);
        EXPECT_EQ(each.Get<IAirlinePassLevel>()->AirlinePassLevel, rank);
        EXPECT_EQ(each.Get<IAirlinePassLevelText>()->AirlinePassLevelText, std::to_string(rank));
        EXPECT_EQ(each.Get<IAirlinePassRewardLevel>()->AirlinePassRewardLevel, 3);
        EXPECT_EQ(each.Get<IAirlinePassRewardLevelText>()->AirlinePassRewardLevelText, "3");
        EXPECT_EQ(each.Get<IAirlineName>()->AirlineName, coralwing->BaseName());
    }
}

// Each airline of the hangar's airline list shows its own colour beside its logo.
TEST_F(Hangar, EachAirlineRowShowsItsAirlinesColour) {
    OpenHangar();
    Screen("HangarAirlineScreen")->OpenInNewFlow(ScreenLayer::Window);
    RunFrames(10);
    int rows = 0;
    for (const Ref<AirlineDataColorView>& view : FindObjectsOfType<AirlineDataColorView>()) {
        const AnyModel model = ModelHolder::Above(*view).Model();
        ASSERT_TRUE(model.Is<IAirlineData>());
        EXPECT_EQ(view->GetComponent<Image>()->GetColor(), model.Get<IAirlineData>()->Airline()->GetColor());
        ++rows;
    }
    EXPECT_GT(rows, 1);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// The airlines come over the models, and their way back leads to the model's liveries when the player came from them,
// else to the models, leaving no airlines behind in the stack.
TEST_F(Hangar, TheAirlinesWayBackLeadsToTheLiveriesThePlayerCameFromElseToTheModels) {
    const auto screen = [](const char* id) { return Screen(id); };
    OpenHangar();
    const Ref<Button> back = FindObjectOfType<AirlineHangarScreen>(Inactive::Include)
                                 ->GetSceneObject()
                                 .Find("SafeArea/Back")
                                 ->GetComponent<Button>();
    ASSERT_TRUE(back);
    const auto airlinesThenBack = [&] {
        screen("HangarAirlineScreen")->OpenInNewFlow(ScreenLayer::Window);
        RunFrames(5);
        EXPECT_TRUE(screen("HangarAirlineScreen")->IsVisible().Value());
        PointerEvent tap;
        back->OnPointerClick(tap);
        RunFrames(5);
        EXPECT_FALSE(screen("HangarAirlineScreen")->IsInStack().Value());
    };
    airlinesThenBack();
    EXPECT_TRUE(screen("HangarAircraftScreen")->IsVisible().Value());

    PlaneHangarScene::OpenHangarScreen(screen("HangarAircraftLiveryScreen"));
    RunFrames(5);
    airlinesThenBack();
    EXPECT_TRUE(screen("HangarAircraftLiveryScreen")->IsVisible().Value());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

// A haul fits on the stand while the hall's size has reached it; else a haul whose licence the airport holds can be
// given room for a price, and any other stays locked.
TEST_F(Hangar, AHaulFitsOnTheStandByTheHallsSizeElseByItsLicence) {
    OpenHangar();
    const Ref<PlaneHangarHaulTypeFilter> medium = Filter(HaulType::MediumHaul);
    ASSERT_TRUE(medium);
    const struct {
        bool hangar;
        LicenceState licence;
        LockState short_, medium;
    } cases[] = {
        {false, LicenceState::Obtained, LockState::Unlockable, LockState::Unlockable},
        {false, LicenceState::Locked, LockState::Unlockable, LockState::Locked},
        {true, LicenceState::Obtained, LockState::Unlocked, LockState::Unlockable},
        {true, LicenceState::Unlocked, LockState::Unlocked, LockState::Locked},
        {true, LicenceState::Lost, LockState::Unlocked, LockState::Locked},
    };
    SetLicence(HaulType::ShortHaul, LicenceState::Obtained);
    for (const auto& each : cases) {
        if (each.hangar && !PlaneHangarHauls::FirstPlaneHangar())
            GameEngine::BuildableManager().SpawnBuildable("plane_hangar", {128, -5, 36}, {0, 180, 0});
        SetLicence(HaulType::MediumHaul, each.licence);
        EXPECT_EQ(Filter(HaulType::ShortHaul)->GetInitialState(), each.short_) << each.hangar << ToString(each.licence);
        EXPECT_EQ(medium->GetInitialState(), each.medium) << each.hangar << ToString(each.licence);
    }
}

// A licence makes a haul unlockable in an airport without a hangar: there is no hall to enlarge, so a tap asks
// nothing. With a hangar, a tap asks; an unaffordable answer leaves the haul as it was, and a paid one unlocks it at
// once, which puts it among the stand's hauls while no haul is toggled on.
TEST_F(Hangar, AnUnlockableHaulAsksToEnlargeTheHallOnlyWhenThereIsOne) {
    OpenHangar();
    const Ref<ScreenElement> popup = Screen("HangarStandUpgradePopup");
    const Ref<PlaneHangarHaulTypeFilter> medium = Filter(HaulType::MediumHaul);
    SetLicence(HaulType::MediumHaul, LicenceState::Obtained);
    medium->Initialize();
    ASSERT_EQ(medium->State(), LockState::Unlockable);
    Tap(medium);
    EXPECT_FALSE(popup->IsInStack().Value());
    EXPECT_EQ(medium->State(), LockState::Unlockable);

    GameEngine::BuildableManager().SpawnBuildable("plane_hangar", {128, -5, 36}, {0, 180, 0});
    FindObjectOfType<PlaneHangarHaulTypeFilterGroup>(Inactive::Include)->Initialize();
    EXPECT_EQ(StandHauls(), std::vector<HaulType>{HaulType::ShortHaul});
    const auto question = [&] { return Ask(medium); };
    CurrencyManager::SetAmount(CurrencyType::Dollar, 1000);
    EXPECT_EQ(question(), "Enlarge the hall for <sprite=0, tint=0>60<size=+0>K, so that MH aircraft fit on its stand?");
    Answer("confirm");
    EXPECT_EQ(medium->State(), LockState::Unlockable);
    question();
    Answer("cancel");
    EXPECT_EQ(medium->State(), LockState::Unlockable);

    CurrencyManager::SetAmount(CurrencyType::Dollar, 70000);
    question();
    Answer("confirm");
    EXPECT_EQ(medium->State(), LockState::Unlocked);
    EXPECT_TRUE(medium->GetComponent<Toggle>()->IsInteractable());
    EXPECT_EQ(PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar())->Level(), 2);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 10000);
    EXPECT_EQ(StandHauls(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}));
    TakeErrors();
}

// While the hangar is open its stand follows the hall and the licences: a hangar built, a licence obtained or a hall
// enlarged from the building shows at once. The question buys the hall's next size, so it is never asked, or left up,
// when that size is not the one that makes room for the tapped haul.
TEST_F(Hangar, TheStandFollowsTheHallAndTheLicencesWhileItIsOpen) {
    OpenHangar();
    const Ref<PlaneHangarHaulTypeFilter> medium = Filter(HaulType::MediumHaul);
    SetLicence(HaulType::MediumHaul, LicenceState::Locked);
    GameEngine::BuildableManager().SpawnBuildable("plane_hangar", {128, -5, 36}, {0, 180, 0});
    EXPECT_EQ(StandHauls(), std::vector<HaulType>{HaulType::ShortHaul});
    EXPECT_EQ(medium->State(), LockState::Locked);

    SetLicence(HaulType::MediumHaul, LicenceState::Obtained);
    EXPECT_EQ(medium->State(), LockState::Unlockable);
    CurrencyManager::SetAmount(CurrencyType::Dollar, 500000);
    // The hall enlarged while its question is up: the question goes, and nothing more is paid.
    Ask(medium);
    PlaneHangarUpgrade()->ForceUpgrade(2);
    RunFrames(5);
    EXPECT_FALSE(Screen("HangarStandUpgradePopup")->IsInStack().Value());
    EXPECT_EQ(medium->State(), LockState::Unlocked);
    EXPECT_TRUE(medium->GetComponent<Toggle>()->IsInteractable());
    EXPECT_EQ(StandHauls(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}));

    // A padlock left over from the smaller hall would have bought the long-haul size for the medium-haul filter.
    medium->SetState(LockState::Unlockable);
    Tap(medium);
    EXPECT_FALSE(Screen("HangarStandUpgradePopup")->IsInStack().Value());
    EXPECT_EQ(PlaneHangarUpgrade()->Level(), 2);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 500000);
    // A haul the hall has room for stays unlocked whatever becomes of its licence.
    SetLicence(HaulType::MediumHaul, LicenceState::Lost);
    EXPECT_EQ(medium->State(), LockState::Unlocked);
    TakeErrors();
}

// Toggling narrows the stand's hauls to those toggled on, and none on is every haul that fits; the list follows, and a
// model that leaves it gives the stand to the first of the new list that the player has.
TEST_F(Hangar, TheStandsHaulsNarrowItsModelsAndTheStandKeepsOneOfThem) {
    OpenHangar();
    GameEngine::BuildableManager().SpawnBuildable("plane_hangar", {128, -5, 36}, {0, 180, 0});
    PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar())->ForceUpgrade(2);
    FindObjectOfType<PlaneHangarHaulTypeFilterGroup>(Inactive::Include)->Initialize();
    EXPECT_EQ(StandHauls(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}));
    Filter(HaulType::MediumHaul)->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(StandHauls(), std::vector<HaulType>{HaulType::MediumHaul});
    // A locked haul cannot be toggled on.
    Filter(HaulType::LongHaul)->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(StandHauls(), std::vector<HaulType>{HaulType::MediumHaul});
    Filter(HaulType::MediumHaul)->GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_EQ(StandHauls(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::MediumHaul}));

    const auto models = [](std::vector<HaulType> hauls) {
        std::vector<std::string> ids;
        for (const Ref<AircraftModel>& model : PlaneHangarHaulTypeFilterSetter::GetAircraftModels(hauls))
            ids.push_back(model->Id());
        return ids;
    };
    for (const std::string& id : models({HaulType::MediumHaul}))
        EXPECT_EQ(GameData::GetAircraft(id)->GetHaulType(), HaulType::MediumHaul) << id;
    EXPECT_EQ(models({}), std::vector<std::string>{});

    Screen("HangarStandScreen")->Open(ScreenLayer::Window);
    RunFrames(5);
    const Ref<SelectedAircraft> selected = Assets::Load<SelectedAircraft>("HangarSelectedAircraft");
    selected->SetSelection(GameData::GetAircraft("tessaro_30"));
    const Ref<PlaneHangarAircraftSelectionAdapter> adapter =
        FindObjectOfType<PlaneHangarAircraftSelectionAdapter>(Inactive::Include);
    // The player has no medium-haul model yet: the stand is left empty.
    Filter(HaulType::MediumHaul)->GetComponent<Toggle>()->SetIsOn(true);
    RunFrames(5);
    EXPECT_EQ(adapter->Items().Count(), std::ssize(models({HaulType::MediumHaul})));
    EXPECT_FALSE(selected->Value());
    Filter(HaulType::MediumHaul)->GetComponent<Toggle>()->SetIsOn(false);
    RunFrames(5);
    ASSERT_TRUE(selected->Value());
    EXPECT_EQ(selected->Value(), PlaneHangarHaulTypeFilterSetter::GetFirstSelectedAircraft(
                                     PlaneHangarHaulTypeFilterSetter::GetAircraftModels({HaulType::ShortHaul})));
    EXPECT_EQ(adapter->Items().Count(), std::ssize(models({HaulType::ShortHaul, HaulType::MediumHaul})));
    TakeErrors();
}

// The strip of liveries begins with the model's house colours, once and never to be chosen, and a model chosen again
// gets back the livery last chosen for it.
// The hall's sizes say what they bring on the hangar's own screens: a size has no description, whatever text its
// upgrade's description holds.
TEST_F(Hangar, TheHallsSizesHaveNoDescriptionOfTheirOwn) {
    WriteContent("test_hall_sizes.assets.yaml", R"(
test_hall_sizes:
  type: PlaneHangarHaulTypeUpgradeInfo
  titleKey: Config/Upgrades/HangarHauls
  descriptionKey: Config/Upgrades/HangarHauls/Step
  upgradeDescriptionKey: Config/Upgrades/HangarHauls/Step
  id: test_hall_sizes
  upgradeLevels:
    - { haulType: ShortHaul }
    - { haulType: MediumHaul, purchasePrice: { currency: Dollar, value: 60000 } }
)");
    ASSERT_FALSE(Translations::Translate("Config/Upgrades/HangarHauls/Step").empty());
    const PlaneHangarHaulTypeUpgrade sizes(Assets::Load<PlaneHangarHaulTypeUpgradeInfo>("test_hall_sizes"),
                                           "plane_hangar");
    EXPECT_EQ(sizes.GetDescription(0), "");
    EXPECT_EQ(sizes.GetDescription(1), "");
}

// The stand screen puts its own model on the turntable, in its own livery, and the hangar screens' aircraft steps off
// meanwhile: one aircraft stands there, whichever screen is open, and the stand's leaves with its screen.
TEST_F(Hangar, OneAircraftStandsOnTheTurntableWhicheverScreenShowsIt) {
    Partner("fernway");
    OpenHangar();
    const auto onTurntable = [] {
        std::vector<Ref<SceneObject>> shown;
        for (const Ref<AircraftModelView>& view : FindObjectsOfType<AircraftModelView>()) {
            const Vector3 at = view->GetTransform().Position();
            if (std::abs(at.x - 10000) < 60 && std::abs(at.z - 10000) < 60) shown.push_back(&view->GetSceneObject());
        }
        return shown;
    };
    const Ref<AircraftInstantiator> screens = FindObjectOfType<AircraftInstantiator>();
    const Ref<PlaneHangarAircraftInstantiator> stand = FindObjectOfType<PlaneHangarAircraftInstantiator>();
    const Ref<SelectedAircraft> model = Assets::Load<SelectedAircraft>("HangarSelectedAircraft");
    const Ref<AircraftLiveryReactiveVariable> livery =
        Assets::Load<AircraftLiveryReactiveVariable>("HangarStandLivery");
    model->SetSelection(GameData::GetAircraft("tessaro_30"));
    RunFrames(5);
    EXPECT_EQ(onTurntable(), std::vector<Ref<SceneObject>>{screens->CurrentDisplayedModel()});
    EXPECT_FALSE(stand->CurrentDisplayedModel());

    Screen("HangarStandScreen")->Open(ScreenLayer::Window);
    RunFrames(5);
    ASSERT_TRUE(stand->CurrentDisplayedModel());
    EXPECT_EQ(onTurntable(), std::vector<Ref<SceneObject>>{stand->CurrentDisplayedModel()});
    const auto worn = [&] {
        return stand->CurrentDisplayedModel()
            ->GetComponent<AircraftModelView>()
            ->GetAircraftVisual()
            ->AssociatedLivery();
    };
    ASSERT_TRUE(livery->Value());
    EXPECT_EQ(worn(), livery->Value());
    const Ref<PlaneHangarSkinSelection> strip = FindObjectOfType<PlaneHangarSkinSelection>(Inactive::Include);
    ASSERT_GE(strip->Skins().size(), 3U);
    livery->SetValue(strip->Skins()[2]);
    EXPECT_EQ(worn(), strip->Skins()[2]);

    // Another model takes the stand's place, alone.
    model->SetSelection(GameData::GetAircraft("brenna_60"));
    RunFrames(5);
    EXPECT_EQ(onTurntable(), std::vector<Ref<SceneObject>>{stand->CurrentDisplayedModel()});
    EXPECT_EQ(worn()->GetAircraftModel()->Id(), "brenna_60");

    Screen("HangarStandScreen")->Close();
    RunFrames(5);
    EXPECT_FALSE(stand->CurrentDisplayedModel());
    EXPECT_EQ(onTurntable(), std::vector<Ref<SceneObject>>{screens->CurrentDisplayedModel()});
    TakeErrors();
}

// A close-up still on its way when the hangar closes is let go: a closed hangar holds none.
TEST_F(Hangar, AClosedHangarHoldsNoCloseUpThatWasStillOnItsWay) {
    OpenHangar();
    Assets::Load<SelectedAircraft>("HangarSelectedAircraft")->SetSelection(GameData::GetAircraft("tessaro_30"));
    RunFrames(5);
    const Ref<AircraftLiveryModelDisplayer> painter = FindObjectOfType<AircraftLiveryModelDisplayer>();
    painter->ReleaseAllTextures();
    painter->SetDisplayModelSkin(LiveryOf("coralwing_tessaro_30"));
    painter->ReleaseAllTextures();
    RunFrames(5);
    EXPECT_EQ(painter->CachedTextureCount(), 0);
    painter->SetDisplayModelSkin(LiveryOf("coralwing_tessaro_30"));
    RunFrames(5);
    EXPECT_EQ(painter->CachedTextureCount(), 1);
    EXPECT_EQ(painter->WornLivery(), LiveryOf("coralwing_tessaro_30"));
}

// A row of the stand's list that showed a model without a picture shows the picture of the next model bound to it.
TEST_F(Hangar, ARecycledStandRowShowsTheNextModelsPicture) {
    OpenHangar();
    GameEngine::BuildableManager().SpawnBuildable("plane_hangar", {128, -5, 36}, {0, 180, 0});
    PlaneHangarHauls::UpgradeOf(PlaneHangarHauls::FirstPlaneHangar())->ForceUpgrade(1);
    FindObjectOfType<PlaneHangarHaulTypeFilterGroup>(Inactive::Include)->Initialize();
    Screen("HangarStandScreen")->Open(ScreenLayer::Window);
    RunFrames(5);
    const Ref<PlaneHangarAircraftSelectionItemMiniature> miniature =
        FindObjectOfType<PlaneHangarAircraftSelectionItemMiniature>();
    ASSERT_TRUE(miniature);
    const Ref<Image> image = miniature->GetComponent<Image>();
    miniature->Refresh(Assets::Create<AircraftModel>("test_unpictured"));
    EXPECT_FALSE(image->Enabled());
    const Ref<AircraftModel> pictured = GameData::GetAircraft("tessaro_30");
    miniature->Refresh(pictured);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), pictured->HangarLivery()->Sprite3D());
    TakeErrors();
}

TEST_F(Hangar, TheLiveryStripBeginsWithTheHouseColoursAndRemembersEachModelsChoice) {
    Partner("fernway");
    OpenHangar();
    const Ref<PlaneHangarSkinSelection> strip = FindObjectOfType<PlaneHangarSkinSelection>(Inactive::Include);
    const Ref<SelectedAircraft> model = Assets::Load<SelectedAircraft>("HangarSelectedAircraft");
    const Ref<AircraftLiveryReactiveVariable> livery =
        Assets::Load<AircraftLiveryReactiveVariable>("HangarStandLivery");
    model->SetSelection(GameData::GetAircraft("tessaro_30"));
    const std::vector<Ref<Livery>> skins = strip->Skins();
    ASSERT_GE(skins.size(), 3U);
    EXPECT_EQ(skins[0]->Id(), "house_tessaro_30");
    EXPECT_EQ(std::ranges::count(skins, skins[0]), 1);
    EXPECT_EQ(livery->Value(), skins[1]);
    livery->SetValue(skins[2]);
    model->SetSelection(GameData::GetAircraft("brenna_60"));
    EXPECT_NE(livery->Value(), skins[2]);
    model->SetSelection(GameData::GetAircraft("tessaro_30"));
    EXPECT_EQ(livery->Value(), skins[2]);
    TakeErrors();
}

}  // namespace

}  // namespace paxhaven
