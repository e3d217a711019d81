#include <gmock/gmock.h>

#include <map>

#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/equipment_with_queue.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_area.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/catalog/builder_badges.h"
#include "airport/builder/catalog/builder_content_manager.h"
#include "airport/builder/catalog/builder_figures.h"
#include "airport/builder/catalog/builder_widgets.h"
#include "airport/builder/catalog/ui_builder.h"
#include "airport/builder/catalog/ui_builder_item.h"
#include "airport/builder/maintenance/ui_terminal.h"
#include "airport/builder/selection/action_button_info.h"
#include "airport/builder/selection/ui_buildable_selection.h"
#include "airport/builder/worksite.h"
#include "airport/building_test.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/grid/grid_manager.h"
#include "airport/grid/placement_visuals.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/terminal_infos.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "app/config/settings/ui_settings.h"
#include "app/content/airport_extension_manager.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_view.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/reflect/codec.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "progression/pins/pin_scheduler.h"
#include "progression/pins/pin_tree.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/passengers/pax_density_map_generator.h"
#include "simulation/utils/pathfinding.h"
#include "support/engine_test.h"
#include "support/sprite_shape.h"
#include "ui/equipmentpopups/buildable_speed_up_popup.h"
#include "ui/equipmentpopups/framework/equipment_popup_info_container.h"
#include "ui/progression/level_up/level_up_popup.h"
#include "ui/progression/level_up/level_up_popup_animation.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {
namespace {

class Builder : public BuildingTest {
protected:
    static BuilderStatus StatusOf(std::string_view id) { return Find(id)->CurrentBuilderStatus().Value(); }

    static void ReachLevel(int level) {
        PlayerLevelManager& levels = *PlayerLevelManager::Instance();
        levels.SetExperience(levels.Settings()->GetXpFromLevel(level), false);
        RunFrames(2);
    }

    static Ref<MeshRenderer> GridRenderer(Buildable& held) {
        for (const Ref<MeshRenderer>& renderer : held.GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->GetSceneObject().Name() == "# Grid Renderer") return renderer;
        }
        throw std::logic_error("no grid is drawn under " + held.BuildableId());
    }
};

using BuildZones = EngineTest;

// Slots are laid along X only: a zone whose line runs along Z says so and keeps its slots.
TEST_F(BuildZones, AZoneAlongZKeepsItsSlots) {
    BuildableZone zone;
    zone.BuildableZoneBounds = {Vector3(10, 0, 0), Vector3(3, 0, 3)};
    zone.SnapPoint = Vector3(10, 0, 0);
    zone.SetSlotPoints(2, 3);
    EXPECT_THAT(zone.SlotPoints, testing::ElementsAre(Vector3(8, 0, 0), Vector3(10, 0, 0), Vector3(12, 0, 0)));

    zone.SnapOnAxisZ = true;
    zone.SetSlotPoints(1, 2);
    EXPECT_EQ(zone.SlotPoints.size(), 3U);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Trying to set slot points for Z axis, but Not Implemented Yet!"));
}

TEST_F(BuildZones, AZoneThatCannotBeShownIsReportedAndTheFailureGoesOn) {
    const Ref<SceneObject> object = SceneObject::Create("Hall");
    const Ref<BuilderArea> area = object->AddComponent<BuilderArea>();
    BuildableZone broken;
    area->Initialize(nullptr, nullptr, {}, {broken});
    EXPECT_ANY_THROW(area->ShowBuildableZones(BuildableZoneType::EquipmentOfTheArea, *area));
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors,
                testing::Contains(testing::HasSubstr(
                    "Exception on SetBuildableZoneVisibility with buildable Hall on zone type EquipmentOfTheArea")));
    // Another kind of zone is not looked at.
    EXPECT_NO_THROW(area->ShowBuildableZones(BuildableZoneType::Ornament, *area));
}

TEST_F(Builder, NothingIsPutDownOnAnotherOrOutsideItsZoneAndThePlayerIsToldWhy) {
    using enum PlacementRefusal;
    struct Case {
        const char* id;
        float x, z;
        PlacementRefusal refusal;
        /// The building named as in the way, where the case looks.
        const char* obstacle = nullptr;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"checkin_desk", -18, 42, None},                      // It touches the first desk.
             {"checkin_desk", -19, 42, Blocked, "Check-in desk"},  // One row of cells overlaps.
             {"checkin_desk", 900, 900, None},                     // It stops in the corner of its hall.
             {"newsstand", -74, 10, Blocked},                      // On a worksite.
             {"plant", 60, 50, OutsideZone},                       // Outside the walls.
             {"boarding_desk_simple", -30, 5, NoFreeGate},         // The one ramp has its desk: no gate is free.
             {"ramp_short_haul", 20, -24, Blocked},
             {"ramp_short_haul", -24, -20, None},  // It snaps to the slot.
             {"ramp_general_aviation", -40, -190, AwayFromTaxiway},
             {"ramp_general_aviation", -20, -108, AwayFromTaxiway},  // The parallel taxiway's place, not yet built.
             {"fuel_depot", 112, -20, Blocked},
             {"fuel_depot", 160, -20, None},
         }) {
        Take(test.id);
        DragTo(test.x, test.z);
        const bool fits = test.refusal == None;
        EXPECT_EQ(Placer().CanPlace().Value(), fits) << test.id << " at " << test.x;
        EXPECT_EQ(Placer().Refusal().Value(), test.refusal)
            << test.id << " at " << test.x << ": " << ToString(Placer().Refusal().Value());
        if (test.obstacle) EXPECT_EQ(Placer().ObstacleName().Value(), test.obstacle) << test.id << " at " << test.x;
        if (fits) EXPECT_EQ(Placer().ObstacleName().Value(), "") << test.id << " at " << test.x;
        if (!fits) Placer().TryToPlaceCurrentBuildable();
        Placer().CancelPlacingBuildable();
    }
    EXPECT_EQ(Spent(), 0);
    EXPECT_TRUE(Manager().InactiveBuildables().IsEmpty());
}

TEST_F(Builder, ALightAircraftsRampSnapsToThePlacesBesideTheTaxiway) {
    const auto places = Taxiway::First()->GetGeneralAviationSnapPoints();
    const Ref<Buildable> ramp = Take("ramp_general_aviation");
    ASSERT_FALSE(places.empty());
    RunFrames(8, 0.25);
    EXPECT_TRUE(std::ranges::any_of(places, [&](const Taxiway::SnapPoint& place) {
        return place.Position == ramp->GetTransform().Position();
    })) << "the camera brings it to a free place";
    for (const Taxiway::SnapPoint& place : places) {
        DragTo(place.Position.x + 4, place.Position.z - 4);
        EXPECT_EQ(ramp->GetTransform().Position(), place.Position);
        EXPECT_TRUE(Placer().CanPlace().Value());
    }
}

TEST_F(Builder, TheNextBuildingFromTheCatalogueStartsBesideTheLastNotOnIt) {
    Ref<Buildable> held = Take("fuel_station");
    const Vector3 centre = held->GetTransform().Position();
    const Vector3 seen = PlayerCamera::Instance()->Rig().GroundPointAt(CameraRig::kViewportCenter);
    // The middle of this view lies by the edge of the ground: within two steps of a drag (a step is two cells of the
    // apron) it has a walk of its ground all round.
    EXPECT_LT(Pathfinding::FlatDistanceTo(centre, seen), 12.0F) << "it starts near the middle of the view";
    EXPECT_TRUE(Placer().CanPlace().Value());
    Placer().CancelPlacingBuildable();

    const Ref<Buildable> depot = Spawn("fuel_depot", centre);
    held = Take("fuel_station");
    ASSERT_TRUE(held);
    const Vector3 found = held->GetTransform().Position();
    EXPECT_TRUE(Placer().CanPlace().Value()) << ToString(Placer().Refusal().Value());
    EXPECT_NE(found, centre);
    const float reach = 2.0F * static_cast<float>(std::max(held->BuildableWidth(), held->BuildableDepth()) +
                                                  std::max(depot->BuildableWidth(), depot->BuildableDepth()));
    EXPECT_LT(Pathfinding::FlatDistanceTo(found, centre), reach) << "it stays near the middle of the view";
    Placer().CancelPlacingBuildable();
}

// A tap on a catalogue card that places its buildable leaves it as the one last chosen, for all the cards to share.
TEST_F(Builder, ATappedCardIsTheLastChosenForEveryCard) {
    ReachLevel(20);
    const Ref<BuildableReactiveVariable> last = Assets::Load<BuildableReactiveVariable>("LastSelectedBuildable");
    const auto card = [](const std::string& id) {
        const Ref<UIBuilderItem> item =
            Instantiate(Assets::Load<SceneObject>("airport/builder/card"))->GetComponent<UIBuilderItem>();
        item->SetBuildable(Kind(id)->GetBuildable());
        RunFrames(2);
        return item;
    };
    const Ref<UIBuilderItem> station = card("fuel_station"), depot = card("fuel_depot");
    ASSERT_NE(last->Value(), station->GetBuildable());
    ASSERT_TRUE(BuilderContentManager::Instance()->IsConstructable(Kind("fuel_station")));
    ASSERT_TRUE(BuilderEngine::CanAddBuildableInConstruction(*station->GetBuildable()));
    ASSERT_TRUE(station->GetComponent<Button>()->Interactable());

    station->GetComponent<Button>()->OnClick().Invoke();
    RunFrames(8, 0.25);
    EXPECT_EQ(last->Value(), station->GetBuildable());
    ASSERT_TRUE(Placer().CurrentBuildableBeingMoved().Value());
    Placer().CancelPlacingBuildable();
    RunFrames(2);

    depot->GetComponent<Button>()->OnClick().Invoke();
    RunFrames(8, 0.25);
    EXPECT_EQ(last->Value(), depot->GetBuildable());
    Placer().CancelPlacingBuildable();
    RunFrames(2);

    TakeErrors();
}

