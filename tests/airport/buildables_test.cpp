/*
 * Takes buildings of a running airport through placing, closing, selling, stashing, repair and
 * collecting money, and checks what of their state outlasts a restart. Tests about saving change a
 * building, call Reboot() and look it up again, because a Ref taken earlier belongs to the run
 * before. A Find() with no Spawn() ahead of it relies on what the fixture's airport already holds,
 * such as a short-haul ramp with its boarding desk. TakeErrors() hands over the logged errors and
 * empties the log, so several tests call it first to drop older ones. Spent() counts money paid
 * out as positive, so income shows as a negative number.
 */
#include <gmock/gmock.h>

#include "airlines/liveries/buildable_skin.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable_bounding_box.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/shop.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/builder/catalog/ui_builder_item.h"
#include "airport/building_test.h"
#include "airport/grid/grid.h"
#include "app/config/buildables/buildable_view_info.h"
#include "economy/wallet/buildable_leveling.h"
#include "engine/art/model_view.h"
#include "engine/locale/translations.h"
#include "engine/reflect/codec.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/text.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using Buildables = BuildingTest;

TEST_F(Buildables, EachComesBackAfterARestartAsItWasLeft) {
    const auto census = [] {
        // A set sorts the lines, so the order in which buildings load cannot make the two censuses
        // differ, and the UID in each line keeps two otherwise equal buildings apart.
        std::set<std::string> lines;
        for (const Ref<Buildable>& each : Manager().GetOwnedBuildables()) {
            const Vector3 at = each->GetTransform().Position();
            // The index and the closed state belong to Equipment alone; other buildings get 0 and
            // false in those places.
            const Ref<Equipment> equipment = each.As<Equipment>();
            lines.insert(fmt::format("{} {} {} {} {} {} {} {}", each->UID(), each->BuildableName(), at.x, at.z,
                                     each->IsInverted(), each->IsOnGrid(), equipment ? equipment->Index() : 0,
                                     equipment && equipment->IsClosed()));
        }
        return lines;
    };
    // Set apart from the current time, so that the last check can tell the saved date from one
    // stamped while loading.
    const std::int64_t closedOn = GameDate::Now() - 3;
    const Ref<Equipment> closed = Spawn<Equipment>("checkin_desk", {-12, 0, 46});
    ASSERT_TRUE(closed->TrySetClosed(true, closedOn));
    const std::string closedUid = closed->UID();
    Find<Ramp>("ramp_short_haul")->SetRampID(7);
    Find<Ramp>("ramp_short_haul")->SetWearPercentage(0.25F, true);
    const auto before = census();

    Reboot();
    EXPECT_EQ(census(), before);
    const Ref<Ramp> ramp = Find<Ramp>("ramp_short_haul");
    // 0.25 has an exact binary form, so plain equality on the float can hold after the trip
    // through the save.
    EXPECT_EQ(ramp->WearPercentage(), 0.25F);
    // The desk is looked up anew, so the ramp must be linked to the desk object of this run.
    EXPECT_EQ(ramp->BoardingDesks(), std::vector{Find<BoardingDesk>("boarding_desk_simple")});
    // The airport has more than one check-in desk, so the closed one is picked out by its UID,
    // which the save has to keep.
    const auto desks = Manager().All<Equipment>().ToList();
    const auto desk = std::ranges::find(desks, closedUid, &Equipment::UID);
    ASSERT_NE(desk, desks.end());
    EXPECT_EQ((*desk)->Twin().ClosedToggleDate, closedOn);
}

TEST_F(Buildables, OneAddedOutsideTheGridIsReportedByItsKind) {
    const Ref<Equipment> desk = Spawn<Equipment>("checkin_desk", {-12, 0, 46});
    TakeErrors();
    desk->AssociatedGrid()->AddBuildableToGrid(desk, {1e5F, 0, 1e5F}, false, 2, 2);
    // Contains allows other errors beside this one. The position must be printed as 100000, not in
    // exponent form.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(
                                  "Buildable checkin_desk is outside the grid. Its position is (100000, 0, 100000)")));
}

