/*
 * Checks the popup that opens on a building of the airport: its figures, tabs, counters, buttons
 * and header are compared with the state of the building and of its twin. A test places or finds a
 * building, opens the popup through the UI manager, lets a few frames pass, then reads parts of
 * the popup by the names of their objects. The popup goes from one building to the next, so
 * several tests open it twice, or change a building while it is shown, to see what it still
 * follows. The countdown's wording is tested at the end without a game.
 */
#include <gmock/gmock.h>

#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/apron/expansion_preview.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/builder/selection/action_button_info.h"
#include "airport/building_test.h"
#include "airport/vehicles/vehicle_interface.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/settings/progression_settings.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/io/preferences.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/equipmentpopups/framework/popup_displays.h"
#include "ui/equipmentpopups/kinds/order_countdown.h"
#include "ui/equipmentpopups/kinds/vehicle_depot_tabs.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/list_item.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {
namespace {

class EquipmentPopups : public BuildingTest {
protected:
    static EquipmentPopupInfoContainer& Popup() { return *UIManager::Instance()->Get<EquipmentPopupInfoContainer>(); }

    // Three frames pass after the request, so that what a test reads next is the popup once filled
    // for this building and tab.
    static void Open(const Ref<Buildable>& buildable, BuildableInfoPopupTab tab = BuildableInfoPopupTab::General) {
        UIManager::Instance()->OpenBuildableInformationPopup(buildable, tab);
        RunFrames(3);
    }