// A tab of the catalogue shows by its face, its icon and its name whether it is chosen, at rest or switched off, and
// a switched-off tab stays so when another is chosen. The chosen tab gives up its pressed tint.
TEST_F(Builder, ACategoryTabShowsWhetherItIsChosenAtRestOrSwitchedOff) {
    using Category = BuildableCategory;
    const Color halfWhite = Color::White().WithAlpha(0.5F);
    const struct {
        bool unavailable;
        std::optional<Category> chosen;
        const char* face;
        Color content;
    } cases[] = {
        {false, std::nullopt, "SP_BuilderCategory_Normal", Color::White()},
        {false, Category::DutyFree, "SP_BuilderCategory_Selected", BuilderUICategoryButton::kSelectedColor},
        {false, Category::TerminalService, "SP_BuilderCategory_Normal", Color::White()},
        {true, std::nullopt, "SP_BuilderCategory_Disabled", halfWhite},
        {true, Category::TerminalService, "SP_BuilderCategory_Disabled", halfWhite},
    };
    for (const auto& [unavailable, chosen, face, content] : cases) {
        const Ref<BuilderUICategoryButton> tab =
            Instantiate(Assets::Load<SceneObject>("airport/builder/category_button"))
                ->GetComponent<BuilderUICategoryButton>();
        const Ref<Button>& button = tab->GetButton();
        const Color pressed = button->Colors().pressedColor;
        int clicks = 0;
        tab->SetButton(Category::DutyFree, [&clicks] { ++clicks; }, unavailable);
        // Chosen once, so that a later choice of another tab must undo it.
        if (chosen) tab->CheckSelectedStyle(Category::DutyFree);
        if (chosen) tab->CheckSelectedStyle(*chosen);

        const std::string what = fmt::format("{} {}", unavailable ? "unavailable" : "available",
                                             chosen ? ToString(*chosen) : "never chosen");
        EXPECT_EQ(tab->AssociatedBuildableCategory().Value(), Category::DutyFree) << what;
        EXPECT_EQ(button->Interactable(), !unavailable) << what;
        EXPECT_EQ(button->TargetGraphic().As<Image>()->GetSprite(), Assets::Load<Sprite>(face)) << what;
        EXPECT_EQ(tab->GetSceneObject().Find("face/label")->GetComponent<Text>()->GetColor(), content) << what;
        EXPECT_EQ(tab->GetSceneObject().Find("face/icon")->GetComponent<Image>()->GetColor(), content) << what;
        const bool isChosen = chosen == Category::DutyFree && !unavailable;
        EXPECT_EQ(button->Colors().pressedColor, isChosen ? Color::White() : pressed) << what;
        button->OnClick().Invoke();
        EXPECT_EQ(clicks, 1) << what;
        Destroy(&tab->GetSceneObject());
    }

    // The airlines' tab stands for no category, so it is the chosen one while none is, and it counts no badge.
    const Ref<BuilderUICategoryButton> airlines =
        Instantiate(Assets::Load<SceneObject>("airport/builder/airline_category_button"))
            ->GetComponent<BuilderUICategoryButton>();
    int clicks = 0;
    airlines->SetCallback([&clicks] { ++clicks; });
    RunFrames(2);
    airlines->CheckSelectedStyle(Category::None);
    EXPECT_EQ(airlines->GetButton()->TargetGraphic().As<Image>()->GetSprite(),
              Assets::Load<Sprite>("SP_BuilderCategory_Selected"));
    EXPECT_FALSE(airlines->GetComponentInChildren<NotificationBadgeView>(Inactive::Include));
    airlines->GetButton()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(TakeErrors().empty());
}

// A tab's badge counts the new buildables of its category on the side in view; without a tab above it, a holder says
// why and counts nothing.
TEST_F(Builder, ACategoryTabsBadgeFollowsItsCategoryAndTheSideInView) {
    const Ref<BuilderUICategoryButton> tab = Instantiate(Assets::Load<SceneObject>("airport/builder/category_button"))
                                                 ->GetComponent<BuilderUICategoryButton>();
    const Ref<BuilderCategoryNotificationPathHolder> holder =
        tab->GetComponent<BuilderCategoryNotificationPathHolder>();
    tab->SetButton(BuildableCategory::Tarmac, [] {}, false);
    RunFrames(2);
    const std::string airport = Airport::Current()->Id();
    const std::string first = UIManager::Instance()->IsExteriorView().Value() ? "exterior" : "interior";
    const std::string other = first == "exterior" ? "interior" : "exterior";
    EXPECT_EQ(holder->BadgePath().Value(), airport + "/" + first + "/Tarmac");
    UIManager::Instance()->SwitchGameView();
    RunFrames(90);
    EXPECT_EQ(holder->BadgePath().Value(), airport + "/" + other + "/Tarmac");

    tab->GetSceneObject().SetActive(false);
    UIManager::Instance()->SwitchGameView();
    RunFrames(90);
    EXPECT_EQ(holder->BadgePath().Value(), airport + "/" + other + "/Tarmac") << "it does not follow while off";
    tab->GetSceneObject().SetActive(true);
    EXPECT_EQ(holder->BadgePath().Value(), airport + "/" + first + "/Tarmac");
    EXPECT_TRUE(TakeErrors().empty());

    const Ref<BuilderCategoryNotificationPathHolder> lost =
        SceneObject::Create("Badge")->AddComponent<BuilderCategoryNotificationPathHolder>();
    RunFrames(2);
    EXPECT_EQ(lost->BadgePath().Value(), std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(
                                  "No builderUICategoryButton found in parent. This is required to display the "
                                  "category notifications in the builder")));
}

// A filter takes its style's colours while it can be used; a switched-off one keeps its look. An airline's filter
// hands itself to whoever listens, with its airline.
TEST_F(Builder, AFilterFollowsItsStylesAndAnAirlinesFilterHandsOverItsAirline) {
    const Ref<UIButtonSelector> styles = Assets::Load<UIButtonSelector>("BuilderFilterStyles");
    const auto filter = [] {
        return Instantiate(Assets::Load<SceneObject>("airport/builder/sub_category_button"))
            ->GetComponent<BuilderUISubCategoryButton>();
    };
    const Ref<BuilderUISubCategoryButton> shops = filter();
    shops->SetButton(BuildableSubCategory::Stash, Assets::Load<Sprite>("SP_Icon_Hygiene"), [] {});
    const Ref<Graphic> face = shops->GetButton()->TargetGraphic();
    shops->ChangeButtonStyle(true);
    EXPECT_EQ(face->GetColor(), styles->SelectedStateStyle()->ButtonColor());
    shops->ChangeButtonStyle(false);
    EXPECT_EQ(face->GetColor(), styles->NormalStateStyle()->ButtonColor());
    shops->GetButton()->SetInteractable(false);
    shops->ChangeButtonStyle(true);
    EXPECT_EQ(face->GetColor(), styles->NormalStateStyle()->ButtonColor());
    EXPECT_EQ(shops->SubCategory, BuildableSubCategory::Stash);

    const Ref<Airline> airline = GameData::GetPlayableAirlinesByAirport(Airport::Current()->Id()).front();
    const Ref<BuilderUISubCategoryButton> logo = filter();
    Ref<BuilderUISubCategoryButton> handed;
    logo->SetButton(airline, [&handed](const Ref<BuilderUISubCategoryButton>& button) { handed = button; });
    logo->GetButton()->OnClick().Invoke();
    EXPECT_EQ(handed, logo);
    EXPECT_EQ(handed->Airline, airline);
    EXPECT_EQ(handed->SubCategory, BuildableSubCategory::None);
}

// The lesson points at a card by its place in the list: a card taken out of the list holds no place.
TEST_F(Builder, ACardOutOfTheListLosesItsPlaceForTheLesson) {
    const Ref<UIBuilderItem> item =
        Instantiate(Assets::Load<SceneObject>("airport/builder/card"))->GetComponent<UIBuilderItem>();
    item->SetBuildable(Kind("fuel_station")->GetBuildable());
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*item, 3, "fuel_station");
    const Ref<FunnelUIComponent> tag = item->GetComponentInChildren<FunnelUIComponent>();
    ASSERT_TRUE(tag);
    ASSERT_EQ(tag->PositionInList, 3);
    item->GetSceneObject().SetActive(false);
    EXPECT_EQ(tag->PositionInList, -1);
    EXPECT_FALSE(tag->ElementIdInList);
}