TEST_F(Buildables, AViewWithoutAGreyScaleRendererIsWornAndKeepsItsColoursInGreyMode) {
    // The prefab holds a BuildableView and nothing else, so the skin that uses it brings no
    // grey-scale renderer.
    WriteContent("t/bare_view.prefab.yaml", "components: { BuildableView: {} }");
    WriteContent("t/bare_skin.asset.yaml",
                 "{ type: BuildableSkin, id: coffee_kiosk_bare, displayNameKey: Config/Buildables/StandardSkin, "
                 "unlockType: Free, viewTemplate: t/bare_view, miniature: SP_Buildable_CoffeeKiosk }");
    const Ref<Buildable> kiosk = Spawn("coffee_kiosk", {-20, 0, 10});
    RunFrames(2);
    kiosk->SetSkinAndApply(Assets::Load<BuildableSkin>("t/bare_skin"), false);
    // No frame runs after SetSkinAndApply(), so the skin must be ready by the time that call
    // returns.
    ASSERT_TRUE(kiosk->ViewController().SkinReady().Value());
    EXPECT_FALSE(kiosk->GetGreyScaleRenderer());
    UIManager::ActivateGlobalGreyMode(true);
    RunFrames(2);
    UIManager::ActivateGlobalGreyMode(false);
    RunFrames(2);
    // The log was not emptied earlier in the test, so an error from the spawn or the change of
    // skin fails this as well as one from switching grey mode on or off.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(Buildables, WithNeitherASkinNorADefaultOneTheViewIsKeptAndTheRowHoldsNoSkin) {
    const Ref<Buildable> kiosk = Spawn("coffee_kiosk", {-20, 0, 10});
    RunFrames(2);
    const Ref<BuildableView> view = kiosk->ViewController().View();
    ASSERT_TRUE(view);
    // Writes into the view info that the kiosk is already using, so that no default is left to
    // fall back on when the skin is set to null below.
    FromJson(R"({"_defaultSkin": null})", *kiosk->Configuration()->ViewInfo());
    ASSERT_FALSE(kiosk->Configuration()->ViewInfo()->GetDefaultSkinForCurrentAirport());
    TakeErrors();

    kiosk->SetSkinAndApply(nullptr, true);
    EXPECT_FALSE(kiosk->GetSkin());
    // Compares the Refs themselves: the kiosk must keep the view it had, not build a similar one.
    EXPECT_EQ(kiosk->ViewController().View(), view);
    const std::vector<std::string> errors = TakeErrors();
    // Stops here on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("has no skin to show"), std::string::npos) << errors.back();
}

TEST_F(Buildables, TheCatalogueCardOfAKindWithoutALevellingShowsNoLimitAndNoLevelToReach) {
    // The kind takes over the coffee kiosk through "use" and then replaces its id, levelling and
    // template. The kind and the prefab below name each other by path, so renaming one means
    // changing the other.
    WriteContent("t/unlevelled.assets.yaml", R"(unlevelled:
  use: airport/buildables/shops/catalogue/coffee_kiosk
  id: unlevelled
  levelingData: null
  templateReference: t/unlevelled_shop
)");
    WriteContent(
        "t/unlevelled_shop.prefab.yaml",
        "use: airport/buildables/shops/coffee_kiosk\ncomponents: { Shop: { configuration: t/unlevelled/unlevelled } }");
    // The path is the asset file's path followed by the key inside it, which is why "unlevelled"
    // comes twice.
    const Ref<BuildableConfiguration> kind = Assets::Load<BuildableConfiguration>("t/unlevelled/unlevelled");
    ASSERT_FALSE(kind->GetBuildableLeveling());
    // The two answers are independent: with no levelling the limit does not count as reached, yet
    // the kind is not available at the current level either.
    EXPECT_FALSE(BuildableExtensions::HasReachedConstructionLimit(*kind));
    EXPECT_FALSE(BuildableExtensions::IsAvailableAtCurrentLevel(*kind));

    const Ref<UIBuilderItem> card =
        Instantiate(Assets::Load<SceneObject>("airport/builder/card"))->GetComponent<UIBuilderItem>();
    card->SetBuildable(kind->GetBuildable());
    RunFrames(2);
    // Hidden texts are searched too. A slash would betray a count such as 3/5, and #VALUE a text
    // whose number was not filled in.
    for (const Ref<Text>& text : card->GetComponentsInChildren<Text>(Inactive::Include)) {
        EXPECT_EQ(text->GetText().find("/"), std::string::npos) << text->GetText();
        EXPECT_EQ(text->GetText().find("#VALUE"), std::string::npos) << text->GetText();
    }
    // Complaints about the absent levelling are accepted but not required; anything else in the
    // log fails the test.
    for (const std::string& error : TakeErrors()) {
        EXPECT_TRUE(error.find("unlevelled is missing BuildableLeveling!") != std::string::npos ||
                    error.find("There is no Leveling Data for unlevelled") != std::string::npos)
            << error;
    }
}

