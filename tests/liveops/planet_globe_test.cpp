/*
 * Checks the hub's globe from its coordinates up to what the player touches. Plain tests cover the
 * coordinate type, the land tints read from the content files and the conversion of places to
 * directions. The others write small prefabs, instantiate them and advance frames or simulated
 * time to exercise camera turns, taps, the sun, pin rays and card tooltips. Latitude 0, longitude
 * 0 lies along +z and longitude 90 along -x, and the expected vectors and angles below rest on
 * that.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "engine/art/model.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/hub/airport_card_view_models.h"
#include "liveops/hub/globe/geo_coordinate.h"
#include "liveops/hub/globe/planet_geometry.h"
#include "liveops/hub/globe/planet_view.h"
#include "liveops/hub/planet_hub.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

constexpr double NaN = GeoCoordinate::NaN;

// Each row pairs a setter with a value just outside its range and the exact message expected. The
// setters are held as member pointers, so one loop covers them all.
TEST(GeoCoordinates, AValueOutsideItsRangeIsRefusedWithItsMessageAndNaNPassesEverywhere) {
    const struct {
        void (GeoCoordinate::*set)(double);
        double value;
        const char* message;
    } refused[] = {
        {&GeoCoordinate::SetLatitude, 90.5, "Argument must be in range of -90 to 90"},
        {&GeoCoordinate::SetLatitude, -90.5, "Argument must be in range of -90 to 90"},
        {&GeoCoordinate::SetLongitude, 180.5, "Argument must be in range of -180 to 180"},
        {&GeoCoordinate::SetCourse, 360.5, "Argument must be in range 0 to 360"},
        {&GeoCoordinate::SetCourse, -1, "Argument must be in range 0 to 360"},
        {&GeoCoordinate::SetSpeed, -1, "Argument must be non negative"},
        {&GeoCoordinate::SetHorizontalAccuracy, -0.5, "Argument must be non negative"},
        {&GeoCoordinate::SetVerticalAccuracy, -0.5, "Argument must be non negative"},
    };
    for (const auto& [set, value, message] : refused) {
        // A new place for each row, so that no earlier value can affect the next.
        GeoCoordinate place(10, 20);
        try {
            (place.*set)(value);
            ADD_FAILURE() << value << " was taken";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), message);
        }
        // NaN stands for an unknown value, so every setter in the table has to take it.
        EXPECT_NO_THROW((place.*set)(NaN)) << message;
    }
    // The seventh argument is the course, so 400 breaks the limit of 360: the constructor checks
    // its ranges as the setters do.
    EXPECT_THROW(GeoCoordinate(0, 0, 0, 1, 1, 1, 400), std::out_of_range);

    // The arguments run latitude, longitude, altitude, horizontal accuracy, vertical accuracy,
    // speed, course. An accuracy given as 0 reads back as NaN, while the speed of 3 is kept.
    const GeoCoordinate exact(38.7, -9.1, 12, 0, 0, 3, 90);
    EXPECT_TRUE(std::isnan(exact.HorizontalAccuracy()));
    EXPECT_TRUE(std::isnan(exact.VerticalAccuracy()));
    EXPECT_EQ(exact.Speed(), 3);
    EXPECT_TRUE(std::isnan(GeoCoordinate(1, 2).Altitude()));
}

TEST(GeoCoordinates, OnlyLatitudeAndLongitudeMakeTwoEqualAndAnUnknownOneEqualsUnknown) {
    const GeoCoordinate place(37.02, -7.97);
    EXPECT_EQ(place, GeoCoordinate(37.02, -7.97, 15));
    EXPECT_EQ(place, GeoCoordinate(37.02, -7.97, 15, 5, 5, 200, 180));
    EXPECT_NE(place, GeoCoordinate(37.02, -7.96));
    // Plain doubles would differ here, as NaN never equals itself; the coordinate's own equality
    // treats two unknown latitudes as the same.
    EXPECT_EQ(GeoCoordinate(NaN, 4), GeoCoordinate(NaN, 4));
    EXPECT_NE(GeoCoordinate(NaN, 4), GeoCoordinate(NaN, 5));
    EXPECT_TRUE(GeoCoordinate().IsUnknown());
    EXPECT_TRUE(GeoCoordinate(NaN, NaN, 100).IsUnknown());
    EXPECT_FALSE(GeoCoordinate(NaN, 0).IsUnknown());

    // The hash has to agree with equality: the altitude must not count, all unknown places must
    // fall together, and so must 0 and -0.0, which compare equal. Six entries thus leave three:
    // the place, the unknown one and the origin.
    const std::unordered_set<GeoCoordinate> places{place,
                                                   GeoCoordinate(37.02, -7.97, 99),
                                                   GeoCoordinate(NaN, NaN),
                                                   GeoCoordinate::Unknown,
                                                   GeoCoordinate(0, 0),
                                                   GeoCoordinate(-0.0, 0)};
    EXPECT_EQ(places.size(), 3U);

    EXPECT_EQ(GeoCoordinate().ToText(), "Unknown");
    EXPECT_EQ(place.ToText(), "37.02, -7.97");
    EXPECT_EQ(GeoCoordinate(NaN, 0.1).ToText(), "NaN, 0.1");
}

TEST(GeoCoordinates, TheDistanceRunsAlongTheGroundAndNeedsBothPlacesKnown) {
    // One degree on a sphere of radius 6376500 m is 6376500 * pi / 180, about 111291 m, the same
    // along the equator as along a meridian.
    EXPECT_NEAR(GeoCoordinate(0, 0).GetDistanceTo(GeoCoordinate(0, 1)), 111290, 5);
    EXPECT_NEAR(GeoCoordinate(0, 0).GetDistanceTo(GeoCoordinate(1, 0)), 111290, 5);
    EXPECT_EQ(GeoCoordinate(49.45, 2.11).GetDistanceTo(GeoCoordinate(49.45, 2.11)), 0);
    // Half round the world, either way.
    EXPECT_NEAR(GeoCoordinate(0, -90).GetDistanceTo(GeoCoordinate(0, 90)), 3.14159265 * 6376500, 1);
    const GeoCoordinate faro(37.02, -7.97), beauvais(49.45, 2.11);
    // The order of the two places must not matter. The wider check below only guards against a
    // gross error, with 30 km of room around 1600 km.
    EXPECT_DOUBLE_EQ(faro.GetDistanceTo(beauvais), beauvais.GetDistanceTo(faro));
    EXPECT_NEAR(faro.GetDistanceTo(beauvais), 1600e3, 30e3);
    try {
        std::ignore = faro.GetDistanceTo(GeoCoordinate(NaN, 3));
        ADD_FAILURE() << "an unknown place had a distance";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Argument latitude or longitude is not a number");
    }
    EXPECT_THROW(std::ignore = GeoCoordinate(3, NaN).GetDistanceTo(faro), std::invalid_argument);
}

// On the globe's night side every land is lit by the hub's ambient light alone. A warm tint times a cool blue ambient
// comes out a neutral grey, and the Sahara then read as a flat dark slab, a hole in the globe rather than a desert:
// each patch but the ice keeps a colour of its own in that light, and the deserts stay warm.
TEST(PlanetModel, EveryLandButTheIceKeepsItsColourUnderTheNightSidesAmbientLight) {
    const auto hub = YamlDocument::Load(ContentFolders::Source() / "liveops/hub/PlanetHub.scene.yaml");
    // The light is found by its position in the scene: the first child of the root, then that
    // one's first child. The name check stops the test if the order of the scene changes.
    const Json& sun = hub->Root().at("children").at(0);
    ASSERT_EQ(sun.at("name"), "Sun");
    const std::optional<Color> ambient = Color::FromHex(
        sun.at("children").at(0).at("components").at("SunLight").at("_atmosphere").at("ambient").get<std::string>());
    ASSERT_TRUE(ambient);

    const auto globe = YamlDocument::Load(ContentFolders::Source() / "liveops/hub/globe.model.yaml");
    int lands = 0, deserts = 0;
    for (const Json& part : globe->Root().at("parts")) {
        if (!part.contains("use") || part.at("use").get<std::string>() != "liveops/hub/land") continue;
        ++lands;
        const std::string tint = part.at("with").at("tint").get<std::string>();
        // White is the ice. It counts as a land but is left out of the colour checks.
        if (tint == "white") continue;
        const Color day = PaletteColor(tint);
        // Ambient light multiplies the tint channel by channel, with no sunlight added.
        const Color night{day.r * ambient->r, day.g * ambient->g, day.b * ambient->b};
        const float high = std::max({night.r, night.g, night.b}), low = std::min({night.r, night.g, night.b});
        // This is the saturation: the gap between the strongest and weakest channel as a share of
        // the strongest. Channels of 0.40, 0.35 and 0.30 give 0.10 / 0.40 = 0.25 and just pass;
        // 0.40, 0.36 and 0.32 give 0.20 and fail.
        EXPECT_GE((high - low) / high, 0.25F) << part.at("with").dump() << " is tinted " << tint << " by night";
        if (tint == "desert") {
            ++deserts;
            EXPECT_GT(night.r, night.g) << "a desert by night";
            EXPECT_GT(night.g, night.b) << "a desert by night";
        }
    }
    // Without these minimums the test would pass with nothing checked if the parts or the tint
    // were renamed.
    EXPECT_GE(lands, 40);
    EXPECT_GE(deserts, 5);
}

TEST(PlanetGeometry, ARotationOnTheSphereLooksOutThroughThePlaceWithItsUpTowardsTheOther) {
    // A centre away from the origin, so that a rotation that wrongly took it into account would
    // miss the expected directions.
    const Vector3 centre{5, -2, 1};
    const struct {
        GeoCoordinate from, towards;
        Vector3 forward, up;
    } cases[] = {
        {GeoCoordinate(0, 0), GeoCoordinate(10, 0), {0, 0, 1}, {0, 1, 0}},
        {GeoCoordinate(0, 90), GeoCoordinate(0, 100), {-1, 0, 0}, {0, 0, -1}},
        {GeoCoordinate(0, 0), GeoCoordinate(-5, 0), {0, 0, 1}, {0, -1, 0}},
    };
    // Forward is the direction from the centre out through the first place, and up is the way
    // along the surface to the second. From longitude 90, at -x, going on to longitude 100 heads
    // for longitude 180, at -z, hence the up of the second row.
    for (const auto& [from, towards, forward, up] : cases) {
        const Quaternion rotation = PlanetGeometryUtils::GetRotationOnSphere(from, towards, 3, centre);
        EXPECT_NEAR(glm::length(rotation * kForward - forward), 0, 1e-4F) << from.ToText();
        EXPECT_NEAR(glm::length(rotation * kUp - up), 0, 1e-4F) << from.ToText();
    }
    // The 2 and the 10 multiply to a distance of 20 from the centre, on the -x side for longitude
    // 90.
    EXPECT_NEAR(glm::length(PlanetGeometryUtils::ToCartesian(GeoCoordinate(0, 90), 2, 10) - Vector3(-20, 0, 0)), 0,
                1e-4F);
}

using PlanetTurns = EngineTest;

// A turn to a place ends facing it, wherever it lies: latitude 0, longitude 180 included, where the pivot ends with no
// rotation at all.
TEST_F(PlanetTurns, ATurnToAPlaceEndsFacingItWhereverItLies) {
    WriteContent("test/pivot.prefab.yaml", R"(
rotation: [32, 180, 0]
components: { PlanetCameraRotation: { _controllerConfig: HubPlanetControllerConfig } }
)");
    const Ref<PlanetCameraRotation> pivot = Instantiate(Assets::Load<PlanetCameraRotation>("test/pivot"));
    RunFrames(1);
    // The turns follow one another on the same pivot, so each starts where the last ended. The yaw
    // is 180 minus the longitude: longitude 180 gives 0, and longitude 40 gives 140.
    for (const Vector2& place : {Vector2(20, -8), Vector2(0, 180), Vector2(-15, 40)}) {
        pivot->GoToRotationWithEarthCoordinates(place.x, place.y);
        EXPECT_TRUE(pivot->IsTurning()) << place.x << ", " << place.y;
        // Has to outlast the turn time of the controller's config, or the pivot would still be
        // turning at the next check.
        RunFor(TimeSpan::FromSeconds(2));
        EXPECT_FALSE(pivot->IsTurning());
        // Measures the angle between the two rotations, so that different Euler angles for the
        // same rotation make no difference.
        EXPECT_LT(Angle(pivot->GetTransform().LocalRotation(), FromEuler({place.x, 180 - place.y, 0})), 0.01F)
            << place.x << ", " << place.y;
        EXPECT_EQ(pivot->Angles(), Vector2(place.x, 180 - place.y));
    }
}

// Builds a globe of radius 20.2 at the origin with a camera 60 units away, and collects each place
// raised by the shared tap event. The raycaster finds the globe through its layer, its tag and its
// collider.
class PlanetTaps : public EngineTest {
protected:
    PlanetTaps() {
        WriteContent("test/globe.prefab.yaml", R"(
components:
  InputsProcessor: {}
  PlanetClickRaycaster: { _coordinateTapReactiveEvent: HubPlanetCoordinateTap, _camera: $camera }
children:
  - { name: Camera, id: camera, position: [0, 0, -60], components: { Camera: {} } }
  - { name: Globe, id: globe, layer: Planet, tag: PlanetRaycasterReceiver,
      components: { SphereCollider: { _center: [0, 0, 0], _radius: 20.2 } } }
)");
        WriteContent("test/sun.prefab.yaml",
                     "components: { PlanetSunRotator: { _sunRefreshRate: HubSunRefreshRate } }");
        Assets::Load<PlanetCoordinateTapReactiveEvent>("HubPlanetCoordinateTap")
            ->OnRaise()
            .Subscribe([this](const GeoCoordinate& place) { taps.push_back(place); })
            .Detach();
    }

    std::vector<GeoCoordinate> taps;
};

TEST_F(PlanetTaps, ATapOnTheGlobeGivesThePlaceUnderItAndOnlyTheTaggedColliderCounts) {
    const Ref<PlanetClickRaycaster> raycaster = Instantiate(Assets::Load<PlanetClickRaycaster>("test/globe"));
    // The camera looks down its z axis at the globe from 60 units away, on the equator at longitude 180.
    Transform& camera = raycaster->GetSceneObject().Find("Camera")->GetTransform();
    const Vector2 centre = Vector2(Screen::Size()) / 2.0F;
    raycaster->PerformRaycast(centre);
    ASSERT_EQ(taps.size(), 1U);
    EXPECT_NEAR(taps[0].Latitude(), 0, 1e-3);
    // Longitudes 180 and -180 are the same meridian, and rounding may give either.
    EXPECT_NEAR(std::abs(taps[0].Longitude()), 180, 1e-3);
    EXPECT_TRUE(std::isnan(taps[0].Altitude()));

    // Beside the globe, nothing is touched.
    raycaster->PerformRaycast({0, 0});
    EXPECT_EQ(taps.size(), 1U);

    // Beyond its reach, neither.
    camera.SetPosition({0, 0, -130});
    // The near side of the globe is now 130 - 20.2 = 109.8 units away, against 39.8 before, so the
    // raycaster's reach lies between the two.
    raycaster->PerformRaycast(centre);
    EXPECT_EQ(taps.size(), 1U);

    // Going back first shows that distance alone caused the miss, and leaves the tag as the only
    // difference in the next one.
    camera.SetPosition({0, 0, -60});
    raycaster->PerformRaycast(centre);
    EXPECT_EQ(taps.size(), 2U);
    // The collider stays in place on its layer; only its tag no longer matches.
    raycaster->GetSceneObject().Find("Globe")->SetTag("Untagged");
    raycaster->PerformRaycast(centre);
    EXPECT_EQ(taps.size(), 2U);
}

TEST_F(PlanetTaps, TheSunsPivotTurnsWithTheTimeOfDayAtItsRefreshRate) {
    // The clock starts at 09:00 UTC.
    const Ref<SceneObject> sun = Instantiate(Assets::Load<SceneObject>("test/sun"));
    RunFrames(1);
    // The pivot turns 360 degrees in 24 hours, or 15 an hour, so 09:00 gives 9 * 15 = 135.
    EXPECT_NEAR(sun->GetTransform().LocalEulerAngles().y, 135, 1e-3F);
    // Four seconds are worth about 0.017 degrees, well above the tolerance, so a sun that moved on
    // every frame would fail here.
    RunFor(TimeSpan::FromSeconds(4), 0.5);
    EXPECT_NEAR(sun->GetTransform().LocalEulerAngles().y, 135, 1e-3F);
    // With the four seconds before, a full minute has passed: 15 / 60 = 0.25 degrees more.
    RunFor(TimeSpan::FromSeconds(56), 0.5);
    EXPECT_NEAR(sun->GetTransform().LocalEulerAngles().y, 135.25F, 1e-3F);
}

using PinRays = EngineTest;

TEST_F(PinRays, ARayFindsThePinOfTheNearestBodyOnThePinsLayersAndNothingBehindABareOne) {
    // Makes a body as the pins are built: the pin sits on the root, while the collider and the
    // layer are on a child. The search therefore has to go from the collider it hits up to the pin
    // above it.
    const auto body = [](const char* name, float z, bool pin, const char* layer) {
        const Ref<SceneObject> root = SceneObject::Create(name);
        if (pin) root->AddComponent<AirportPin>();
        const Ref<SceneObject> child = SceneObject::Create("Body", *root);
        child->GetTransform().SetPosition({0, 0, z});
        child->SetLayer(Layer(layer));
        child->AddComponent<SphereCollider>();
        return root;
    };
    const Ref<SceneObject> near = body("Near", 5, true, "AirportPin"), far = body("Far", 10, true, "AirportPin");
    // This one is nearest and has a pin, so only its layer keeps it from being found.
    body("Cloud", 3, true, "Default");
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(AirportsPinsUtility::Find<AirportPin>(ray, Layer("AirportPin"), 100), near->GetComponent<AirportPin>());
    // The same ray with a reach of 3 stops short of the nearest pin's body at 5.
    EXPECT_FALSE(AirportsPinsUtility::Find<AirportPin>(ray, Layer("AirportPin"), 3));
    // Switching off the root takes its child's collider out of the ray's way as well, so the next
    // body is found.
    near->SetActive(false);
    EXPECT_EQ(AirportsPinsUtility::Find<AirportPin>(ray, Layer("AirportPin"), 100), far->GetComponent<AirportPin>());
    // A bare body in front hides the pin behind it.
    body("Bare", 7, false, "AirportPin");
    // The bare body at 7 stands before the far pin at 10. The search takes the first hit on the
    // layer and finds no pin there, and must not go on to the next.
    EXPECT_FALSE(AirportsPinsUtility::Find<AirportPin>(ray, Layer("AirportPin"), 100));
}

using CardPanels = EngineTest;

TEST_F(CardPanels, AnUnlockedCardsPanelsHoldTooltipsThatFollowTheCardsOwnStreamsAndAreRebuiltWithIt) {
    // The card has a model holder of its own, and so has each panel. The test sets a model on the
    // card only, and the panels' views fill their own holders from it.
    WriteContent("test/card.prefab.yaml", R"(
components: { ModelHolder: {} }
children:
  - name: Figures
    components: { ModelHolder: {}, AirportUnlockedOverviewView: { _depth: 1 } }
  - name: Month
    components: { ModelHolder: {}, AirportUnlockedFinancesView: { _depth: 1 } }
)");
    const Ref<ModelHolder> card = Instantiate(Assets::Load<ModelHolder>("test/card"));
    // The test keeps both streams outside the model, so that every card shown shares them and
    // values can be pushed by hand.
    Subject<Ptr<HubAirportModelOverviewDetails>> overview;
    Subject<Ptr<HubAirportModelFinancesDetails>> finances;
    const auto showCard = [&] {
        auto model = Make<AirportUnlockedViewModel>();
        model->OverviewDetailsAirport = overview;
        model->FinanceDetailsAirport = finances;
        card->SetModel(AnyModel(model));
    };
    // Gives the tooltip of the model that a panel holds now, or null if that model carries none.
    const auto tooltipOf = [&](const char* panel) {
        const auto container =
            card->GetSceneObject().Find(panel)->GetComponent<ModelHolder>()->Model().As<ITooltipContainer>();
        return container ? container->Tooltip : nullptr;
    };

    showCard();
    const auto overviewTooltip =
        std::dynamic_pointer_cast<AirportUnlockedOverviewTooltipViewModel>(tooltipOf("Figures"));
    const auto financesTooltip = std::dynamic_pointer_cast<AirportUnlockedFinancesTooltipViewModel>(tooltipOf("Month"));
    // A cast to the wrong tooltip type gives null, so this checks both the presence and the type
    // before they are used.
    ASSERT_TRUE(overviewTooltip && financesTooltip);
    EXPECT_EQ(overviewTooltip->TooltipElement, BoxedEnum(TooltipType::PlanetHubUnlockedAirportOverview));
    EXPECT_EQ(financesTooltip->TooltipElement, BoxedEnum(TooltipType::PlanetHubUnlockedAirportFinances));

    // Neither start value is one that gets pushed, so the checks below pass only if the values
    // came through the tooltips.
    std::int64_t pax = -1, benefit = -1;
    overviewTooltip->OverviewDetailsAirport.Subscribe([&](const auto& details) { pax = details->Pax; }).Detach();
    financesTooltip->FinanceDetailsAirport.Subscribe([&](const auto& details) { benefit = details->BenefitLoss; })
        .Detach();
    // Pushed after the tooltips were made and subscribed to, which shows that they follow the
    // card's streams and do not hold a copy of the values.
    overview.OnNext(Make<HubAirportModelOverviewDetails>(HubAirportModelOverviewDetails{.Pax = 41}));
    finances.OnNext(Make<HubAirportModelFinancesDetails>(HubAirportModelFinancesDetails{.BenefitLoss = -300}));
    EXPECT_EQ(pax, 41);
    EXPECT_EQ(benefit, -300);

    // A new model over the same streams still has to give new tooltips. The old ones are held by
    // this test, so a new one cannot share their address and the comparison of pointers is
    // reliable.
    showCard();
    EXPECT_NE(tooltipOf("Figures"), overviewTooltip);
    EXPECT_NE(tooltipOf("Month"), financesTooltip);
}

}  // namespace
}  // namespace paxhaven