// A card stands for the side in view, its category and its buildable, so that a concern's pin finds the card of the
// buildable that solves it, and only that card, also once the list has given the card another buildable.
TEST_F(Builder, ACardsPinFollowsItsBuildableAndTheSideInView) {
    const Ref<UIBuilderItem> card =
        Instantiate(Assets::Load<SceneObject>("airport/builder/card"))->GetComponent<UIBuilderItem>();
    const Ref<PinBuilderItemPathHolder> holder = card->GetComponent<PinBuilderItemPathHolder>();
    const Ref<SceneObject> pin = card->GetSceneObject().Find("ControlPin/pin");
    ASSERT_TRUE(holder && pin);
    EXPECT_EQ(holder->PinPath().Value(), std::nullopt) << "no path before a buildable";
    const std::string side = UIManager::Instance()->IsExteriorView().Value() ? "exterior" : "interior";
    const std::string other = side == "exterior" ? "interior" : "exterior";

    card->Bind(Kind("checkin_desk")->GetBuildable());
    EXPECT_EQ(holder->PinPath().Value(), side + "/builder/terminalservice/checkin_desk");
    UIManager::Instance()->SwitchGameView();
    RunFrames(90);
    EXPECT_EQ(holder->PinPath().Value(), other + "/builder/terminalservice/checkin_desk");
    UIManager::Instance()->SwitchGameView();
    RunFrames(90);

    // Outside, a fuel station that no tank supplies pins the tank's card.
    ASSERT_EQ(side, "exterior");
    Spawn("fuel_station", {158, -5, -20});
    card->Bind(Kind("fuel_depot")->GetBuildable());
    RunFrames(10);
    EXPECT_EQ(holder->PinPath().Value(), "exterior/builder/service/fuel_depot");
    EXPECT_TRUE(pin->ActiveSelf());
    card->Bind(Kind("catering_building")->GetBuildable());
    RunFrames(10);
    EXPECT_FALSE(pin->ActiveSelf()) << "the kitchen's card keeps no pin of the tank's";

    card->Bind(Kind("fuel_depot")->GetBuildable());
    RunFrames(10);
    ASSERT_TRUE(pin->ActiveSelf());
    card->GetSceneObject().SetActive(false);
    EXPECT_EQ(holder->PinPath().Value(), std::nullopt) << "a card back in the list's pool stands for nothing";
    RunFrames(10);
    const Ref<PinModelBinder> anchor = card->GetComponentInChildren<PinModelBinder>(Inactive::Include);
    EXPECT_TRUE(std::ranges::none_of(PinScheduler::Instance()->ActivatedPins().Items(),
                                     [&](const Ptr<PinBinding>& binding) { return binding->Binder == anchor; }))
        << "its pin has left its place to another";
}

// A fuel station draws only on a tank whose range it stands in: it is first offered there, however far from the tank
// the view looks, and once down the tank supplies it. A closed tank supplies none and leaves it where the view looks.
TEST_F(Builder, AFuelStationIsFirstOfferedInTheRangeOfAnOpenTank) {
    Ref<Buildable> held = Take("fuel_station");
    const Vector3 seen = held->GetTransform().Position();
    Placer().CancelPlacingBuildable();
    // The far corner of the apron's ledge.
    const Ref<FuelDepot> tank = Spawn<FuelDepot>("fuel_depot", {156, -5, -28});
    ASSERT_TRUE(tank->TrySetClosed(true, GameDate::Now()));
    held = Take("fuel_station");
    EXPECT_EQ(held->GetTransform().Position(), seen);
    ASSERT_TRUE(tank->TrySetClosed(false, GameDate::Now()));
    EXPECT_FALSE(tank->WouldSupply(*held, seen)) << "the view looks out of its range";
    Placer().CancelPlacingBuildable();

    held = Take("fuel_station");
    ASSERT_TRUE(held);
    EXPECT_TRUE(Placer().CanPlace().Value()) << ToString(Placer().Refusal().Value());
    EXPECT_TRUE(tank->WouldSupply(*held, held->GetTransform().Position()));
    Placer().TryToPlaceCurrentBuildable();
    RunFrames(2);
    const Ref<FuelStation> station = held.As<FuelStation>();
    ASSERT_TRUE(Manager().IsOwnedByPlayer(station));
    EXPECT_TRUE(tank->SuppliesStation(*station));
}

// Held out of every open tank's range, a fuel station is told that it would get no fuel there; where a tank that is
// not open yet reaches it, that tank is named, while it is built and while its tick waits, so that the player opens it
// rather than look for another spot. Once the tank is open the station draws on it and nothing is said.
TEST_F(Builder, AFuelStationBesideATankNotOpenYetIsToldOfThatTank) {
    ReachLevel(7);
    const Ref<FuelDepot> tank = Buy<FuelDepot>("fuel_depot", 160, -20);
    ASSERT_TRUE(tank);
    const auto hold = [&](bool beside) {
        const Ref<Buildable> held = Take("fuel_station");
        // With no tank open, it is offered where the view looks, out of this one's range.
        if (beside) DragTo(162, 10);
        EXPECT_EQ(tank->Reaches(*held, held->GetTransform().Position()), beside);
        EXPECT_TRUE(Placer().CanPlace().Value()) << ToString(Placer().Refusal().Value());
        return held;
    };
    struct Case {
        BuilderStatus tank;
        bool beside, outOfRange, named;
    };
    for (const Case& test : std::initializer_list<Case>{
             {BuilderStatus::BeingConstructed, true, true, true},
             {BuilderStatus::BeingConstructed, false, true, false},
             {BuilderStatus::ReadyToActivate, true, true, true},
             {BuilderStatus::ReadyToActivate, false, true, false},
             {BuilderStatus::Active, true, false, false},
         }) {
        if (test.tank == BuilderStatus::ReadyToActivate && tank->CurrentBuilderStatus().Value() != test.tank)
            Wait(tank->ConstructionTime() + 5);
        if (test.tank == BuilderStatus::Active && tank->CurrentBuilderStatus().Value() != test.tank) {
            tank->Select();
            Wait(0);
        }
        ASSERT_EQ(tank->CurrentBuilderStatus().Value(), test.tank);
        SCOPED_TRACE(std::string(ToString(test.tank)) + (test.beside ? " beside it" : " away from it"));
        hold(test.beside);
        EXPECT_EQ(Placer().OutOfFuelTankRange().Value(), test.outOfRange);
        EXPECT_EQ(Placer().UnopenedFuelTankInRange().Value(), test.named ? tank : nullptr);
        Placer().CancelPlacingBuildable();
        EXPECT_FALSE(Placer().UnopenedFuelTankInRange().Value()) << "nothing is held any more";
    }
}

// Put down by a tank that waits for its tick, a fuel station draws on that tank as soon as it is open: it need not be
// moved.
TEST_F(Builder, AFuelStationPutDownByATankNotOpenYetDrawsOnItOnceItOpens) {
    ReachLevel(7);
    const Ref<FuelDepot> tank = Buy<FuelDepot>("fuel_depot", 160, -20);
    ASSERT_TRUE(tank);
    Wait(tank->ConstructionTime() + 5);
    ASSERT_EQ(tank->CurrentBuilderStatus().Value(), BuilderStatus::ReadyToActivate);
    const Ref<FuelStation> station = Buy<FuelStation>("fuel_station", 162, 10);
    ASSERT_TRUE(station);
    EXPECT_FALSE(tank->SuppliesStation(*station));
    tank->Select();
    Wait(0);
    ASSERT_EQ(tank->CurrentBuilderStatus().Value(), BuilderStatus::Active);
    EXPECT_TRUE(tank->SuppliesStation(*station));
}

// Outside too, the next one keeps a walk between itself and the last: side by side, two small sites and their ticks
// would read as one.
TEST_F(Builder, TheNextSmallBuildingOutsideKeepsAWalkFromTheLast) {
    Ref<Buildable> held = Take("windsock");
    const Vector3 centre = held->GetTransform().Position();
    Placer().CancelPlacingBuildable();

    // The first is still under works, as one bought a moment before.
    held = Take("windsock");
    Placer().SetBuildablePlacePosition(centre);
    RunFrames(2);
    ASSERT_TRUE(Placer().CanPlace().Value());
    Placer().TryToPlaceCurrentBuildable();
    RunFrames(2);
    held = Take("windsock");
    ASSERT_TRUE(held);
    EXPECT_TRUE(Placer().CanPlace().Value()) << ToString(Placer().Refusal().Value());
    const Vector3 found = held->GetTransform().Position();
    const float cell = static_cast<float>(held->AssociatedGrid()->GetEngineGrid().CellSize());
    const float apart = std::max(std::abs(found.x - centre.x), std::abs(found.z - centre.z));
    EXPECT_GE(apart, static_cast<float>(held->BuildableWidth()) + cell) << "a free cell between the two";
    Placer().CancelPlacingBuildable();
}

TEST_F(Builder, OnlyThisAirportsApronGridIsShiftedByHalfALine) {
    const auto offsetUnder = [](const std::string& id) {
        const Ref<Buildable> held = Take(id);
        const Vector4 offset = GridRenderer(*held)->Values().GetVector("_Offset");
        Placer().CancelPlacingBuildable();
        return offset;
    };
    EXPECT_EQ(offsetUnder("fuel_depot"), Vector4(0.5F, 0, 0, 0));
    EXPECT_EQ(offsetUnder("seats"), Vector4(0));

    const Ref<AirportData> here = Airport::Current();
    Airport::Property().SetValue(Assets::Create<AirportData>("elsewhere"));
    EXPECT_EQ(BuildableGridVisual::GridOffset(false), Vector2(0));
    Airport::Property().SetValue(here);
}

TEST_F(Builder, TheApronsGridLinesRunAlongTheEdgesOfADraggedBuilding) {
    // Both sides of a fuel depot span a whole number of steps, so a line runs along each of its edges.
    const Ref<Buildable> held = Take("fuel_depot");
    const ShaderValues& values = GridRenderer(*held)->Values();
    const float scale = values.GetFloat("_GridScale");
    const Vector2 offset(values.GetVector("_Offset"));
    const Vector2 half = Vector2(held->BuildableWidth(), held->BuildableDepth()) / 2.0F;
    for (const Vector2& to : {Vector2(150, 10), Vector2(133, -27), Vector2(175, 41)}) {
        DragTo(to.x, to.y);
        const Vector3 at = held->GetTransform().Position();
        for (const Vector2& edge : {Vector2(at.x, at.z) - half, Vector2(at.x, at.z) + half}) {
            const Vector2 lines = edge * scale + offset;
            EXPECT_EQ(lines, glm::round(lines))
                << "dragged to " << to.x << ", " << to.y << ": an edge at " << edge.x << ", " << edge.y;
        }
    }
    Placer().CancelPlacingBuildable();
}