    /// The first object of each name, below the last.
    template <class T>
    static T& Part(std::initializer_list<std::string_view> names) {
        // The search narrows name by name: {"CheckInDeskInfo", "speed", "value"} finds the page in
        // the popup, then the speed row in that page, then the value in that row. Names such as
        // "value" recur, so a path has to start high enough to pick the right one.
        SceneObject* found = &Popup().GetSceneObject();
        for (const std::string_view name : names) {
            // Inactive objects are searched too, so finding a part does not mean that it is shown:
            // a test that cares about that must look at its active flag or its canvas.
            const auto below = found->GetComponentsInChildren<Transform>(Inactive::Include);
            const auto match =
                std::ranges::find_if(below, [&](const auto& each) { return each->GetSceneObject().Name() == name; });
            // A missing name throws instead of giving null, which also lets a test prove that a
            // row is absent by expecting the exception.
            if (match == below.end()) throw std::out_of_range(std::string(name));
            found = &(*match)->GetSceneObject();
        }
        // The component must sit on the last object named, as it is not looked for any deeper.
        return *found->GetComponent<T>();
    }
};

// The speed and cost belong to the desk shown, so they must not move when the other desk is
// upgraded. The total is for the airport and does move: 300 and 240 an hour make 540, which is the
// 9 a minute expected at the end.
TEST_F(EquipmentPopups, ASecondBuildingOfAKindEndsTheDisplayOfTheFirst) {
    const auto first = Find<CheckInDesk>("checkin_desk");
    Open(first);
    Open(Spawn("checkin_desk", {-32, 0, 46}));
    const std::string speed = Part<Text>({"CheckInDeskInfo", "speed", "value"}).GetText();
    const std::string cost = Part<Text>({"CheckInDeskInfo", "cost", "value"}).GetText();

    // The upgrade goes to the desk that is no longer shown. Had its display kept listening, it
    // would write its own speed and cost over those of the second desk.
    first->Twin().EngineEquipmentPAXSpeed()->ForceUpgrade(2);
    RunFrames(2);
    EXPECT_TRUE(Popup().IsVisible().Value());
    EXPECT_EQ(Part<Text>({"CheckInDeskInfo", "speed", "value"}).GetText(), speed);
    EXPECT_EQ(Part<Text>({"CheckInDeskInfo", "cost", "value"}).GetText(), cost);
    // One row of upgrades is left: the second opening has to replace the row of the first desk,
    // not add its own beside it.
    EXPECT_EQ(Part<Transform>({"CheckInDeskInfo"}).GetComponentsInChildren<PopupInfoUpgrade>().size(), 1U);
    // Two counters at each desk: 300 an hour at the upgraded one, and 240 at the other.
    EXPECT_EQ(Part<Text>({"CheckInDeskInfo", "total", "value"}).GetText(), EquipmentSpeedDisplay::Describe(9));
}

TEST_F(EquipmentPopups, EmptyingCostsWhatIsShownForAllOpenBuildingsAndIsOrderedOnce) {
    std::vector<Ref<CabinCleaningBuilding>> centres;
    for (const float x : {128.0F, 148.0F, 168.0F})
        centres.push_back(Spawn<CabinCleaningBuilding>("cabin_cleaning_building", {x, -5, 12}));
    centres[0]->CurrentStock().Set(10.7F);
    centres[1]->CurrentStock().Set(20.7F);
    centres[2]->CurrentStock().Set(500);
    // The third building holds far more than the two others but is closed, so it must stay out of
    // the price: with its 500 units the sum would be 531.4, not 31.4.
    centres[2]->SetClosed(true, GameDate::Now());
    // Two openings in a row give the order button two chances to be bound. If the handler of the
    // first stayed, the single press below would order twice.
    Open(centres[0], BuildableInfoPopupTab::Details);
    Open(centres[1], BuildableInfoPopupTab::Details);

    // 31.4 units round up to 32, at 2 dollars each.
    EXPECT_EQ(Part<Text>({"CabinCleaningInfo", "Order", "price"}).GetText(), Utils::DisplayDollarValue(64));
    Part<Button>({"CabinCleaningInfo", "Order"}).OnClick().Invoke();
    EXPECT_EQ(Spent(), 64);
}

TEST_F(EquipmentPopups, TheFuelDepotShowsItsOwnLineAndThatOfTheOpenDepots) {
    // The depots already in the airport are sold, so that the airport's line adds up nothing but
    // the two placed here.
    for (const Ref<FuelDepot>& depot : GameEngine::BuildableManager().All<FuelDepot>()) depot->TrySell();
    const auto shown = Spawn<FuelDepot>("fuel_depot", {140, -5, -20});
    const auto closed = Spawn<FuelDepot>("fuel_depot", {160, -5, -20});
    const float capacity = static_cast<float>(shown->Capacity());
    shown->Twin().CurrentFuel().Set(capacity * 0.1F + 0.5F);
    closed->Twin().CurrentFuel().Set(capacity);
    // The closed depot is full, so counting it would show at once: both the fuel and the capacity
    // in the airport's line would rise above those of the depot shown.
    closed->SetClosed(true, GameDate::Now());
    Open(shown, BuildableInfoPopupTab::Details);

    EXPECT_EQ(Part<Text>({"FuelDepotInfo", "stock", "value"}).GetText(), shown->GetFormattedPerformanceDetail());
    // The extra 0.5 puts the stock on a half, where the way of rounding matters. With a capacity
    // of 1,000, the stock would be 100.5, which half to even turns into 100 and half up into 101.
    const double fuel = RoundHalfToEven(capacity * 0.1 + 0.5);
    EXPECT_EQ(Part<Text>({"FuelDepotInfo", "airportStock", "value"}).GetText(),
              fmt::format("<color=#FF0000>{}</color> / {}{}", Numbers::FormatNumberWithSeparator(ToInt64(fuel)),
                          Numbers::FormatNumberWithSeparator(ToInt64(capacity)),
                          TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Fuel)));
}

