/*
 * Writes small YAML assets, loads them as daily reward settings or as a DurevAdUzudiConfig, and
 * compares the verdict of their own content check with the expected one. Both tests run a table of
 * cases through one shared helper, which takes a logged error as a refusal. In the calendar table
 * a refused row changes one argument of the accepted first row, so a wrong verdict points at a
 * single rule.
 */
#include "app/config/settings/progression_settings.h"
#include "engine/assets/assets.h"
#include "engine/reflect/contexts.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class CalendarContent : public EngineTest {
protected:
    /// True when the content check passes the asset.
    template <class Config>
    bool Sound(const std::string& name, const std::string& yaml) {
        WriteContent("t/" + name + ".asset.yaml", "type: " + std::string(TypeOf<Config>().Name()) + "\n" + yaml);
        const Ref<Config> config = Assets::Load<Config>("t/" + name);
        // A config that fails to load returns false as a refused one does; this expectation keeps
        // a typing slip in the YAML from passing as an expected refusal.
        EXPECT_TRUE(config) << name;
        if (!config) return false;
        ContentCheck check(name);
        static_cast<const Object&>(*config).CheckContent(check);
        // The check's findings arrive as logged errors, and taking them leaves none behind for the
        // next case.
        return TakeErrors().empty();
    }
};

constexpr char kDay[] = "{ rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 500 } }";

std::string Calendars(const std::string& firstDay, const std::string& layout = "[1, 0]", bool may = true) {
    std::string yaml = "_christmasCalendarSetups: [{ type: ChristmasCalendarInfo, _rewards: " + layout + " }]\n";
    for (const char* list : {"welcome", "streak", "january", "february", "march", "april", "may", "june", "july",
                             "august", "september", "october", "november"}) {
        // The string_view makes this compare text instead of pointers. With may false, May alone
        // becomes an empty list: "_mayRewards: []".
        yaml += fmt::format("_{}Rewards: [{}]\n", list, may || list != std::string_view("may") ? kDay : "");
    }
    // December has two days, so a sound layout places the indexes 0 and 1 once each: "[0]" leaves
    // one out, and "[1, 2]" points past the end.
    return yaml + fmt::format("_decemberRewards: [{}, {}]\n", firstDay, kDay);
}

TEST_F(CalendarContent, EveryDayHoldsAGiftThatCanBeShown) {
    const std::pair<std::string, bool> cases[] = {
        {Calendars(kDay), true},
        {Calendars("{ rewardType: Experience, experienceReward: { amount: 20 } }"), true},
        {Calendars("{ rewardType: Currency }"), false},
        {Calendars("{ rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 0 } }"), false},
        {Calendars("{ rewardType: Consumable, consumableReward: { assetReward: AutoPlanningToken, amount: 1 } }"),
         false},
        {Calendars(kDay, "[0]"), false},
        {Calendars(kDay, "[0, 0, 2]"), false},
        {Calendars(kDay, "[1, 2]"), false},
        {Calendars(kDay, "[1, 0]", false), false},
    };
    int index = 0;
    for (const auto& [yaml, sound] : cases) {
        EXPECT_EQ(Sound<DailyRewardSettings>(fmt::format("calendars_{}", index++), yaml), sound) << yaml;
    }
}

TEST_F(CalendarContent, TheTrustTrackStartsAboveNothingAndShowsEachReward) {
    const auto step = [](const std::string& id, int required, const std::string& reward) {
        // Doubled braces are fmt's escape for the literal ones of the YAML map.
        return fmt::format("  - {{ id: {}, requiredGlobalRelationship: {}, reward: {} }}\n", id, required, reward);
    };
    const std::string vehicle = "{ rewardType: Vehicle, vehicleReward: { assetReward: stair_truck_info, amount: 1 } }";
    const std::pair<std::string, bool> cases[] = {
        {step("a", 10, kDay) + step("b", 20, vehicle), true},
        {step("a", 0, kDay), false},
        {step("a", 10, kDay) + step("a", 20, kDay), false},
        {step("a", 10, "{ rewardType: Worksite }"), false},
    };
    int index = 0;
    for (const auto& [yaml, sound] : cases) {
        EXPECT_EQ(Sound<DurevAdUzudiConfig>(fmt::format("track_{}", index++), "_rewards:\n" + yaml), sound) << yaml;
    }
}

}  // namespace
}  // namespace paxhaven