TEST_F(Builder, ABlockOfTaxiwayFindsInItsWayWhatItOnlyPartlyCovers) {
    const Ref<Buildable> depot = Spawn("fuel_depot", {176, -5, 12});
    const Grid& grid = *GridManager::ExteriorGrid();
    const EngineGrid& cells = grid.GetEngineGrid();
    const Vector2Int size(depot->BuildableWidth(), depot->BuildableDepth());
    const Vector2Int first = cells.GetXZ(depot->GetTransform().Position()) - size / (2 * cells.CellSize());
    const Vector3 besideIt = cells.GetWorldPosition(first - Vector2Int(1, 0));

    EXPECT_TRUE(grid.GetObstaclesOnGrid({{besideIt, {2, 2}}}).empty());
    EXPECT_EQ(grid.GetObstaclesOnGrid({{besideIt, {3, 3}}, {besideIt, {3, 3}}}), std::vector{depot})
        << "once, though two blocks meet it";
}

TEST_F(Builder, APurchaseNeedsMoneyWorkersAndRoomUnderTheLimit) {
    CurrencyManager::SetAmount(CurrencyType::Dollar, 3999);
    EXPECT_FALSE(Buy("checkin_desk", -12, 46));
    CurrencyManager::SetAmount(CurrencyType::Dollar, kFortune);
    EXPECT_TRUE(Buy("checkin_desk", -12, 46));
    EXPECT_FALSE(Buy("checkin_desk", -4, 46));

    ReachLevel(7);
    const std::int64_t before = Spent();
    EXPECT_TRUE(Buy("fuel_depot", 160, -20));
    EXPECT_TRUE(Buy("catering_building", 190, -22));
    EXPECT_FALSE(Buy("fuel_station", 162, 10));
    BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryExterior, 2, 60);
    EXPECT_TRUE(Buy("fuel_station", 162, 10));
    EXPECT_EQ(Spent() - before, 12'000 + 24'000 + 10'000);
    const int workers = BuilderEngine::TotalOutsideWorkers();
    Wait(61);
    EXPECT_EQ(BuilderEngine::TotalOutsideWorkers(), workers - 2);
}

TEST_F(Builder, AConstructionRunsOnThroughARestartAndWaitsToBeOpened) {
    ASSERT_TRUE(Buy("ramp_short_haul", -20, -24));
    Wait(30);
    Reboot();
    EXPECT_EQ(StatusOf("ramp_short_haul"), BuilderStatus::BeingConstructed);
    EXPECT_EQ(BuilderEngine::TotalExteriorWorkersBusy(), 2);
    Wait(50);
    EXPECT_EQ(StatusOf("ramp_short_haul"), BuilderStatus::ReadyToActivate);

    const std::int64_t experience = PlayerLevelManager::Instance()->CurrentExperience();
    Find("ramp_short_haul")->Select();
    Wait(0);
    EXPECT_EQ(Manager().All<Ramp>().Count(), 2);
    EXPECT_EQ(Find<Ramp>("ramp_short_haul")->RampID().Value(), 2);
    EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience() - experience, 42);
    EXPECT_EQ(BuilderEngine::TotalExteriorWorkersBusy(), 0);
}

TEST_F(Builder, ASpeedUpIsPaidOnceAndOnlyByWhoCanAffordIt) {
    const Ref<Buildable> ramp = Buy("ramp_short_haul", -20, -24);
    const int cost = ramp->GetSpeedUpCost();
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, cost - 1);
    EXPECT_FALSE(ramp->TrySpeedUp());
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 2 * cost);
    // A tap offers the speed-up; once it is bought, the popup goes, and the building's marks with it.
    Placer().SelectBuildable(ramp);
    RunFrames(2);
    ASSERT_TRUE(ramp->Selected().Value());
    const auto& popup = *UIManager::Instance()->Get<BuildableSpeedUpPopup>();
    for (const Ref<BooleanButton>& button : popup.GetComponentsInChildren<BooleanButton>()) {
        if (button->GetSceneObject().Name() == "Finish") button->GetButton()->OnClick().Invoke();
    }
    RunFrames(2);
    EXPECT_FALSE(popup.IsVisible().Value());
    EXPECT_FALSE(ramp->TrySpeedUp());
    Wait(100);
    EXPECT_TRUE(ramp->IsActive());
    EXPECT_FALSE(ramp->Selected().Value());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), cost);
}

// Taps on the selection bar's move button in quick succession start one move, once they have rested, and the
// information popup over the building goes.
TEST_F(Builder, TheMoveButtonActsOnceItsTapsRestAndClosesTheInformationPopup) {
    const Ref<Buildable> seats = Find("seats");
    UIBuildableSelection& bar = *UIManager::Instance()->Get<UIBuildableSelection>();
    bar.OpenFor(seats);
    UIManager::Instance()->OpenBuildableInformationPopup(seats, BuildableInfoPopupTab::General);
    RunFrames(30);
    const Ref<EquipmentPopupInfoContainer> information = UIManager::Instance()->Get<EquipmentPopupInfoContainer>();
    ASSERT_TRUE(information->IsInStack().Value());
    Ref<Button> move;
    for (const Ref<Button>& button : bar.GetComponentsInChildren<Button>(Inactive::Include))
        if (button->GetSceneObject().Name() == "Move") move = button;
    ASSERT_TRUE(move && move->GetSceneObject().ActiveInHierarchy());
    int started = 0;
    const Subscription moves = Placer().CurrentBuildableBeingMoved().AsObservable().Skip(1).Subscribe(
        [&started](const Ref<Buildable>& moved) { started += static_cast<bool>(moved); });
    PointerEvent tap;
    move->OnPointerClick(tap);
    RunFrames(2);
    move->OnPointerClick(tap);
    RunFrames(2);
    EXPECT_FALSE(Placer().BuildableBeingPlaced()) << "the taps have not rested yet";
    RunFrames(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Placer().CurrentBuildableBeingMoved().Value(), seats);
    RunFrames(30);
    EXPECT_FALSE(information->IsInStack().Value());
    Placer().CancelPlacingBuildable();
}

TEST_F(Builder, AMoveFreesTheOldPlaceAndACancelledOneKeepsIt) {
    const Ref<Buildable> seats = Find("seats");
    for (const bool confirm : {false, true}) {
        Placer().TriggerEditBuildableMode(seats);
        DragTo(0, 12);
        Placer().RotateBuildableInDegrees(90);
        confirm ? Placer().TryToPlaceCurrentBuildable() : Placer().CancelPlacingBuildable();
        EXPECT_TRUE(seats->IsActive());
        EXPECT_EQ(static_cast<bool>(Buy("plant", 40, 8)), confirm);
    }
    Reboot();
    EXPECT_EQ(Find("seats")->GetTransform().Position(), Vector3(0, 0, 12));
    EXPECT_TRUE(Find("seats")->IsPerpendicular());
}

// Held up the line of sight, a building's shadow would fall on ground well away from its cells, a dark block of its
// own: it casts none while it is held, and casts again once it is down, moved, put back or new; a part made to cast
// none stays so.
TEST_F(Builder, AHeldBuildingCastsNoShadowUntilItIsDown) {
    const auto parts = [](const Buildable& building) {
        return building.ViewController().View()->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    };
    const auto casting = [&parts](const Buildable& building) {
        return std::ranges::count_if(parts(building),
                                     [](const Ref<MeshRenderer>& part) { return part->CastsShadow(); });
    };
    const Ref<Buildable> depot = Find("vehicle_depot");
    const Ref<SceneObject> mark = SceneObject::Create("Mark");
    mark->SetParent(&depot->ViewController().View()->GetSceneObject());
    const Ref<MeshRenderer> quiet = mark->AddComponent<MeshRenderer>();
    quiet->SetCastsShadow(false);
    const auto before = casting(*depot);
    ASSERT_GT(before, 0);
    for (const bool confirm : {false, true}) {
        Placer().TriggerEditBuildableMode(depot);
        RunFrames(10, 0.1);
        EXPECT_EQ(casting(*depot), 0) << "held, confirmed next: " << confirm;
        confirm ? Placer().TryToPlaceCurrentBuildable() : Placer().CancelPlacingBuildable();
        RunFrames(10, 0.1);
        EXPECT_EQ(casting(*depot), before) << "down, confirmed: " << confirm;
        EXPECT_FALSE(quiet->CastsShadow());
    }

    const Ref<Buildable> held = Take("windsock");
    const auto all = static_cast<std::ptrdiff_t>(parts(*held).size());
    ASSERT_GT(all, 0);
    EXPECT_EQ(casting(*held), 0);
    Placer().TryToPlaceCurrentBuildable();
    RunFrames(10, 0.1);
    EXPECT_EQ(casting(*held), all) << "new, and put down";
}