TEST_F(Buildables, TheCatalogueCardCountsItsKindInWhiteBelowTheLimitAndInRedAtIt) {
    const Ref<BuildableConfiguration> kind = Kind("coffee_kiosk");
    ASSERT_TRUE(kind->GetBuildableLeveling());
    const int limit = kind->GetBuildableLeveling()->GetCurrentBuildLimit();
    ASSERT_GT(limit, 0);
    const Ref<UIBuilderItem> card =
        Instantiate(Assets::Load<SceneObject>("airport/builder/card"))->GetComponent<UIBuilderItem>();
    // Sets the buildable again on each call so that the card shows the present count, then looks
    // for the text that holds the limit. With a limit of 5 it searches for "/5<", where the
    // closing "<" keeps "/50" from matching.
    const auto counter = [&] {
        card->SetBuildable(kind->GetBuildable());
        RunFrames(2);
        for (const Ref<Text>& text : card->GetComponentsInChildren<Text>(Inactive::Include)) {
            if (text->GetText().find("/" + std::to_string(limit) + "<") == std::string::npos) continue;
            EXPECT_EQ(text->GetColor(), Color::White()) << "the tag alone colours the count";
            return text->GetText();
        }
        // Returned in place of a count, so that a card without one fails the comparison with a
        // readable message.
        return std::string("no counter");
    };
    // Starts from the number already placed and stops one short of the limit, putting the shops 4
    // apart: number 0 at x = -20, number 1 at -16.
    for (int placed = Manager().GetBuildableCount(kind->Id()); placed < limit - 1; ++placed)
        Spawn(kind->Id(), {-20.0F + 4.0F * static_cast<float>(placed), 0, 10});
    EXPECT_EQ(counter(), fmt::format("<color=#FFFFFFFF>{}/{}</color>", limit - 1, limit));
    // One more, in a row of its own at z = 20, brings the count up to the limit and should turn
    // the tag from white to red.
    Spawn(kind->Id(), {-20, 0, 20});
    EXPECT_EQ(counter(), fmt::format("<color=#FF0000FF>{}/{}</color>", limit, limit));
}

TEST_F(Buildables, OneWithoutBoundsIsNeverInItsAreaNorTouchingItsZone) {
    const Ref<Buildable> kiosk = Spawn("coffee_kiosk", {-20, 0, 10});
    RunFrames(2);
    ASSERT_TRUE(kiosk->BoundingBox());
    TakeErrors();

    // Takes effect at once, not at the end of the frame, so the calls below already meet a kiosk
    // without bounds.
    DestroyImmediate(kiosk->BoundingBox());
    const Buildable::AreaTest test = kiosk->IsInTheRightArea();
    EXPECT_FALSE(test.IsPlaceable);
    EXPECT_FALSE(test.Area);
    EXPECT_FALSE(kiosk->HasAnyCornerInsideBuildableZone());
    // Both calls above run without bounds, but exactly one error is expected, the one that names
    // HasAnyCornerInsideBuildableZone.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "_bounds from Buildable coffee_kiosk is null (HasAnyCornerInsideBuildableZone)"});
}

TEST_F(Buildables, ADeskIsSoldOnlyWhenClosedAndNeverTheLast) {
    const Ref<Equipment> first = Find<Equipment>("checkin_desk");
    // It is the single check-in desk so far, so closing it is refused.
    EXPECT_FALSE(first->TrySetClosed(true, GameDate::Now()));
    const Ref<Equipment> second = Spawn<Equipment>("checkin_desk", {-12, 0, 46});
    EXPECT_EQ(second->Index(), 2);
    // A second desk now exists, but the first is still open, and an open desk is not sold.
    EXPECT_FALSE(first->TrySell());
    EXPECT_TRUE(first->TrySetClosed(true, GameDate::Now()));
    // With the first closed, the second has become the last open desk and is refused in its turn.
    EXPECT_FALSE(second->TrySetClosed(true, GameDate::Now()));

    EXPECT_TRUE(first->TrySell());
    // Selling the same desk again must fail, or the 2000 checked next would be paid twice.
    EXPECT_FALSE(first->TrySell());
    EXPECT_EQ(Spent(), -2000);
    // SetClosed() gets past the refusal that TrySetClosed() would give here. Even closed, the last
    // desk can be neither sold nor stashed.
    second->SetClosed(true, GameDate::Now());
    EXPECT_FALSE(second->TrySell());
    EXPECT_FALSE(Placer().TryStash(second));
    Reboot();
    EXPECT_EQ(Manager().GetBuildableCount("checkin_desk"), 1);
}