TEST_F(EquipmentPopups, AKitchenCountsTheMealsItMakesADayWithoutLettingThemBeChanged) {
    const auto kitchen = Spawn<CateringBuilding>("catering_building", {140, -5, 8});
    Open(kitchen, BuildableInfoPopupTab::Details);
    const auto perDay = [&] {
        // The production speed is per second and a day has 86,400 seconds, so 0.01 meals a second
        // would show as 864. It is computed at each call, to follow the upgrade made further down.
        return RoundHalfToEven(kitchen->Twin().EngineCateringProductionSpeed()->GetProductionSpeed() * 86'400);
    };
    AssignCounter& counter = Part<AssignCounter>({"Production", "ProductionCounter"});
    EXPECT_EQ(counter.CurrentValue().Value(), perDay());
    counter.Increase(100);
    counter.Decrease(100);
    EXPECT_EQ(counter.CurrentValue().Value(), perDay());

    const double before = perDay();
    kitchen->Twin().EngineCateringProductionSpeed()->ForceUpgrade(2);
    RunFrames(2);
    // The upgrade must really raise the rate, or a counter that never refreshed would pass the
    // check that follows.
    ASSERT_GT(perDay(), before);
    EXPECT_EQ(counter.CurrentValue().Value(), perDay());
}

TEST_F(EquipmentPopups, TruckFiguresCarryTheirPlainPictures) {
    // Gives back the whole text when the tail does not match, so that a failure shows what was
    // written. The tails alone are compared, as the figures before them depend on the airport's
    // trucks and levels.
    const auto endsWith = [](const std::string& text, std::string_view tail) {
        return text.ends_with(tail) ? testing::AssertionSuccess() : testing::AssertionFailure() << text;
    };
    const auto kitchen = Spawn<CateringBuilding>("catering_building", {140, -5, 8});
    Open(kitchen, BuildableInfoPopupTab::Details);
    EXPECT_TRUE(endsWith(Part<Text>({"CateringInfo", "owned", "value"}).GetText(), " <sprite=10>"));

    const auto station = Spawn<FuelStation>("fuel_station", {166, -5, -22});
    Open(station, BuildableInfoPopupTab::Details);
    EXPECT_TRUE(endsWith(Part<Text>({"FuelStationInfo", "FreeVehicles", "value"}).GetText(), " <sprite=9>"));
    EXPECT_TRUE(endsWith(Part<Text>({"FuelStationInfo", "load", "value"}).GetText(), "<sprite=3>"));
    EXPECT_TRUE(endsWith(Part<Text>({"FuelStationInfo", "rate", "value"}).GetText(), "<sprite=3>/min"));
}

// The factory shows its whole gifts over its capacity and what one gift earns, and none of the figures of a fleet of
// its own: its carts have the airport's one level.
TEST_F(EquipmentPopups, TheGiftFactoryShowsItsGiftsAndWhatEachEarns) {
    const auto factory = Spawn<ChristmasFactory>("gift_factory", {140, -5, 8});
    // A fraction above a half tells cutting from rounding: 12.8 gifts must read 12, as the last
    // one is not finished, where rounding would give 13.
    factory->CurrentStock().Set(12.8F);
    Open(factory);
    const std::string gift = "<sprite=41 tint=1>";
    EXPECT_EQ(
        Part<Text>({"ChristmasFactoryInfo", "gifts", "value"}).GetText(),
        fmt::format("12 / {} {}",
                    Numbers::FormatNumberWithSeparator(static_cast<std::int64_t>(factory->CurrentStock().Capacity())),
                    gift));
    const ContractGenerationConfig& config = ContractGeneration::Config();
    EXPECT_EQ(Part<Text>({"ChristmasFactoryInfo", "income", "value"}).GetText(),
              fmt::format("+{}{}/{}", config.GiftPrice(),
                          TextIconSheet::GetCurrencySpriteTag(config.GiftCurrencyType()), gift));
    EXPECT_EQ(Part<Transform>({"ChristmasFactoryInfo"}).GetComponentsInChildren<PopupInfoUpgrade>().size(), 3U)
        << "capacity, flow and fleet, without the carts' level";
    // Part also finds inactive objects, so the exception means that the row does not exist in this
    // page, not just that it is hidden.
    EXPECT_THROW(Part<Text>({"ChristmasFactoryInfo", "owned", "value"}), std::out_of_range);

    // The stock changes while the popup stays open, so the line has to follow it without a new
    // opening.
    factory->CurrentStock().Set(40);
    RunFrames(2);
    EXPECT_TRUE(Part<Text>({"ChristmasFactoryInfo", "gifts", "value"}).GetText().starts_with("40 / "));
}

// The count of the service's buildings is headed by the factories' own name, not by that of the kind shown before.
TEST_F(EquipmentPopups, TheGiftFactoryHeadsTheCountOfItsKindWithItsOwnName) {
    const auto kitchen = Spawn<CateringBuilding>("catering_building", {140, -5, 8});
    Open(kitchen);
    const std::string kitchens = Part<Text>({"serviceTitle"}).GetText();
    // The factory is placed on the very spot of the kitchen, so the kitchen is sold first and a
    // few frames pass before the spot is used again.
    kitchen->TrySell();
    RunFrames(3);
    Open(Spawn<ChristmasFactory>("gift_factory", {140, -5, 8}));
    EXPECT_EQ(Part<Text>({"serviceTitle"}).GetText(), "Gift factories");
    // Guards the check above: if kitchens had the same heading, a title left over from them would
    // pass for the factory's.
    EXPECT_NE(kitchens, "Gift factories");
}

TEST_F(EquipmentPopups, ItClosesWhenItsBuildingIsSoldOrStashedFromElsewhere) {
    // Both ways act on the building itself and not through the popup's buttons, so the popup has
    // to notice by itself that its building is gone.
    const Function<void(const Ref<Buildable>&)> removals[] = {
        [](const Ref<Buildable>& tank) { tank->TrySell(); },
        [](const Ref<Buildable>& tank) { Placer().TryStash(tank); },
    };
    for (const auto& remove : removals) {
        const auto tank = Spawn<FuelDepot>("fuel_depot", {140, -5, -20});
        Open(tank);
        ASSERT_TRUE(Popup().IsVisible().Value());
        remove(tank);
        // Twenty frames of 0.25 s make five seconds, which leaves the popup time to finish closing
        // before its visibility is read.
        RunFrames(20, 0.25);
        EXPECT_FALSE(Popup().IsVisible().Value());
    }
}

// Leaving the airport destroys the open popup with its building before the frame ends: what its pages watched must
// not be read in that frame.
TEST_F(EquipmentPopups, APopupDestroyedWithItsBuildingReadsNothingMore) {
    const auto depot = Find<VehicleDepot>("vehicle_depot");
    Open(depot, BuildableInfoPopupTab::Details);
    ASSERT_TRUE(Popup().IsVisible().Value());
    // Drops the errors logged so far, so that those taken below come from the destruction and the
    // two frames after it.
    TakeErrors();
    // Popup and building go at once, with no frame in between, so nothing gets a chance to
    // unsubscribe during an update.
    DestroyImmediate(&Popup().GetSceneObject());
    DestroyImmediate(&depot->GetSceneObject());
    RunFrames(2);
    const std::vector<std::string> errors = TakeErrors();
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EquipmentPopups, ATabThatIsMissingOrUnavailableGivesTheOverview) {
    using enum BuildableInfoPopupTab;
    // The hangar has no pages of its own, and comes before any popup was shown.
    for (const Ref<Buildable>& buildable :
         {Spawn("plane_hangar", {150, -5, 20}), Find("seats"), Find("control_tower"), Find("vehicle_depot")}) {
        // Parking is asked of each building in turn, whether it has no such tab or cannot offer it
        // now. The id in the message tells which of them failed.
        Open(buildable, Parking);
        EXPECT_EQ(Popup().CurrentTab().Value(), General) << buildable->BuildableId();
    }
}

// The catalogue's repairs of a vehicle are what the depot's daily repairs rise by once it is bought: its mechanics'
// charge, less with spare mechanics and with training, not a figure of the vehicle alone that nobody pays.
TEST_F(EquipmentPopups, TheCatalogueSaysWhatAVehicleAddsToTheDepotsRepairs) {
    const auto depot = Find<VehicleDepot>("vehicle_depot");
    const std::vector<Ref<VehicleInfo>> kinds = Assets::LoadAllOfType<VehicleInfo>();
    const Ref<VehicleInfo> pushback =
        *std::ranges::find(kinds, VehicleType::PushBackTruck, &VehicleInfo::GetVehicleType);
    EngineVehicleDepot& twin = depot->Twin();
    twin.MaintenanceAgentCountUpgrade()->ForceUpgrade(3);
    // One truck is bought just below and one more in each of the four cases, so the slots are all
    // unlocked first: a full depot would make those purchases fail.
    twin.SetParkingSlotsUnlocked(depot->MaxParkingSlotCount());
    depot->AddNewTruck(VehicleType::PushBackTruck);
    const struct {
        const char* what;
        int spareMechanics, training;
    } cases[] = {
        {"with the mechanics that the vehicles need", 0, 0},
        {"with spare mechanics", 2, 0},
        {"with trained mechanics", 0, 2},
        {"with trained spare mechanics", 3, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The spare mechanics are counted on top of those needed now. The need may grow with the
        // trucks bought in earlier cases, so the number is worked out again each time.
        depot->UpdateMaintenanceAgentsAssigned(twin.GetNeededAgents() + each.spareMechanics);
        twin.MaintenanceAgentLevelUpgrade()->ForceUpgrade(each.training);
        // The kind of vehicle is chosen before the popup opens, so that the page is filled for the
        // pushback truck from the start.
        AskDepotCatalogFor(pushback);
        Open(depot, BuildableInfoPopupTab::Details);
        const std::string shown = Part<Text>({"VehicleDepotInfo", "upkeep"}).GetText();

        // The expected figure is measured rather than computed: the text is read first, then the
        // same truck is bought and the rise of the daily cost taken. If the cost went from 120 to
        // 150, the page must have said 30.
        const int before = twin.RepairDailyCost();
        ASSERT_TRUE(depot->AddNewTruck(VehicleType::PushBackTruck));
        const int added = twin.RepairDailyCost() - before;
        EXPECT_GT(added, 0);
        EXPECT_EQ(shown, Utils::DisplayDollarValue(added) + "/" + Translations::Translate("BaseTranslation/Day"));
        // The popup is closed so that the next case fills its page anew, with its own mechanics
        // and training.
        UIManager::Instance()->CloseBuildableInformationPopup();
        RunFrames(2);
    }
}

// The line under the name joins the title of the Details tab and the description, the break kept even for a kind
// without that tab, so that the description stands on the same line for every kind.
TEST_F(EquipmentPopups, TheSmallTitleJoinsTheDetailsTitleAndTheDescription) {
    const auto describe = [](const Ref<Buildable>& buildable) {
        return Translations::Translate(buildable->Configuration()->Description());
    };
    const Ref<Buildable> tower = Find("control_tower");
    Open(tower);
    EXPECT_EQ(Part<Text>({"description"}).GetText(), "<color=#b0b1e6></color><br>" + describe(tower));

    const Ref<Buildable> depot = Find("vehicle_depot");
    Open(depot);
    const std::string title = Part<Text>({"details", "label"}).GetText();
    // An empty title would make the depot's line look just like the tower's, and the joining of
    // the two texts would go untested.
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(Part<Text>({"description"}).GetText(), "<color=#b0b1e6>" + title + "</color><br>" + describe(depot));
}

// The header alone is filled again: its name, picture and description follow the building given, while the pages
// stay on the building that they show.
TEST_F(EquipmentPopups, TheHeaderIsFilledAgainAloneAndThePagesStayAsTheyAre) {
    const Ref<Buildable> desk = Find("checkin_desk");
    const Ref<Buildable> tower = Find("control_tower");
    // The pictures have to differ, or the header's picture would match below even if it had never
    // been changed.
    ASSERT_NE(tower->GetCurrentMiniature(), desk->GetCurrentMiniature());
    Open(desk);
    const std::string speed = Part<Text>({"CheckInDeskInfo", "speed", "value"}).GetText();
    // This fills the header directly, without the opening that would also switch the page and its
    // figures to the tower.
    Popup().SetSharedBuildableInfo(tower);
    RunFrames(2);
    EXPECT_EQ(Part<Text>({"description"}).GetText(),
              "<color=#b0b1e6></color><br>" + Translations::Translate(tower->Configuration()->Description()));
    EXPECT_EQ(Part<Image>({"picture"}).GetSprite(), tower->GetCurrentMiniature());
    EXPECT_TRUE(Part<Canvas>({"CheckInDeskInfo"}).Enabled());
    EXPECT_EQ(Part<Text>({"CheckInDeskInfo", "speed", "value"}).GetText(), speed);
    EXPECT_TRUE(Popup().IsVisible().Value());
}

// More vehicles than a building may have come only from its settings or a save: the popup says so, and leaves its
// counter where it stands rather than under the vehicles it has.
TEST_F(EquipmentPopups, AServiceWithMoreTrucksThanItsMaximumSaysSoAndKeepsItsCounter) {
    const auto depot = Find<VehicleDepot>("vehicle_depot");
    depot->Twin().MaintenanceAgentCountUpgrade()->ForceUpgrade(3);
    // The trucks of a case stay in the depot when its building is sold, so there must be slots for
    // those of all three cases together.
    depot->Twin().SetParkingSlotsUnlocked(depot->MaxParkingSlotCount());
    const struct {
        const char* id;
        Vector3 position;
        VehicleType vehicle;
        const char* kind;
        std::string_view popup;
    } cases[] = {
        {"catering_building", {140, -5, 8}, VehicleType::CateringTruck, "catering building", "CateringInfo"},
        {"fuel_station", {166, -5, -22}, VehicleType::FuelTruck, "fuel station", "FuelStationInfo"},
        {"gift_factory", {140, -5, 8}, VehicleType::ChristmasCart, "Christmas factory", "ChristmasFactoryInfo"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        const auto building = Spawn<ServiceEquipment>(each.id, each.position);
        const int most = building->MaxTrucks();
        // The loop ends with one truck more than allowed: for a maximum of 3 it still adds at 3
        // and stops at 4. Trucks of the kind that the depot already had are counted in.
        while (static_cast<int>(depot->TrucksOf(each.vehicle).size()) <= most)
            ASSERT_TRUE(depot->AddNewTruck(each.vehicle));
        // The trucks are assigned from their own side, and the assertion after this makes sure
        // that the building really ends above its maximum.
        for (const Ref<IVehicle>& vehicle : depot->TrucksOf(each.vehicle)) vehicle->SetServiceEquipment(building);
        ASSERT_GT(building->AssignedVehicleCount(), most);
        // Errors from the assignments are dropped here, so that the one looked for below comes
        // from opening the popup.
        TakeErrors();

        Open(building);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, testing::Contains(fmt::format("Too many trucks are being added to {} {} ! (count {} "
                                                          "should be lower), max trucks : {}",
                                                          each.kind, each.id, building->AssignedVehicleCount(), most)));
        const AssignCounter& counter = Part<AssignCounter>({each.popup, "Assignment", "counter"});
        EXPECT_NE(counter.CurrentValue().Value(), static_cast<float>(building->AssignedVehicleCount()));
        UIManager::Instance()->CloseBuildableInformationPopup();
        for (const Ref<IVehicle>& vehicle : depot->TrucksOf(each.vehicle)) vehicle->SetServiceEquipment(nullptr);
        // The gift factory takes the spot where the catering building stood, so each building is
        // released by its trucks, sold and given a few frames to go before the next case.
        building->TrySell();
        RunFrames(3);
        TakeErrors();
    }
}

TEST_F(EquipmentPopups, AHaulThatCannotBeServedFadesTheNameOfItsToggle) {
    ASSERT_TRUE(LicenseUtils::HasHaulLicence(HaulType::ShortHaul));
    ASSERT_FALSE(LicenseUtils::HasHaulLicence(HaulType::LongHaul));
    Open(Spawn("cabin_cleaning_building", {140, -5, 8}));
    int faded = 0;
    for (const char* haul : {"short", "medium", "long"}) {
        SCOPED_TRACE(haul);
        const auto isShown = [&](const char* icon) {
            // Reads the icon's own active flag, since Part would find a hidden icon just as well.
            return Part<Transform>({"CabinCleaningInfo", haul, icon}).GetSceneObject().ActiveSelf();
        };
        // Whether a haul is served is read from the two icons, not from the licences: the fade
        // must agree with what the same toggle shows, be it a missing licence or a warning.
        const bool isServed = !isShown("lock") && !isShown("warning");
        const Color tint = Part<Text>({"CabinCleaningInfo", haul, "label"}).Tint();
        EXPECT_EQ(tint.a, isServed ? 1 : Colors::GreyedOutAlpha);
        // The fade lies in the alpha alone, and the tint itself stays white whether the haul is
        // served or not.
        EXPECT_EQ(Vector3(tint.r, tint.g, tint.b), Vector3(1));
        faded += isServed ? 0 : 1;
    }
    // The first is held and the last is not.
    EXPECT_GT(faded, 0);
    // The licences checked at the start settle the short and the long haul but not the medium one,
    // so one or two names may be faded, and only the bounds are tested.
    EXPECT_LT(faded, 3);
}

// Ending the fuel's delivery at once without the hard currency for it changes nothing, and the log says why.
TEST_F(EquipmentPopups, AnUnaffordableRefillSaysSoInTheLogAndChangesNothing) {
    const auto depot = Spawn<FuelDepot>("fuel_depot", {140, -5, -20});
    // The order is due an hour from now, so it is still on its way when the button to finish it is
    // pressed.
    ASSERT_TRUE(PlayerOrderData::CreateFuelOrder(100, Times::GetCurrentIrlTimestamp() + 3600, 0));
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 0);
    Open(depot, BuildableInfoPopupTab::Details);

    std::vector<std::string> lines;
    // The refusal is a plain message and not an error, so the filter is lowered for the press and
    // set back to errors right after it.
    Log::SetFilter(LogType::Log);
    {
        // The listener lives only within these braces, so it stops collecting before the filter is
        // set back and the lines are read.
        const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
        Part<Button>({"FuelDepotInfo", "countdown", "Finish"}).OnClick().Invoke();
    }
    Log::SetFilter(LogType::Error);
    EXPECT_THAT(lines, testing::Contains("Not enough HC to refill"));
    // The order still stands: the refusal comes before anything is delivered or paid.
    EXPECT_FALSE(PlayerOrderData::FuelIsNullEmpty());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 0);
}