TEST_F(Builder, AFingerHeldOnABuildingPicksItUpOnceTheDelayHasPassed) {
    // The delay is 0.6 s: the first frame over a building only notes it, and three frames of a quarter reach it.
    const auto rest = [](const Ref<Buildable>& on, int frames) {
        const Vector3 at = on->GetTransform().Position();
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1, 0.25);
            Placer().PlayerTouchHold({{at.x, 100, at.z}, {0, -1, 0}});
        }
        return Placer().CurrentBuildableBeingMoved().Value();
    };
    UIManager::Instance()->SwitchGameView();
    RunFrames(20, 0.1);
    const Ref<Buildable> desk = Find("checkin_desk"), neighbour = Spawn("checkin_desk", {-32, 0, 46});
    const Ref<Buildable> seats = Find("seats");

    // Desks are closed before they move.
    for (const Ref<Buildable>& each : {desk, neighbour}) each.As<Equipment>()->SetClosed(true, GameEngine::GetTime());
    EXPECT_FALSE(rest(desk, 3));
    // A finger that slides on to a neighbour of the same kind keeps counting.
    EXPECT_EQ(rest(neighbour, 1), neighbour);
    Placer().CancelPlacingBuildable();

    EXPECT_FALSE(rest(desk, 3));
    EXPECT_FALSE(rest(seats, 3));
    EXPECT_EQ(rest(seats, 1), seats);
    Placer().CancelPlacingBuildable();

    const Ref<Buildable> site = Buy("newsstand", 0, 14);
    ASSERT_TRUE(site);
    EXPECT_FALSE(rest(site, 10));
}

TEST_F(Builder, ADeskServesTheRampOfItsZoneAndIsStoredWhenThatMoves) {
    const Ref<Ramp> ramp = Spawn<Ramp>("ramp_short_haul", {-20, -5, -24});
    EXPECT_FALSE(ramp->IsOperative());
    const Ref<BoardingDesk> desk = Buy<BoardingDesk>("boarding_desk_simple", -9, 6);
    ASSERT_TRUE(desk);
    Wait(10);
    desk->Select();
    EXPECT_EQ(desk->GetRamp(), ramp);
    EXPECT_TRUE(ramp->IsOperative());

    Placer().TriggerEditBuildableMode(ramp);
    DragTo(60, -24);
    Placer().TryToPlaceCurrentBuildable();
    EXPECT_FALSE(ramp->IsOperative());
    EXPECT_TRUE(Buy("boarding_desk_simple", 70, 5));
    EXPECT_TRUE(ramp->IsOperative());
    EXPECT_EQ(Spent(), 3000);
    EXPECT_FALSE(BuildableExtensions::ExistInInventory(*Kind("boarding_desk_simple")));
}

// A building that stands on the place of a new desk at its gate may be picked up from the desk's refusal: once it is
// down elsewhere, the desk is held again at its gate, unpaid until it is put down. Given up, it goes back and leaves
// nothing held; a desk that was already down, and is only being moved, is offered no such way.
TEST_F(Builder, ABuildingOnANewDesksPlaceMayBeMovedOutOfItsWay) {
    const Ref<Ramp> ramp = Spawn<Ramp>("ramp_short_haul", {-20, -5, -24});
    const Ref<Buildable> coffee = Spawn("coffee_kiosk", {-14, 0, 5});
    const auto takeTheDesk = [] {
        Take("boarding_desk_simple");
        DragTo(-9, 6);
        EXPECT_EQ(Placer().Refusal().Value(), PlacementRefusal::Blocked);
        return Placer().CurrentBuildableBeingMoved().Value()->GetTransform().Position();
    };

    // Given up, the building goes back where it stood and nothing comes back.
    takeTheDesk();
    ASSERT_EQ(Placer().MovableObstacle(), coffee);
    Placer().MoveObstacle();
    EXPECT_EQ(Placer().CurrentBuildableBeingMoved().Value(), coffee);
    EXPECT_EQ(Placer().MovableObstacle(), nullptr);
    Placer().CancelPlacingBuildable();
    EXPECT_FALSE(Placer().BuildableBeingPlaced());
    EXPECT_EQ(coffee->GetTransform().Position(), Vector3(-14, 0, 5));

    const Vector3 gate = takeTheDesk();
    Placer().MoveObstacle();
    DragTo(-14, 16);
    Placer().TryToPlaceCurrentBuildable();
    const Ref<Buildable> desk = Placer().CurrentBuildableBeingMoved().Value();
    ASSERT_TRUE(desk.Is<BoardingDesk>());
    // It comes down once the camera is there.
    for (int frame = 0; frame < 100 && desk->GetTransform().Position() != gate; ++frame) RunFrames(1, 0.1);
    EXPECT_EQ(desk->GetTransform().Position(), gate);
    EXPECT_TRUE(Placer().CanPlace().Value());
    EXPECT_EQ(Spent(), 0);
    Placer().TryToPlaceCurrentBuildable();
    EXPECT_TRUE(Manager().IsOwnedByPlayer(desk));
    EXPECT_EQ(desk.As<BoardingDesk>()->GetRamp(), ramp);
    EXPECT_FALSE(Placer().BuildableBeingPlaced());
    Wait(10);
    desk->Select();

    // Moved itself onto a building, the desk that stands is offered nothing.
    Placer().TriggerEditBuildableMode(desk);
    Spawn("coffee_kiosk", {-14, 0, 5});
    DragTo(-9, 6);
    EXPECT_EQ(Placer().Refusal().Value(), PlacementRefusal::Blocked);
    EXPECT_EQ(Placer().MovableObstacle(), nullptr);
    Placer().CancelPlacingBuildable();
}

// Right over the place of a desk to come, a building hides the only free gate: the desk is told of the building, not
// that no gate is free, and once that is down elsewhere the desk is held at the gate, and put down there.
TEST_F(Builder, ABuildingOverTheDeskPlaceOfTheOnlyFreeGateIsNamedAndMayBeMoved) {
    const Ref<Ramp> ramp = Spawn<Ramp>("ramp_short_haul", {-20, -5, -24});
    const Ref<Buildable> coffee = Spawn("coffee_kiosk", {-10, 0, 5});
    Take("boarding_desk_simple");
    DragTo(-9, 6);
    EXPECT_EQ(Placer().Refusal().Value(), PlacementRefusal::GateTaken);
    EXPECT_EQ(Placer().ObstacleName().Value(), "Coffee bar");
    ASSERT_EQ(Placer().MovableObstacle(), coffee);

    Placer().MoveObstacle();
    DragTo(-14, 16);
    Placer().TryToPlaceCurrentBuildable();
    const Ref<Buildable> desk = Placer().CurrentBuildableBeingMoved().Value();
    ASSERT_TRUE(desk.Is<BoardingDesk>());
    DragTo(-9, 6);
    EXPECT_TRUE(Placer().CanPlace().Value());
    Placer().TryToPlaceCurrentBuildable();
    EXPECT_TRUE(Manager().IsOwnedByPlayer(desk));
    EXPECT_EQ(desk.As<BoardingDesk>()->GetRamp(), ramp);
    EXPECT_EQ(Spent(), 3000);  // The desk, and nothing for the move.

    // With the gate's desk there, no gate is free: the desk is no building in the way.
    Take("boarding_desk_simple");
    DragTo(-9, 6);
    EXPECT_EQ(Placer().Refusal().Value(), PlacementRefusal::NoFreeGate);
    EXPECT_EQ(Placer().MovableObstacle(), nullptr);
    Placer().CancelPlacingBuildable();
}