TEST_F(Buildables, TheLastOpenRampAndTheLastOpenDeskOfAnOpenRampStayOpen) {
    const Ref<Ramp> first = Find<Ramp>("ramp_short_haul");
    const Ref<BoardingDesk> desk = Find<BoardingDesk>("boarding_desk_simple");
    // With a single ramp in the airport, closing and selling are both refused, and its one desk
    // must stay open as long as the ramp does.
    EXPECT_FALSE(first->TrySetClosed(true, GameDate::Now()));
    EXPECT_FALSE(first->TrySell());
    EXPECT_FALSE(desk->TrySetClosed(true, GameDate::Now()));

    const Ref<Ramp> second = Spawn<Ramp>("ramp_short_haul", {-20, -5, -24});
    // Of two open ramps either may close, but not both: once the first is closed, the second is
    // the last one open.
    EXPECT_TRUE(first->TrySetClosed(true, GameDate::Now()));
    EXPECT_FALSE(second->TrySetClosed(true, GameDate::Now()));
    // Once its ramp is closed, so may the desk be; a closed ramp may be closed again, and opened.
    EXPECT_TRUE(desk->TrySetClosed(true, GameDate::Now()));
    EXPECT_TRUE(first->TrySetClosed(true, GameDate::Now()));
    EXPECT_TRUE(first->TrySetClosed(false, GameDate::Now()));
    EXPECT_FALSE(first->IsClosed());
}

TEST_F(Buildables, AStoredRampStoresEachOfItsDesksAndSaysSoOnce) {
    const Ref<Ramp> ramp = Find<Ramp>("ramp_short_haul");
    const Ref<BoardingDesk> linked = Find<BoardingDesk>("boarding_desk_simple");
    // One that the ramp counts, though the desk does not name the ramp.
    const Ref<BoardingDesk> unlinked = Spawn<BoardingDesk>("boarding_desk_simple", {-12, 0, 46});
    unlinked->UnlinkCurrentRamp();
    ramp->AddBoardingDesk(unlinked);
    int told = 0;
    // The lambda holds a reference to told, so the subscription is declared after it and is
    // destroyed before it.
    const Subscription listener =
        Messenger::AddListener(MessengerEvents::BoardingDeskUnlinkedByPlayer, [&](Ramp&) { ++told; });
    ramp->StashAllBoardingDesks();
    EXPECT_TRUE(ramp->BoardingDesks().empty());
    EXPECT_TRUE(linked->IsStashed());
    EXPECT_TRUE(unlinked->IsStashed());
    // Stashing a desk closes it as well.
    EXPECT_TRUE(linked->IsClosed());
    // Two desks were stashed, yet the message goes out once for the ramp, not once for each desk.
    EXPECT_EQ(told, 1);
}

TEST_F(Buildables, ADeskIsRatedByTheMinutesThatItsPassengersWait) {
    const struct {
        float minutes;
        Ranking expected;
    } cases[] = {{2, Ranking::APlus}, {10, Ranking::C}, {20, Ranking::E}};
    EngineEquipment& desk = Find<Equipment>("checkin_desk")->Twin();
    for (const auto& [minutes, expected] : cases) {
        // Without this the later cases would be rated on the earlier waits too, so that 20 minutes
        // would be mixed with 2 and 10.
        desk.ClearWaitingTimes();
        desk.AddWaitingTime(minutes, HaulType::ShortHaul);
        EXPECT_EQ(desk.GetPerformance(), expected) << minutes;
    }
}

TEST_F(Buildables, GarbageShowsAsItPilesUp) {
    const auto building = Spawn<CabinCleaningBuilding>("cabin_cleaning_building", {150, -5, 30});
    const auto shown = [&] { return std::ssize(building->GetComponentsInChildren<ModelView>()); };
    // The building has models of its own even when empty, so what counts is how many are added to
    // them.
    const auto empty = shown();
    // Given as a share of the capacity, so the test does not depend on its size: at 60 percent
    // full, two more models must show, without a frame having run.
    building->CurrentStock().Add(building->CurrentStock().Capacity() * 0.6F);
    EXPECT_EQ(shown() - empty, 2);
}