// What the last order brought is written as it was ordered, without separators, until the player moves on.
TEST_F(EquipmentPopups, TheFuelDepotSaysWhatTheLastOrderBrought) {
    ASSERT_TRUE(PlayerOrderData::FuelIsNullEmpty());
    // The amount is written straight into the preferences, where the popup finds what the last
    // order brought, so no order has to run to its end here.
    Preferences::SetInt(VelkorPlayerPrefs::FuelOrderKey, 2000);
    Open(Spawn<FuelDepot>("fuel_depot", {140, -5, -20}), BuildableInfoPopupTab::Details);
    EXPECT_EQ(Part<Text>({"FuelDepotInfo", "brought"}).GetText(),
              "2000 " + TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Fuel));
}

// The fuel that today's flights need is counted again each day and whenever the depot's reach grows, not at each
// station built.
TEST_F(EquipmentPopups, TheFuelNeededTodayFollowsTheDayAndTheDepotsReach) {
    // With the airport's own stations gone, the line starts from its text for no stations, which
    // the new station must then leave as it is.
    for (const Ref<FuelStation>& station : GameEngine::BuildableManager().All<FuelStation>()) station->TrySell();
    const auto depot = Spawn<FuelDepot>("fuel_depot", {140, -5, -20});
    Open(depot);
    const std::string none = Translations::Translate("Menus/PopupInfos/FuelDepot/General/NoStations");
    const auto required = [] { return Part<Text>({"FuelDepotInfo", "required", "value"}).GetText(); };
    EXPECT_EQ(required(), none);

    Spawn<FuelStation>("fuel_station", {166, -5, -22});
    RunFrames(2);
    EXPECT_EQ(required(), none);
    const int reach = depot->AoeRadius();
    depot->Twin().AreaOfEffect()->ForceUpgrade(2);
    RunFrames(2);
    // Makes sure that the upgrade widened the reach, as that growth is what must set off the new
    // count.
    ASSERT_GT(depot->AoeRadius(), reach);
    EXPECT_NE(required(), none);
}