TEST_F(Builder, LinkedWorksitesAreClearedTogetherForGood) {
    Find<Worksite>("west_land")->TryRemove();
    EXPECT_EQ(StatusOf("west_land"), BuilderStatus::Active);
    ReachLevel(10);
    // The storeroom stands in the way to the west land's gates.
    EXPECT_EQ(Find<Worksite>("west_land")->GetUnlockableState().Reason,
              WorksiteUnavailableReason::PrerequisiteWorksiteStillExists);
    Find<Worksite>("west_land")->TryRemove();
    EXPECT_EQ(StatusOf("west_land"), BuilderStatus::Active);
    Find<Worksite>("storeroom")->StartRemove(true, true);
    RunFrames(2);
    const std::int64_t before = Spent();
    for (const char* id : {"far_west_land", "west_pier", "west_land", "west_land"}) Find<Worksite>(id)->TryRemove();
    EXPECT_EQ(Spent() - before, 80'000);
    EXPECT_EQ(StatusOf("west_pier"), BuilderStatus::BeingConstructed);

    Wait(3600);
    Find("west_land")->Select();
    Reboot();
    EXPECT_FALSE(Find("west_land"));
    EXPECT_FALSE(Find("west_pier"));
    EXPECT_TRUE(Buy("ramp_short_haul", -100, -24));
    EXPECT_TRUE(Buy("plant", -100, 10));
}

// The pier's clearing, begun on its own, keeps it linked to the land, and the land given by the shop takes it along.
// The extension opens only once both have left the grid, so that whatever opens with it finds the floor free.
TEST_F(Builder, AnExtensionOpensOnceItsLinkedWorksitesHaveLeftTheGrid) {
    ReachLevel(10);
    Find<Worksite>("storeroom")->StartRemove(true, true);
    RunFrames(2);
    const Ref<Worksite> land = Find<Worksite>("west_land"), pier = Find<Worksite>("west_pier");
    EXPECT_EQ(land->LinkedWorksites(), std::vector<Ref<Worksite>>{pier});
    EXPECT_EQ(pier->LinkedWorksites(), std::vector<Ref<Worksite>>{});
    pier->StartRemove(false, false);
    ASSERT_EQ(StatusOf("west_pier"), BuilderStatus::BeingConstructed);
    EXPECT_EQ(land->LinkedWorksites(), std::vector<Ref<Worksite>>{pier});

    std::vector<bool> onGridWhenOpened;
    const Subscription opened = AirportExtensionManager::Instance()
                                    ->GetExtension(GameEngineExtensionEnum::FaroTerminalExtension1)
                                    .Unlocked()
                                    .Subscribe([&](bool unlocked) {
                                        if (unlocked)
                                            onGridWhenOpened = {land && land->IsOnGrid(), pier && pier->IsOnGrid()};
                                    });
    ASSERT_TRUE(onGridWhenOpened.empty());
    land->StartRemove(true, true);
    EXPECT_EQ(onGridWhenOpened, (std::vector<bool>{false, false}));
    RunFrames(2);
    EXPECT_FALSE(Find("west_land"));
    EXPECT_FALSE(Find("west_pier"));
    EXPECT_TRUE(Buy("ramp_short_haul", -100, -24));
}

/// The west land, cleared with no time to wait. Its pier leaves a plant behind, so that a second clearing would show.
class InstantClearing : public Builder {
protected:
    void SetUp() override {
        Builder::SetUp();
        FromJson(R"({"buildablesToSpawn": [{"_buildableInfo": "plant", "_position": [-100, 0, 10]}]})", *Pier());
        ReachLevel(5);
        Find<Worksite>("storeroom")->StartRemove(true, true);
        RunFrames(2);
        _plants = Plants();
        _money = CurrencyManager::GetAmount(CurrencyType::Dollar);
    }

    // A restart reads the content afresh.
    void TearDown() override {
        FromJson(R"({"buildablesToSpawn": []})", *Pier());
        for (const auto& site : {Land(), Pier()}) FromJson(R"({"_deliveryTimer": 3600})", *site);
        FromJson(R"({"linkedToWorksite": "far_west_land_info"})", *FarPier());
    }

    static Ref<EngineWorksiteInfo> Land() { return Assets::Load<EngineWorksiteInfo>("west_land_info"); }
    static Ref<EngineWorksiteInfo> Pier() { return Assets::Load<EngineWorksiteInfo>("west_pier_info"); }
    static Ref<EngineWorksiteInfo> FarPier() { return Assets::Load<EngineWorksiteInfo>("far_west_pier_info"); }

    static std::int64_t Plants() {
        return std::ranges::count(Manager().GetOwnedBuildables(), "plant", &Buildable::BuildableId);
    }

    std::int64_t Paid() const { return _money - CurrencyManager::GetAmount(CurrencyType::Dollar); }

    void ExpectClearedOnce() {
        RunFrames(2);
        EXPECT_FALSE(Find("west_land"));
        EXPECT_FALSE(Find("west_pier"));
        EXPECT_TRUE(Manager().InactiveBuildables().IsEmpty());
        EXPECT_EQ(Plants(), _plants + 1);
        Reboot();
        EXPECT_FALSE(Find("west_pier"));
        EXPECT_EQ(Plants(), _plants + 1);
    }

    std::int64_t _plants = 0, _money = 0;
};

TEST_F(InstantClearing, APaidClearingThatTakesNoTimeEndsEachLinkedWorksiteOnce) {
    for (const auto& site : {Land(), Pier()}) FromJson(R"({"_deliveryTimer": 0})", *site);
    Find<Worksite>("west_land")->TryRemove();
    EXPECT_EQ(Paid(), 80'000);
    ExpectClearedOnce();
}

TEST_F(InstantClearing, AClearingGivenByTheShopIsFreeAndEndsEachLinkedWorksiteOnce) {
    Find<Worksite>("west_land")->StartRemove(true, true);
    EXPECT_EQ(Paid(), 0);
    ExpectClearedOnce();
}

// Paid for, the land starts its own pier's clearing and nothing further: a worksite linked to the pier waits, and
// goes only with the land's validation.
TEST_F(InstantClearing, APaidClearingStartsOnlyTheWorksitesLinkedToItDirectly) {
    FromJson(R"({"linkedToWorksite": "west_pier_info"})", *FarPier());
    ASSERT_TRUE(Find("far_west_pier"));
    Find<Worksite>("west_land")->TryRemove();
    EXPECT_EQ(Paid(), 80'000);
    EXPECT_EQ(StatusOf("west_land"), BuilderStatus::BeingConstructed);
    EXPECT_EQ(StatusOf("west_pier"), BuilderStatus::BeingConstructed);
    EXPECT_EQ(StatusOf("far_west_pier"), BuilderStatus::Active);

    Wait(3600);
    Find("west_land")->Select();
    EXPECT_FALSE(Find("far_west_pier"));
    ExpectClearedOnce();
}

// A linked worksite that takes no time is gone with the payment, while the land's own clearing runs.
TEST_F(InstantClearing, ALinkedWorksiteThatTakesNoTimeIsClearedWithThePayment) {
    FromJson(R"({"_deliveryTimer": 0})", *Pier());
    Find<Worksite>("west_land")->TryRemove();
    EXPECT_EQ(StatusOf("west_land"), BuilderStatus::BeingConstructed);
    RunFrames(2);
    EXPECT_FALSE(Find("west_pier"));
    EXPECT_EQ(Plants(), _plants + 1);

    Wait(3600);
    Find("west_land")->Select();
    ExpectClearedOnce();
}

TEST_F(Builder, AClearingBegunWithoutFreeWorkersStillEnds) {
    ReachLevel(7);
    ASSERT_TRUE(Buy("catering_building", 190, -22));
    ASSERT_TRUE(Buy("ramp_short_haul", -20, -24));
    Find<Worksite>("west_land")->StartRemove(false, false);
    Find<Worksite>("scrubland")->StartRemove(false, false);
    Wait(180);
    EXPECT_EQ(StatusOf("scrubland"), BuilderStatus::ReadyToActivate);
}

// A boarding hall that opens later, with an expansion, takes the desk places of the ramps that come after it.
TEST_F(Builder, TheGateAreaIsTheLastBoardingAreaToCome) {
    const Ref<BuilderArea> first = BuilderArea::Find("BoardingArea");
    ASSERT_TRUE(first);
    const Ref<SceneObject> hall = SceneObject::Create("Second boarding hall");
    hall->SetTag("BoardingArea");
    const Ref<BuilderArea> latest = hall->AddComponent<BuilderArea>();
    const auto deskPlaces = [](const BuilderArea& area) {
        return std::ranges::count_if(area.BuildableZones(), &BuildableZone::BoardingDeskSlot);
    };
    const auto before = deskPlaces(*first);
    ASSERT_TRUE(Spawn("ramp_medium_haul", {-20, -5, -24}));
    EXPECT_EQ(deskPlaces(*first), before);
    EXPECT_GT(deskPlaces(*latest), 0);
}

TEST_F(Builder, EverythingInTheCatalogueCanBeStoredPutBackMovedAndSold) {
    ReachLevel(30);
    Spawn("ramp_medium_haul", {-20, -5, -24});
    const std::map<std::string, Vector2> freeSpots{
        {"CheckInArea", {0, 48}},  {"SecurityArea", {0, 28}},  {"PoliceArea", {17, 28}},
        {"BaggageArea", {26, 47}}, {"BoardingArea", {60, 10}}, {"AllAreas", {60, 10}},
        {"RampArea", {60, -24}},   {"TarmacArea", {160, 0}},   {"GeneralAviationArea", {-40, -108}}};
    Find("baggage_carousel")->RemoveFromBuilderGrid();
    // The catalogue lists what only the shop sells once the player holds one.
    ASSERT_TRUE(Kind("arcade")->CantSell());
    PlayerInventory::Get().Buildables->Add(*Kind("arcade"));
    Wait(0);
    bool soldOnlyInTheShop = false;
    for (const Ref<BuildableConfiguration>& kind : BuilderContentManager::Instance()->Visible().ToList()) {
        if (kind->Uneditable() || BuildableExtensions::HasReachedConstructionLimit(*kind)) continue;
        SCOPED_TRACE(kind->Id());
        // The medium-haul ramp's first gate takes the single desk, its second the double one.
        const Vector2 spot = kind->Id() == Ramp::BoardingDeskSimpleId ? Vector2(-10, 5)
                             : kind->GetBuildable().Is<BoardingDesk>()
                                 ? Vector2(-30, 5)
                                 : freeSpots.at(kind->GetBuildable()->EquipmentAreaTag());
        PlayerInventory::Get().Buildables->Add(*kind);
        for (const bool sell : {false, true}) {
            const Ref<Buildable> built = Buy(kind->Id(), spot.x, spot.y);
            EXPECT_TRUE(built);
            if (!built) break;
            built->Select();
            if (const auto equipment = built.As<Equipment>()) equipment->SetClosed(true, GameEngine::GetTime());
            Placer().TriggerEditBuildableMode(built);
            Placer().TryToPlaceCurrentBuildable();
            if (sell && kind->CantSell()) {
                soldOnlyInTheShop = true;
                // What only the shop sells is never sold back; it goes back to the stash instead.
                EXPECT_FALSE(built->TrySell());
                EXPECT_TRUE(Placer().TryStash(built));
                continue;
            }
            EXPECT_TRUE(sell ? built->TrySell() : Placer().TryStash(built));
        }
    }
    EXPECT_TRUE(soldOnlyInTheShop);
}

TEST_F(Builder, AFigureThatNoUpgradeChangesIsOneNumberAndADeskCountsEachOfItsAgents) {
    using testing::HasSubstr;
    const auto card = [](const std::string& id) {
        std::string texts;
        for (const BuildableFigure& figure : GetBuildableFigures(*Kind(id)->GetBuildable()))
            texts += figure.Text + "\n";
        return texts;
    };
    // Toilets cost 25 a day and serve 90 an hour at every level; a check-in desk's upgrades raise its daily cost.
    EXPECT_THAT(card("toilets"), testing::AllOf(HasSubstr("25"), HasSubstr("90"), testing::Not(HasSubstr(" to "))));
    EXPECT_THAT(card("checkin_desk"), testing::MatchesRegex(".*120 to .*180.*"));

    // Each agent of a desk serves at the desk's speed, as the desk's own window counts them.
    int desks = 0, agents = 0;
    double perHour = 0;
    for (const Ref<CheckInDesk>& desk : GameEngine::BuildableManager().All<CheckInDesk>()) {
        const auto points = static_cast<int>(desk->Twin().ActionPoints().size());
        ++desks;
        agents += points;
        perHour += 60.0 * points * desk->PAXSpeed(GameEngine::GetTime());
    }
    ASSERT_GT(agents, desks);
    EXPECT_THAT(UIBuilder::ComputeSubCategoryDetails(BuildableSubCategory::CheckIn),
                HasSubstr(fmt::format("The ones you have opened serve {} ", perHour)));
}

// A desk just bought, under construction or built and waiting for its tick, serves nobody: the desks' line counts it
// once it is opened, and says so, so that a figure unchanged by the purchase does not read as a fault.
TEST_F(Builder, TheDesksLineCountsADeskOnceItIsOpened) {
    using testing::HasSubstr;
    const auto line = [] { return UIBuilder::ComputeSubCategoryDetails(BuildableSubCategory::CheckIn); };
    const auto serving = [](double perHour) {
        return HasSubstr(fmt::format("The ones you have opened serve {} ", perHour));
    };
    double before = 0;
    for (const Ref<CheckInDesk>& desk : GameEngine::BuildableManager().All<CheckInDesk>())
        before +=
            60.0 * static_cast<double>(desk->Twin().ActionPoints().size()) * desk->PAXSpeed(GameEngine::GetTime());
    ASSERT_GT(before, 0);
    EXPECT_THAT(line(), serving(before));

    UIManager::Instance()->SwitchGameView();
    RunFrames(20, 0.1);
    const Ref<CheckInDesk> bought = Buy<CheckInDesk>("checkin_desk", -32, 46);
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed);
    EXPECT_THAT(line(), serving(before));
    Wait(bought->ConstructionTime() + 5);
    ASSERT_EQ(bought->CurrentBuilderStatus().Value(), BuilderStatus::ReadyToActivate);
    EXPECT_THAT(line(), serving(before));

    bought->Select();
    Wait(0);
    ASSERT_EQ(bought->CurrentBuilderStatus().Value(), BuilderStatus::Active);
    const double own =
        60.0 * static_cast<double>(bought->Twin().ActionPoints().size()) * bought->PAXSpeed(GameEngine::GetTime());
    ASSERT_GT(own, 0);
    EXPECT_THAT(line(), serving(before + own));
}

// The terminal's capacity, in the profile and the planning's density, is what the narrower of check-in and security
// passes in an hour, each agent of a desk counted as the desks' windows count them: it read half the check-in desks'
// own figures beside them.
TEST_F(Builder, TheTerminalsCapacityCountsEachAgentOfTheNarrowerStage) {
    const auto perHour = [](const auto& desks) {
        double sum = 0;
        int count = 0, agents = 0;
        for (const auto& desk : desks) {
            const auto points = static_cast<int>(desk->ActionPoints().size());
            ++count;
            agents += points;
            sum += 60.0 * points * desk->PAXSpeed(GameDate::Now());
        }
        return std::tuple(sum, count, agents);
    };
    const auto [checkIn, checkInDesks, checkInAgents] = perHour(SimulationEngine::Data().EngineCheckInDesks);
    const auto [security, securityGates, securityAgents] = perHour(SimulationEngine::Data().EngineSecurityGates);
    ASSERT_GT(checkInAgents, checkInDesks) << "the airport's desks have two agents each";
    ASSERT_GT(securityGates, 0);
    EXPECT_EQ(PaxDensityMapGenerator::GetPaxSaturation(), static_cast<int>(std::min(checkIn, security)));
}

// The back of a card notes what a range runs between only where a figure is one.
TEST_F(Builder, OnlyAFigureThatUpgradesChangeIsMarkedAsARange) {
    const auto ranged = [](const std::string& id) {
        const std::vector<BuildableFigure> figures = GetBuildableFigures(*Kind(id)->GetBuildable());
        return std::ranges::count_if(figures, [](const BuildableFigure& figure) { return figure.Ranged; });
    };
    EXPECT_EQ(ranged("toilets"), 0);
    EXPECT_EQ(ranged("checkin_desk"), 1) << "its daily cost, 120 to 180";
}

// A catering building's card counts meals only when its service is the catering one; its trucks it always shows.
TEST_F(Builder, ACateringCardWithoutMealsShowsOnlyItsTrucks) {
    const auto titles = [] {
        std::vector<std::string> texts;
        for (const BuildableFigure& figure : GetBuildableFigures(*Kind("catering_building")->GetBuildable()))
            texts.push_back(figure.Title);
        return texts;
    };
    const std::size_t withMeals = titles().size();
    const Ref<ServiceEquipmentInfo> info = Assets::Load<ServiceEquipmentInfo>("catering_building_info");
    FromJson(R"({"_service": "fuel_service"})", *info);
    std::vector<std::string> withoutMeals;
    EXPECT_NO_THROW(withoutMeals = titles());
    FromJson(R"({"_service": "catering_service"})", *info);
    EXPECT_EQ(withoutMeals.size(), withMeals - 2) << "production and starting capacity left out";
    ASSERT_FALSE(withoutMeals.empty());
    EXPECT_EQ(withoutMeals.back(), titles().back()) << "the trucks stay last";
}

// The maintenance list has no filter for the worksites outside or the terminal's expansions: a toggle set up for one is
// a fault of its window, refused when it is switched on.
TEST_F(Builder, ATerminalFilterForWorksitesOrExpansionsIsRefusedWhenSwitchedOn) {
    for (const char* category : {"WorksiteExterior", "TerminalExpansion"}) {
        const Ref<SceneObject> object = SceneObject::Create("filter");
        object->AddComponent<Toggle>();
        const Ref<UITerminalItemFilter> filter = object->AddComponent<UITerminalItemFilter>();
        FromJson(fmt::format(R"({{"_category": "{}"}})", category), *filter);
        try {
            filter->SetOn(true);
            ADD_FAILURE() << category << " was accepted";
        } catch (const std::out_of_range& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(std::string("a terminal filter of category ") + category));
        }
        DestroyImmediate(object);
    }
}

// No button offers the worksites' sub-categories: their line is refused, and every other one may be empty.
TEST(BuilderDetails, AWorksiteHasNoLineAndAskingForOneIsRefused) {
    for (const BuildableSubCategory refused : {BuildableSubCategory::Worksite, BuildableSubCategory::WorksiteExterior,
                                               static_cast<BuildableSubCategory>(1000)}) {
        try {
            UIBuilder::ComputeSubCategoryDetails(refused);
            ADD_FAILURE() << static_cast<int>(refused) << " was accepted";
        } catch (const std::out_of_range& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("subCategorySelected"));
        }
    }
    EXPECT_EQ(UIBuilder::ComputeSubCategoryDetails(BuildableSubCategory::Stash), "");
}