TEST_F(Buildables, ARampsPassengersComeDownItsStairsWhereTheyWalkToAndFromTheAircraft) {
    float x = -300;
    for (const char* id : {"ramp_short_haul", "ramp_medium_haul", "ramp_long_haul"}) {
        // x grows before it is used, so the ramps stand at -200, -100 and 0.
        const Ref<Ramp> ramp = Spawn<Ramp>(id, {x += 100, -5, -24});
        ASSERT_TRUE(ramp) << id;
        Ref<Transform> foot;
        // Keeps the first StairsFoot0 found; once foot is set, later views are passed over.
        for (const Ref<ModelView>& view : ramp->GetComponentsInChildren<ModelView>())
            if (!foot) foot = view->FindPart("StairsFoot0");
        ASSERT_TRUE(foot) << id;
        EXPECT_LT(glm::distance(foot->Position(), ramp->Twin().OutsideWarpPoint()->Position()), 2.5F) << id;
    }
}

// A selected ramp's brackets frame its painted markings, and keep off the ramps beside it, whose ground begins where
// its footprint ends.
TEST_F(Buildables, ASelectedRampsBracketsFrameItsMarkingsOffTheRampsBesideIt) {
    float x = -400;
    for (const char* id : {"ramp_short_haul", "ramp_medium_haul", "ramp_long_haul", "ramp_general_aviation"}) {
        const Ref<Buildable> ramp = Spawn<Buildable>(id, {x += 150, -5, -24});
        ASSERT_TRUE(ramp) << id;
        ramp->ShowBuildableSelectionBounds(true);
        RunFrames(2);
        // Stays empty until the first renderer gives it a box. Starting from a default box instead
        // could stretch the result to include a point where nothing is drawn.
        std::optional<Bounds> drawn;
        // The cast to void gives both arms of the conditional the same type, as the language
        // requires when one of them is void.
        for (const Ref<Renderer>& part : ramp->ViewController().SelectedGround().GetComponentsInChildren<Renderer>())
            drawn ? drawn->Encapsulate(part->GetBounds()) : void(drawn = part->GetBounds());
        ASSERT_TRUE(drawn) << id;
        const Vector3 middle = ramp->GetTransform().Position();
        // The cast comes before the division here, so a width of 5 gives 2.5.
        const float halfWidth = static_cast<float>(ramp->BuildableWidth()) / 2;
        EXPECT_GE(drawn->Min().x - middle.x, -halfWidth) << id;
        EXPECT_LE(drawn->Max().x - middle.x, halfWidth) << id;
        // Around the markings, short of the footprint's strip along the terminal.
        EXPECT_LT(drawn->Max().z - middle.z, static_cast<float>(ramp->BuildableDepth()) / 2 - 4) << id;
        ramp->ShowBuildableSelectionBounds(false);
    }
}

TEST_F(Buildables, ARepairCostsByTheWear) {
    const Ref<Ramp> ramp = Find<Ramp>("ramp_short_haul");
    // A ramp without wear has nothing to repair, so the call reports false.
    EXPECT_FALSE(ramp->RepairEquipment());
    ramp->SetWearPercentage(0.5F, true);
    EXPECT_TRUE(ramp->RepairEquipment());
    // A wear of 0.5 is charged as 50 points at 25 each, 1250 in all.
    EXPECT_EQ(Spent(), 50 * 25);
    EXPECT_EQ(ramp->WearPercentage(), 0);

    // One that the player cannot afford is made all the same, into debt, and told.
    ramp->SetWearPercentage(0.5F, true);
    // One dollar short of the 1250 that the repair costs, so the balance ends at -1. From here on
    // the test reads the balance itself, since setting it by hand would upset what Spent()
    // measures.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 50 * 25 - 1);
    int repaired = 0;
    const Subscription listener =
        Messenger::AddListener(MessengerEvents::EquipmentRepairedByPlayer, [&](const EquipmentInfo&) { ++repaired; });
    EXPECT_TRUE(ramp->RepairEquipment());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), -1);
    EXPECT_EQ(ramp->WearPercentage(), 0);
    EXPECT_EQ(repaired, 1);
}

