/*
 * Checks two static predicates of the tutorial's triggers on plain values, with no fixture, save
 * or scene behind them. HasServices weighs a contract's service flags against a wanted set by one
 * of three comparisons, and IsValidUprade weighs a vehicle level against a bound. The expectations
 * pin the edges, where a set is empty or a level equals its bound.
 */
#include "progression/tutorial/guidance_triggers.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

using Comparison = ContractTypeInShopTrigger::ServiceComparison;

TEST(GuidanceTriggers, AContractInTheShopPassesByTheServicesItNeeds) {
    const auto flags = [](std::initializer_list<ServiceType> types) {
        int all = 0;
        for (const ServiceType type : types) all |= static_cast<int>(type);
        return static_cast<ServiceType>(all);
    };
    const ServiceType fuelAndCatering = flags({ServiceType::Fuel, ServiceType::Catering});
    struct Case {
        ServiceType needs, wanted;
        Comparison comparison;
        bool passes;
    };
    // ContainsAll tolerates extra services, so three needed against two wanted pass. With nothing
    // wanted, AtLeastOne fails for lack of a shared flag, while ContainsAll has nothing left to
    // miss.
    for (const Case& each : {
             Case{flags({ServiceType::Fuel, ServiceType::Catering, ServiceType::Luggage}), fuelAndCatering,
                  Comparison::ContainsAll, true},
             Case{ServiceType::Fuel, fuelAndCatering, Comparison::ContainsAll, false},
             Case{ServiceType::Fuel, fuelAndCatering, Comparison::AtLeastOne, true},
             Case{ServiceType::Luggage, fuelAndCatering, Comparison::AtLeastOne, false},
             Case{ServiceType::Fuel, ServiceType::None, Comparison::AtLeastOne, false},
             Case{ServiceType::None, ServiceType::None, Comparison::ContainsAll, true},
             Case{ServiceType::None, fuelAndCatering, Comparison::Ignore, true},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.needs) << " " << static_cast<int>(each.wanted) << " "
                                        << static_cast<int>(each.comparison));
        EXPECT_EQ(ContractTypeInShopTrigger::HasServices(each.needs, each.wanted, each.comparison), each.passes);
    }
    // Fuel against Fuel would pass by ContainsAll or AtLeastOne, so an unknown comparison has to
    // throw rather than fall through to an answer.
    EXPECT_THROW(ContractTypeInShopTrigger::HasServices(ServiceType::Fuel, ServiceType::Fuel, Comparison(7)),
                 std::out_of_range);
}

TEST(GuidanceTriggers, AVehicleLevelAtMostOneHoldsUntilTheLevelReachesTwo) {
    for (int current : {0, 1, 2})
        EXPECT_EQ(ServiceVehicleLevelUnlockCondition::IsValidUprade(current, UpgradeLevelMode::LowerOrEqual, 1),
                  current <= 1);
    EXPECT_TRUE(ServiceVehicleLevelUnlockCondition::IsValidUprade(3, UpgradeLevelMode::HigherOrEqual, 3));
}

}  // namespace
}  // namespace paxhaven