// The shops' line sums what one passenger spends in each placed shop of the chosen kind: a coffee bar, a restaurant,
// counts under restaurants and not under shops, which read 0 while it stood. The line says whose sum it is, so that a 0
// with none of the kind built reads as a figure and not as one left unfilled.
TEST_F(Builder, AShopsLineSumsThePlacedShopsOfItsOwnKindOnly) {
    using enum BuildableSubCategory;
    const auto earns = [](BuildableSubCategory kind) {
        const std::string line = UIBuilder::ComputeSubCategoryDetails(kind);
        // "Each <passenger sprite> spends <money sprite>N in all at the ones you have opened": a sentence whose
        // subject is the passenger, so that a sum of none reads as what a passenger spends and not as a figure left
        // out.
        EXPECT_TRUE(line.starts_with("Each <sprite=")) << line;
        const std::size_t money = line.find("<sprite=0 ");
        if (money == std::string::npos) {
            ADD_FAILURE() << "no money in " << line;
            return -1;
        }
        const std::size_t figure = line.find('>', money) + 1;
        EXPECT_EQ(line.find(" in all at the ones you have opened", figure),
                  line.find_first_not_of("0123456789", figure))
            << line;
        EXPECT_TRUE(line.ends_with(" in all at the ones you have opened")) << line;
        return std::stoi(line.substr(figure));
    };
    const int shops = earns(Shop), restaurants = earns(Restaurant);
    ASSERT_TRUE(Spawn("coffee_kiosk", {-4, 0, 14}));
    EXPECT_EQ(earns(Shop), shops);
    EXPECT_EQ(earns(Restaurant), restaurants + 6);
    ASSERT_TRUE(Spawn("newsstand", {4, 0, 14}));
    ASSERT_TRUE(Spawn("souvenir_shop", {12, 0, 14}));
    EXPECT_EQ(earns(Shop), shops + 6 + 10);
    EXPECT_EQ(earns(Restaurant), restaurants + 6);
}

// The toilets and information, whose need shows the toilets' sign, are the terminal's own: a shop sells, so no shop
// meets that need (a pharmacy wore the toilets' glyph beside its bag).
TEST_F(Builder, NoShopMeetsTheNeedOfTheTerminalsFacilities) {
    const auto shops = Assets::LoadAllOfType<ShopInfo>();
    ASSERT_FALSE(shops.empty());
    for (const Ref<ShopInfo>& shop : shops)
        for (const Ref<PaxServiceConfig>& need : shop->PaxServices())
            EXPECT_NE(need->Id(), "facilities_pax_service") << shop->Id();
}

