/*
 * Runs the overlap rule on a truck fixed at the origin and a second vehicle whose place and turn
 * vary, and compares the named pairs it returns.
 */
#include <gtest/gtest.h>

#include "airport/vehicles/hook_point_rule.h"

namespace paxhaven {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(HookPoints, VehiclesAtOneAircraftMustNotStandInEachOther) {
    // A truck 2 m wide and 6 m long, and a car 2 m by 4 m, both centred on their hook points.
    const Rect truck{-1, -3, 2, 6}, car{-1, -2, 2, 4};
    // Turned 45 degrees, the car reaches (1 + 2) * 0.707 = 2.12 m sideways, so at x = 2.8 its
    // corner comes to 0.68, inside the truck's edge at 1; unturned, it would stop at 1.8.
    const struct {
        const char* what;
        ParkedVehicle second;
        bool overlaps;
    } cases[] = {
        {"side by side", {"car", {2.5F, 0, 0}, {}, car}, false},
        {"touching", {"car", {2, 0, 0}, {}, car}, false},
        {"a hand's width in", {"car", {1.8F, 0, 0}, {}, car}, true},
        {"behind it", {"car", {0, 0, -5.1F}, {}, car}, false},
        {"behind it, but turned across", {"car", {0, 0, -5.1F}, {0, 90, 0}, car}, false},
        {"turned across and nearer", {"car", {0, 0, -3.9F}, {0, 90, 0}, car}, true},
        {"beside it, turned a quarter", {"car", {2.8F, 0, 0}, {0, 45, 0}, car}, true},
        {"at the same hook point", {"trailer", {0, 0, 0}, {}, car}, false},
    };
    for (const auto& [what, second, overlaps] : cases) {
        const std::vector<ParkedVehicle> parked = {{"truck", {0, 0, 0}, {}, truck}, second};
        // The pair names the two vehicles in their order in the parked list.
        const Pairs expected = overlaps ? Pairs{{"truck", second.name}} : Pairs{};
        EXPECT_EQ(OverlappingParkedVehicles(parked), expected) << what;
    }
}

}  // namespace
}  // namespace paxhaven