// The repair button of a ramp's popup repairs that ramp: an equipment that cannot wear out given to it is refused.
TEST_F(EquipmentPopups, TheRepairButtonRefusesWhatCannotWearOut) {
    const auto ramp = Find<Ramp>("ramp_short_haul");
    ramp->SetWearPercentage(0.25F, true);
    Open(ramp);
    EquipmentRepairDisplay& repair = Part<EquipmentRepairDisplay>({"RampInfo", "repair"});
    TakeErrors();
    repair.SetRepairAction(Find<CheckInDesk>("checkin_desk"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Attempted to set repair actions on an equipment that cannot wear out!"));
    // The refused desk must not have displaced the ramp: the button still repairs it, and its wear
    // falls from 0.25 to 0.
    EXPECT_TRUE(repair.TryRepair());
    EXPECT_EQ(ramp->WearPercentage(), 0);
}

// The sale asks with the refund as a figure beside the money's picture.
TEST_F(EquipmentPopups, TheSaleAsksWithTheRefund) {
    const auto depot = Spawn<FuelDepot>("fuel_depot", {140, -5, -20});
    Open(depot);
    Part<Button>({"sale", "sell"}).OnClick().Invoke();
    // The first press only asks, so the depot still stands here and can give the refund that the
    // confirming button has to show.
    EXPECT_EQ(Part<Text>({"sale", "ConfirmSale", "label"}).GetText(),
              "+ " + std::to_string(depot->GetRefundOperation().Value));
}

// The row of the trucks' level gives its name and what the next level brings; a building's own rows describe too.
TEST_F(EquipmentPopups, TheTrucksLevelRowHasNoDescriptionLine) {
    Open(Spawn<CateringBuilding>("catering_building", {140, -5, 8}), BuildableInfoPopupTab::Upgrades);
    const Transform& popup = Part<Transform>({"CateringInfo"});
    const auto described = [](const PopupInfoUpgrade& row) {
        const auto below = row.GetComponentsInChildren<Transform>(Inactive::Include);
        const auto line = std::ranges::find_if(
            below, [](const auto& each) { return each->GetSceneObject().Name() == "description"; });
        // Each row has an object for its description, the trucks' level included, so the rows are
        // told apart by whether that object is active.
        return (*line)->GetSceneObject().ActiveSelf();
    };
    int rows = 0;
    for (const Ref<PopupInfoUpgrade>& row : popup.GetComponentsInChildren<PopupInfoUpgrade>(Inactive::Include)) {
        const bool isTrucks = row->GetSceneObject().Name() == "level";
        EXPECT_EQ(described(*row), !isTrucks) << row->GetSceneObject().Name();
        ++rows;
    }
    // The count also guards the loop: had no row been found, none of the checks in it would have
    // run.
    EXPECT_EQ(rows, 5) << "capacity, production, flow, fleet and the trucks' level";
}

// Unfolding one expansion binds its title again and adds its details; the title of the other is left as it was.
TEST_F(EquipmentPopups, UnfoldingATaxiwayExpansionLeavesTheOtherRowsAlone) {
    TaxiwayExpansionPurchase::Unlock(*Assets::Load<EquipmentExpansionInfo>("faro_parallel_taxiway"));
    Open(Manager().All<Taxiway>()[0]);
    // Kept by reference, so that the counts read after each toggle are those of the list as it
    // then stands.
    const auto& rows = Part<MultipleViewTypeAdapter>({"Expansions"}).Items();
    ASSERT_EQ(rows.Count(), 2);
    // Rows are compared by the address of their view model: the same address means that the row
    // was left alone, another that it was bound again.
    const auto model = [&](int index) { return rows[index].Item.Get<ViewModel>(); };
    const ViewModel* first = model(0);
    const ViewModel* second = model(1);
    const auto toggle = [&] {
        rows[1].Item.Get<IButtonAction>()->ButtonAction();
        RunFrames(1);
    };

    toggle();
    // The details come in right after their title, at index 2, and carry the title's stable id.
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(model(0), first);
    EXPECT_NE(model(1), second);
    EXPECT_FALSE(rows[1].Item.Get<IFoldElement>()->IsFolded);
    EXPECT_EQ(rows[2].Item.Get<IStableId>()->StableId(), rows[1].Item.Get<IStableId>()->StableId());

    // The second press folds the same row: its details leave the list, and the first title has
    // kept its model through both changes.
    toggle();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(model(0), first);
    EXPECT_TRUE(rows[1].Item.Get<IFoldElement>()->IsFolded);
}

// Minutes and seconds are given below an hour, hours and minutes from there on. A zero in second
// place is kept, as in 3h 0m, and hours do not turn into days: 25 * 3600 + 300 = 90,300 seconds
// read 25h 5m.
TEST(OrderCountdown, ShowsTheTwoLeadingUnits) {
    EXPECT_EQ(OrderCountdown::DescribeRemaining(3599), "59m 59s");
    EXPECT_EQ(OrderCountdown::DescribeRemaining(3 * 3600), "3h 0m");
    EXPECT_EQ(OrderCountdown::DescribeRemaining(25 * 3600 + 300), "25h 5m");
}

}  // namespace
}  // namespace paxhaven