TEST_F(Buildables, AShopsTillSurvivesARestartAndIsCountedOnce) {
    Ref<Shop> shop = Spawn<Shop>("newsstand", {0, 0, 14});
    // The count is raised one at a time, as single sales would do; each customer is expected to
    // leave 6 in the till.
    for (int customer = 1; customer <= 20; ++customer) shop->Twin().DailyCustomers.SetValue(customer);
    // Collecting straight after the sales pays nothing, because the till is not ready yet; the
    // money must stay in it for later.
    shop->CollectAccumulatedGains();
    EXPECT_EQ(Spent(), 0);
    // Writes the shop's row explicitly before the restart. The next test leaves this step out.
    Saved<BuildableTables>().UpdateShop(shop->SaveRow());

    Reboot();
    shop = Find<Shop>("newsstand");
    GameDate::Current().AddSeconds(2 * 3600);
    // Selecting a shop whose till is ready already collects it, as the next test shows. The
    // explicit call after it must then find nothing, so the total stays at 127 and not twice that.
    shop->Select();
    shop->CollectAccumulatedGains();
    constexpr int kWithBonus = 20 * 6 + 7;
    EXPECT_EQ(Spent(), -kWithBonus);
    EXPECT_EQ(shop->Twin().DailyCashEarned.Value(), kWithBonus);
}

TEST_F(Buildables, TheDaysCustomersOfAShopAndItsTillOutlastARestartAsTheGameSavesThem) {
    Ref<Shop> shop = Spawn<Shop>("newsstand", {0, 0, 14});
    // No row is written by hand here, so the customers and the till must reach the save by the
    // game's own means.
    for (int customer = 0; customer < 20; ++customer) shop->Twin().MakeInGamePurchase();

    Reboot();
    shop = Find<Shop>("newsstand");
    EXPECT_EQ(shop->Twin().DailyCustomers.Value(), 20);
    // The till holds the plain 120; the bonus of 7 is added when it is collected, which makes 127.
    EXPECT_EQ(shop->Twin().UncollectedEarnings.Value(), 20 * 6);
    GameDate::Current().AddSeconds(2 * 3600);
    shop->Select();
    constexpr int kWithBonus = 20 * 6 + 7;
    EXPECT_EQ(Spent(), -kWithBonus);
    EXPECT_EQ(shop->Twin().DailyCashEarned.Value(), kWithBonus);
}

TEST_F(Buildables, ATillThatWaitedBeforeARestartIsReadyAsTheClockGoesOnAndAnEmptyOneWaitsForACustomer) {
    Ref<Shop> shop = Spawn<Shop>("newsstand", {0, 0, 14});
    Ref<Shop> empty = Spawn<Shop>("coffee_kiosk", {-4, 0, 12});
    for (int customer = 0; customer < 3; ++customer) shop->Twin().MakeInGamePurchase();
    // Purchases alone do not make the till ready; some game time has to pass as well.
    ASSERT_FALSE(shop->ReadyToCollectGains());

    Reboot();
    shop = Find<Shop>("newsstand");
    empty = Find<Shop>("coffee_kiosk");
    // Both shops get the same minute after the restart. It is enough for the till with three sales
    // in it, while the empty one stays unready however the clock moves.
    GameDate::Current().AddSeconds(60);
    EXPECT_TRUE(shop->ReadyToCollectGains());
    EXPECT_FALSE(empty->ReadyToCollectGains());
    shop->Select();
    // Three sales of 6 and a bonus of 1 make 19.
    EXPECT_EQ(Spent(), -(3 * 6 + 1));
    EXPECT_FALSE(shop->ReadyToCollectGains());
}

TEST_F(Buildables, AStockIsKeptThroughTheStashAndARestart) {
    const auto kitchen = Spawn<CateringBuilding>("catering_building", {140, -5, 8});
    const auto depot = Spawn<FuelDepot>("fuel_depot", {180, -5, -20});
    // The two stocks get different values, so a mix-up between the stored buildings would show.
    kitchen->CurrentStock().Set(12);
    depot->Twin().CurrentFuel().Set(345);
    ASSERT_TRUE(Placer().TryStash(kitchen));
    ASSERT_TRUE(Placer().TryStash(depot));

    Reboot();
    // A stashed building is still out of the airport after the restart, and has to be fetched from
    // the stash.
    EXPECT_FALSE(Find("catering_building"));
    EXPECT_EQ(Take("catering_building").As<CateringBuilding>()->CurrentStock().Value(), 12);
    // Taking the kitchen leaves it in the middle of being placed, so that is called off before the
    // depot is put down.
    Placer().CancelPlacingBuildable();
    // Buying a kind that lies in the stash brings back the stored one: it still has its 345 of
    // fuel, and nothing is spent.
    EXPECT_EQ(Buy<FuelDepot>("fuel_depot", 180, -20)->Twin().CurrentFuel().Value(), 345);
    EXPECT_EQ(Spent(), 0);
}

