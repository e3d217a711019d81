/*
 * Checks the rules behind the airport's badges: fill ratios against thresholds, the quiet time
 * after an upgrade, and pavement wear. The first two are free functions fed with plain numbers and
 * hand-made rows, while the wear rule is asked of a component on a scene object. Several cases sit
 * right on a limit, where rounding or the order of the rows decides the answer.
 */
#include "progression/badges/airport_badges.h"

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using AirportBadges = EngineTest;

EquipmentRow Upgraded(std::vector<std::pair<int, std::int64_t>> levels) {
    EquipmentRow row;
    for (const auto& [level, time] : levels) {
        EquipmentUpgradeRow upgrade;
        upgrade.Level = level;
        upgrade.Timestamp = time;
        row.Upgrades.push_back(upgrade);
    }
    return row;
}

// In single precision 85 / 100 rounds to 0.85f itself, so "at least" holds; in double precision
// 0.85 lies just below 0.85f and would fail.
TEST_F(AirportBadges, FullAndEmptyAreMeasuredInSinglePrecisionAgainstTheirThresholds) {
    using namespace AirportBadgeRules;
    // Garbage: at least 0.85 of the capacity.
    EXPECT_GE(FillRatio(85, 100, 0), 0.85f);
    EXPECT_LT(FillRatio(84.9f, 100, 0), 0.85f);
    EXPECT_EQ(FillRatio(10, 0, 0), 0) << "no capacity, no garbage badge";
    // Meals: at most 0.15; a kitchen of no capacity counts as full.
    EXPECT_GT(FillRatio(0, 0, 1), 0.15f);
    // Fuel with what is on order: 100 held and 60 ordered of 1000 is 0.16, with 50 ordered 0.15.
    EXPECT_GT(FillRatio(100 + 60, 1000, 1), 0.15f);
    EXPECT_LE(FillRatio(100 + 50, 1000, 1), 0.15f);
}

TEST_F(AirportBadges, ARecentUpgradeSilencesTheBadgeForADay) {
    using namespace AirportBadgeRules;
    const std::int64_t now = 10 * 24 * 3600, hour = 3600;
    // Level 3 appears twice and its first row, 12 hours old, is the one that counts; b gives 25
    // hours and the empty row nothing, so the latest is 12 hours.
    const EquipmentRow a = Upgraded({{1, now - 30 * hour}, {3, now - 12 * hour}, {3, now - 2 * hour}});
    const EquipmentRow b = Upgraded({{2, now - 25 * hour}});
    const EquipmentRow none = Upgraded({});
    EXPECT_EQ(GetLastUpgrade({&a, &b, &none}), now - 12 * hour) << "the first of the highest level of each";
    EXPECT_EQ(CapacityLevel(a), 3);
    EXPECT_EQ(CapacityLevel(none), 0);
    EXPECT_TRUE(InGracePeriod(now - 12 * hour, now, 1));
    EXPECT_FALSE(InGracePeriod(now - 25 * hour, now, 1));
    EXPECT_FALSE(InGracePeriod(std::nullopt, now, 1));
}

TEST_F(AirportBadges, AWearOfExactlyAFifteenthIsAboveTheThreshold) {
    const Ref<AirportWearNotificationManager> wear =
        SceneObject::Create("Badges")->AddComponent<AirportWearNotificationManager>();
    const auto worn = [&](float runway) {
        RunwayRow row;
        row.WearPercentage = runway;
        return wear->IsWorn({TaxiwayRow{}}, {row}, {RampRow{}});
    };
    EXPECT_TRUE(worn(0.16f));
    EXPECT_FALSE(worn(0.14f));
    // 1 - 0.85f is about 0.14999998, while 0.15f is about 0.15000001.
    EXPECT_TRUE(worn(0.15f)) << "1 - 0.85 in single precision lies just below 0.15";
    EXPECT_FALSE(wear->IsWorn({}, {}, {}));
}

}  // namespace
}  // namespace paxhaven
