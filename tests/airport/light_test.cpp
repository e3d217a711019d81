#include "airport/building_test.h"
#include "airport/lighting/day_night_controller.h"
#include "engine/render/lights.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene.h"
#include "simulation/core/game_date.h"

namespace paxhaven {
namespace {

// Faro's lights go out at 06:36:00 and come on after 18:43:12.
class AirportLight : public BuildingTest {
protected:
    /// The airport's glow once the clock shows that time of today.
    static float EmissionAt(int hour, int minute, int second) {
        const DateTime today = GameDate::Current().Date().Value().Date();
        GameDate::Current().Set((today + TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second)).ToUnixSeconds());
        return ShaderValues::Global().GetFloat("_Emission");
    }
};

TEST_F(AirportLight, TheAirportIsLitFromSunsetToSunriseAndLooksEveryTenSeconds) {
    const struct {
        int hour, minute, second;
        float emission;
    } steps[] = {
        {12, 0, 0, 0},
        {0, 0, 0, 1},
        {6, 36, 0, 1},
        {6, 36, 10, 0},
        {18, 43, 10, 0},
        {18, 43, 20, 1},
        {12, 0, 0, 0},
        // Between two looks the clock may jump to the night; the airport is lit at the next look.
        {23, 0, 5, 0},
        {23, 0, 10, 1},
    };
    for (const auto& [hour, minute, second, emission] : steps)
        EXPECT_EQ(EmissionAt(hour, minute, second), emission) << hour << ":" << minute << ":" << second;
}

TEST_F(AirportLight, TheStreetLightsComeOnAtSunsetAndGoOutAtSunrise) {
    const auto unlit = [] {
        return FindObjectsOfType<Lamp>(Inactive::Include).size() - FindObjectsOfType<Lamp>().size();
    };
    EmissionAt(12, 0, 0);
    const std::size_t byDay = unlit();
    EXPECT_GT(byDay, 0U);
    EmissionAt(23, 0, 0);
    EXPECT_EQ(unlit(), 0U);
    EmissionAt(9, 0, 0);
    EXPECT_EQ(unlit(), byDay);
}

TEST_F(AirportLight, TheSunTakesItsColourOfTheHourGradually) {
    EmissionAt(12, 0, 0);
    RunFor(TimeSpan::FromSeconds(2));
    const Ref<SunLight> sun = FindObjectOfType<SunLight>();
    const Color noon = sun->GetColor();
    EmissionAt(23, 0, 0);
    RunFrames(1, 0.25);
    const Color turning = sun->GetColor();
    EXPECT_NE(turning, noon);
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(sun->GetColor().ToHex(), Color::FromHex("#56648C")->ToHex());
    EXPECT_NE(turning, sun->GetColor());
}

// A white roof in the sun takes the sun's colour and the sky's. Until the lights come on the evening warms it gold, its
// green well up with its red and above its blue: a pink one, green and blue alike well under red, read from 18:00 as a
// highlight or a fault over the whole terminal and apron.
TEST_F(AirportLight, TheEveningSunWarmsTheAirportGoldNotPink) {
    const Ref<SunLight> sun = FindObjectOfType<SunLight>();
    const struct {
        int hour, minute;
    } times[] = {{12, 0}, {16, 0}, {17, 30}, {18, 0}, {18, 20}, {18, 36}, {18, 42}};
    for (const auto& [hour, minute] : times) {
        EmissionAt(hour, minute, 0);
        RunFor(TimeSpan::FromSeconds(2));
        const Color roof = sun->GetColor() + sun->GetAtmosphere().ambient;
        EXPECT_GE(roof.g, 0.78F * roof.r) << hour << ":" << minute << " " << roof.ToHex();
        EXPECT_GE(roof.g, roof.b) << hour << ":" << minute << " " << roof.ToHex();
    }
}

TEST_F(AirportLight, ShadowsAreFullByDayFaintByNightAndFadeAtDusk) {
    const Ref<SunLight> sun = FindObjectOfType<SunLight>();
    const auto strengthAt = [&](int hour, int minute) {
        EmissionAt(hour, minute, 0);
        RunFor(TimeSpan::FromSeconds(2));
        return sun->Shine().shadowStrength;
    };
    const float morning = strengthAt(10, 0);
    const float noon = strengthAt(12, 0);
    EXPECT_GT(noon, 0.5F);
    EXPECT_NEAR(morning, noon, 1e-2F);
    const float dusk = strengthAt(19, 0);
    const float night = strengthAt(23, 0);
    EXPECT_LT(dusk, noon);
    EXPECT_GT(dusk, night);
    EXPECT_LT(night, noon * (SunConfig::kNightShadowShare + 0.1F));
}

}  // namespace
}  // namespace paxhaven