// The toilets, the information desk, the departures board and the cash machine all meet the passengers' need of the
// terminal's facilities, so its sign, in the passengers' bubbles and panel as on the cards of what meets it, is none of
// the signs of the tabs where those are built (two drawings of one sign share more than nine tenths of their shape):
// the departures board's card wore the toilets' sign.
TEST_F(Builder, TheFacilitiesNeedHasASignApartFromEachTabOfWhatMeetsIt) {
    const Ref<Sprite> thought = PaxThoughtTargetExtensions::GetIcon(PaxThoughtTarget::Facilities);
    const Ref<PaxServiceConfig> need = Assets::Load<PaxServiceConfig>("facilities_pax_service");
    ASSERT_TRUE(thought && need);
    EXPECT_EQ(need->GetServiceIcon(), thought);
    EXPECT_EQ(need->GetServiceBuildableIcon(), thought);
    using enum BuildableSubCategory;
    for (const BuildableSubCategory holder : {Facilities, Information, PaxService}) {
        const Ref<Sprite> tab = BuildableHelpers::GetIcon(holder);
        ASSERT_TRUE(tab) << ToString(holder);
        EXPECT_LT(ShapeOverlap(*thought, *tab), 0.9F) << ToString(holder);
    }
}

TEST_F(Builder, TheCatalogueFollowsTheLevelAndTheStash) {
    const BuilderContentManager& catalogue = *BuilderContentManager::Instance();
    EXPECT_TRUE(catalogue.Visible().Contains(Kind("fuel_depot")));
    EXPECT_FALSE(catalogue.IsConstructable(Kind("fuel_depot")));
    EXPECT_FALSE(catalogue.Visible().Contains(Kind("storeroom")));
    ASSERT_TRUE(Placer().TryStash(Spawn("jeweller", {0, 0, 14})));
    ReachLevel(4);
    EXPECT_TRUE(catalogue.IsConstructable(Kind("fuel_depot")));
    EXPECT_TRUE(catalogue.IsConstructable(Kind("jeweller")));
}

// Each short-haul or medium-haul ramp has one gate for a single boarding desk. The desk's card counts them against a
// limit, as the other desks' cards do, that leaves a desk for every such ramp the level allows, at the airport that
// may have the most of them.
TEST_F(Builder, TheSingleBoardingDesksAreCountedAgainstTheRampsThatTheLevelAllows) {
    const BuildableLevelRewardTable& table = GameData::Get().BuildableLevelingTable;
    const Ptr<BuildableLeveling> desks = table.GetLeveling("boarding_desk_simple");
    ASSERT_TRUE(desks);
    ASSERT_FALSE(desks->Unlimited);
    const auto allowed = [&](std::initializer_list<const char*> ramps, int level) {
        int count = 0;
        for (const char* id : ramps) {
            const Ptr<BuildableLeveling> ramp = table.GetLeveling(id);
            if (level >= ramp->UnlockLevel) count += ramp->GetBuildLimit(level);
        }
        return count;
    };
    const int last = PlayerLevelManager::Instance()->Settings()->MaxLevel();
    for (int level = 1; level <= last; ++level) {
        const int ramps =
            std::max(allowed({"ramp_short_haul", "ramp_medium_haul"}, level), allowed({"madeira_ramp"}, level));
        EXPECT_EQ(desks->GetBuildLimit(level), ramps) << "level " << level;
    }
}

// The level-up popup has room for six rewards and hides the rest, the raised limits of buildings last, while the
// profile lists every building that the next level unlocks: the popup must show each of those.
TEST_F(Builder, EachNewLevelShowsEveryBuildingThatItUnlocks) {
    const Ref<LevelUpPopup> popup = Assets::Load<LevelUpPopupReference>("LevelUpPopupReference")->Value();
    ASSERT_TRUE(popup);
    const BuildableLevelRewardTable& table = GameData::Get().BuildableLevelingTable;
    const int last = PlayerLevelManager::Instance()->Settings()->MaxLevel();
    for (int level = 2; level <= last; ++level) {
        ReachLevel(level);
        ASSERT_EQ(PlayerLevelManager::Instance()->CurrentLevel(), level);
        std::size_t unlocksShown = 0;
        for (const auto& item : popup->GetComponentsInChildren<LevelUpPopupItemAnimation>(Inactive::Skip))
            unlocksShown += item->GetSceneObject().Find("card/new")->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(unlocksShown, table.GetBuildableUnlocked(level, true).size()) << "level " << level;
        popup->Close();
    }
}

// After a jump of many levels each building whose limit the levels raised has one card, with the whole rise.
TEST_F(Builder, AJumpOfLevelsShowsEachRaisedLimitOnceWithItsWholeRise) {
    const Ref<LevelUpPopup> popup = Assets::Load<LevelUpPopupReference>("LevelUpPopupReference")->Value();
    ASSERT_TRUE(popup);
    ReachLevel(3);
    popup->Close();
    ReachLevel(23);
    std::map<std::string, std::vector<std::string>> raised;
    for (const auto& item : popup->GetComponentsInChildren<LevelUpPopupItemAnimation>(Inactive::Skip)) {
        const std::string amount = item->GetSceneObject().Find("card/amount")->GetComponent<Text>()->GetText();
        const std::string name = item->GetSceneObject().Find("card/Name")->GetComponent<Text>()->GetText();
        if (amount.starts_with("+")) raised[name].push_back(amount);
    }
    ASSERT_FALSE(raised.empty());
    for (const auto& [name, amounts] : raised) EXPECT_EQ(amounts.size(), 1U) << name;
    const Ptr<BuildableLeveling> desks = GameData::Get().BuildableLevelingTable.GetLeveling("boarding_desk_simple");
    const std::string rise = "+" + std::to_string(desks->GetBuildLimit(23) - desks->GetBuildLimit(3));
    EXPECT_THAT(raised[desks->Buildable->BuildableName()], testing::ElementsAre(rise));
    popup->Close();
}

// Passengers queue in a desk's lanes and walk up to them and past them on the floor beside: toilets, a departures
// board or bins bought with the view there are offered two tiles of the floor away, still near the middle of the view,
// in the passport hall as by the security gate and the check-in desk. A desk is offered beside those of its kind.
TEST_F(Builder, ANewBuildingOfTheHallKeepsOffTheDesksLanesAndTheFloorBesideThem) {
    // Two of the floor's tiles.
    constexpr float kBeside = 4;
    UIManager::Instance()->SwitchGameView();
    RunFrames(20, 0.1);
    const auto isDesk = [](const Buildable& building) {
        return dynamic_cast<const CheckInDesk*>(&building) || dynamic_cast<const SecurityGate*>(&building) ||
               dynamic_cast<const PoliceControl*>(&building) || dynamic_cast<const BoardingDesk*>(&building);
    };
    // How far its ground lies from the lanes of the nearest desk: the floor that the desk stands on, out to the entry
    // and the heads of its lines.
    const auto offTheLanes = [&](const Buildable& held) {
        const Rect ground = held.Footprint();
        float nearest = std::numeric_limits<float>::max();
        for (const Ref<Buildable>& other : Manager().Buildables()) {
            if (!other->IsInterior() || !isDesk(*other)) continue;
            const EngineEquipmentWithQueue& twin = other.As<EquipmentWithQueue>()->Twin();
            Vector2 low = other->Footprint().Min(), high = other->Footprint().Max();
            std::vector<Vector3> line{twin.EntryPoint()->Position()};
            for (const auto& head : twin.WaitingPoints()) line.push_back(head.Position());
            for (const Vector3& point : line) {
                low = glm::min(low, Vector2(point.x, point.z));
                high = glm::max(high, Vector2(point.x, point.z));
            }
            const Vector2 apart = glm::max(low - ground.Max(), ground.Min() - high);
            nearest = std::min(nearest, std::max(apart.x, apart.y));
        }
        return nearest;
    };
    struct Case {
        const char* id;
        Vector3 view;
        const char* where;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"toilets", {30, 0, 30}, "in the passport hall, beside the booth"},
             {"flight_board", {20, 0, 30}, "in the passport hall, on its other side"},
             {"recycling_bins", {-10, 0, 30}, "beside the security gate"},
             {"toilets", {-30, 0, 50}, "beside the check-in desk"},
         }) {
        PlayerCamera::Instance()->MoveCameraToTarget(test.view);
        RunFrames(20, 0.1);
        const Vector3 seen = PlayerCamera::Instance()->Rig().GroundPointAt(CameraRig::kViewportCenter);
        const Ref<Buildable> held = Take(test.id);
        ASSERT_TRUE(held) << test.id;
        EXPECT_TRUE(Placer().CanPlace().Value()) << test.id << " " << test.where;
        EXPECT_GE(offTheLanes(*held), kBeside) << test.id << " " << test.where;
        EXPECT_LT(Pathfinding::FlatDistanceTo(held->GetTransform().Position(), seen), 12.0F)
            << test.id << " " << test.where << " stays near the middle of the view";
        Placer().CancelPlacingBuildable();
        RunFrames(4, 0.1);
    }

    PlayerCamera::Instance()->MoveCameraToTarget({-10, 0, 30});
    RunFrames(20, 0.1);
    const Ref<Buildable> gate = Take("security_gate");
    ASSERT_TRUE(gate);
    EXPECT_TRUE(Placer().CanPlace().Value());
    EXPECT_LT(offTheLanes(*gate), kBeside) << "a gate stands in a row with the other";
    Placer().CancelPlacingBuildable();
}

}  // namespace
}  // namespace paxhaven