TEST_F(Buildables, ABuildingStillUnderConstructionKeepsItsStartingStockThroughARestart) {
    // Bought rather than spawned, because a bought building starts out under construction.
    const auto kitchen = Buy<CateringBuilding>("catering_building", 140, 8);
    ASSERT_TRUE(kitchen);
    ASSERT_EQ(kitchen->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed);
    const float meals = kitchen->CurrentStock().Value();
    // If the stock began at 0, the comparison after the restart would also pass for a stock that
    // was lost.
    ASSERT_GT(meals, 0);

    Reboot();
    EXPECT_EQ(Find<CateringBuilding>("catering_building")->CurrentStock().Value(), meals);
}

TEST_F(Buildables, AServiceBuildingTakesTheFreeTrucksItMayHaveAndSendsThemHomeWhenItCloses) {
    const Ref<VehicleDepot> depot = Find<VehicleDepot>("vehicle_depot");
    for (int truck = 0; truck < 2; ++truck) ASSERT_TRUE(depot->AddNewTruck(VehicleType::FuelTruck));
    const auto station = Spawn<FuelStation>("fuel_station", {166, -5, -22});
    ASSERT_EQ(station->MaxTrucks(), 4);
    // The station may have 4 trucks but the depot owns 2, so it takes those 2 by itself when it is
    // placed.
    EXPECT_EQ(station->AssignedVehicleCount(), 2);

    const struct {
        int asked, assigned;
    } cases[] = {{1, 1}, {3, 2}, {0, 0}, {2, 2}, {5, 2}, {-1, 2}};
    // Each case starts from the result of the one before. Asking for 3 is within the station's
    // limit and is cut to the 2 trucks there are; 5 and -1 lie outside 0 to 4 and leave the count
    // at 2, which accounts for the two errors below.
    for (const auto& [asked, assigned] : cases) {
        station->SetAssignedTruckCount(asked);
        EXPECT_EQ(station->AssignedVehicleCount(), assigned) << asked;
    }
    EXPECT_EQ(TakeErrors().size(), 2U);

    ASSERT_TRUE(station->TrySetClosed(true, GameDate::Now()));
    EXPECT_EQ(station->AssignedVehicleCount(), 0);
    ASSERT_TRUE(station->TrySetClosed(false, GameDate::Now()));
    // Opening again does not bring the trucks back; they have to be assigned anew.
    EXPECT_EQ(station->AssignedVehicleCount(), 0);
    station->SetAssignedTruckCount(1);
    Reboot();
    // Two trucks are free to take, so finding 1 shows that the saved number is kept and the
    // station does not fill itself up again on loading.
    EXPECT_EQ(Find<FuelStation>("fuel_station")->AssignedVehicleCount(), 1);
}

TEST_F(Buildables, AFleetLevelBoughtLetsAStationTakeMoreTrucksAndCostsItsShareEachDayFromThen) {
    const Ref<VehicleDepot> depot = Find<VehicleDepot>("vehicle_depot");
    for (int truck = 0; truck < 6; ++truck) {
        // Opens a slot just when the depot is full, so the six trucks fit whatever number of slots
        // it starts with. Six is more than the station's 4, so its limit is what holds it back,
        // not a lack of trucks.
        if (!depot->CanAddNewTruck()) depot->UnlockParkingSlot();
        ASSERT_TRUE(depot->AddNewTruck(VehicleType::FuelTruck));
    }
    const auto station = Spawn<FuelStation>("fuel_station", {166, -5, -22});
    ASSERT_EQ(station->MaxTrucks(), 4);
    ASSERT_EQ(station->AssignedVehicleCount(), 4);
    station->SetAssignedTruckCount(5);
    EXPECT_EQ(station->AssignedVehicleCount(), 4);
    EXPECT_EQ(TakeErrors().size(), 1U);

    EngineTruckCount& fleet = *station->Twin().TruckCount();
    const std::int64_t bought = GameDate::Now();
    // The price, the daily cost and the money spent are read before the upgrade changes them, so
    // that the differences can be checked afterwards.
    const std::int64_t price = fleet.GetNextCost()->Value();
    const int dailyCost = station->Twin().DailyCost();
    const std::int64_t spent = Spent();
    // The clock moves on before the upgrade, so "bought" is a moment when the old limit still
    // held. The fleet must answer 4 for that time and 5 for a minute later.
    GameDate::Current().Set(bought + 60);
    ASSERT_TRUE(fleet.TryUpgrade(FinancialOperationCategory::Default));
    EXPECT_EQ(Spent() - spent, price);
    EXPECT_EQ(std::pair(fleet.GetTruckCount(bought), fleet.GetTruckCount(bought + 60)), std::pair(4, 5));
    EXPECT_EQ(station->MaxTrucks(), 5);
    station->SetAssignedTruckCount(5);
    EXPECT_EQ(station->AssignedVehicleCount(), 5);
    const int added = fleet.GetAdditionalDailyCosts();
    EXPECT_GT(added, 0);
    // The daily cost rises by two parts: the share of the new level and the upkeep of one more
    // truck, as 5 are now assigned where 4 were when dailyCost was read.
    EXPECT_EQ(station->Twin().DailyCost(), dailyCost + added + station->Twin().ServiceInfo().VehicleMaintenanceCost());

    Reboot();
    const auto again = Find<FuelStation>("fuel_station");
    EXPECT_EQ(std::pair(again->MaxTrucks(), again->AssignedVehicleCount()), std::pair(5, 5));
    // Loading must not complain either, as it would if five trucks were held against the old limit
    // of 4.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Buildables, AFuelDepotSuppliesTheStationsInItsReachWhileItIsOpen) {
    const auto near = Spawn<FuelStation>("fuel_station", {166, -5, -22});
    const auto far = Spawn<FuelStation>("fuel_station", {130, -5, 58});
    // Placed after both stations, so they have to pick up a depot that was not there when they
    // were built. The near one is 22 away from it along x, the far one 58 along x and 78 along z.
    const auto depot = Spawn<FuelDepot>("fuel_depot", {188, -5, -20});
    RunFrames(2);
    EXPECT_EQ(near->Twin().FuelDepots().Count(), 1);
    EXPECT_EQ(far->Twin().FuelDepots().Count(), 0);

    // Closes first and opens second, so the depot is open again for the sale. The count must
    // follow at once, as no frame runs in between.
    for (const bool closed : {true, false}) {
        ASSERT_TRUE(depot->TrySetClosed(closed, GameDate::Now()));
        EXPECT_EQ(near->Twin().FuelDepots().Count(), closed ? 0 : 1);
    }
    // The depot is sold while open, which a check-in desk would refuse, and the station must lose
    // it just as when it closes.
    ASSERT_TRUE(depot->TrySell());
    EXPECT_EQ(near->Twin().FuelDepots().Count(), 0);
}

// The catalogue's "Spaces taken" counts against the spaces a new depot has, which its description must not
// confuse with the most it can reach.
TEST_F(Buildables, ADepotsDescriptionGivesTheSpacesItStartsWithAndTheMostItReaches) {
    const Ref<VehicleDepot> depots[] = {Find<VehicleDepot>("vehicle_depot"),
                                        Spawn<VehicleDepot>("vehicle_depot_large", {130, -5, 58})};
    for (const Ref<VehicleDepot>& depot : depots) {
        ASSERT_TRUE(depot);
        const VehicleDepotInfo& info = depot->Twin().DepotInfo();
        // If the two numbers were equal, the text could not show which of them it gives.
        ASSERT_LT(info.InitialParkingSlots(), info.MaximumParkingSlots()) << depot->BuildableId();
        EXPECT_EQ(depot->ParkingSlotCount(), info.InitialParkingSlots()) << depot->BuildableId();
        const std::string text = Translations::Translate(depot->Configuration()->Description());
        // With 4 and 8 this looks for "4 spaces, up to 8 ", where the blank at the end keeps "up
        // to 80" from passing.
        EXPECT_NE(text.find(std::to_string(info.InitialParkingSlots()) + " spaces, up to " +
                            std::to_string(info.MaximumParkingSlots()) + " "),
                  std::string::npos)
            << depot->BuildableId() << ": " << text;
    }
}

}  // namespace
}  // namespace paxhaven
