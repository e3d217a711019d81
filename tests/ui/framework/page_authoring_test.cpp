/*
 * Checks that a list of page values with one key written twice is reported by the content check
 * and still loads, with the later entry in force.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"
#include "ui/framework/pages/page_authoring.h"

namespace paxhaven {
namespace {

using PageAuthoring = EngineTest;

TEST_F(PageAuthoring, AKeyWrittenTwiceIsRefusedAndTheLaterEntryStands) {
    WriteContent("t/page_values.assets.yaml",
                 "type: ParameterStringValueByStringKeys\n"
                 "twice: { _entries: [{ Key: size, Values: [small] }, { Key: colour, Values: [] }, "
                 "{ Key: size, Values: [large, huge] }] }\n"
                 "once: { _entries: [{ Key: size, Values: [small] }] }\n");
    Log::SetConsoleOutput(false);
    const std::vector<std::string> faults = CheckAllContent();
    Log::SetConsoleOutput(true);
    TakeErrors();
    // The repeated key must be reported once for the asset, not once for each of its two entries.
    EXPECT_EQ(
        std::ranges::count_if(
            faults, [](const std::string& fault) { return Contains(fault, "Some keys are not unique on twice."); }),
        1);
    EXPECT_FALSE(std::ranges::any_of(faults, [](const std::string& fault) { return Contains(fault, "on once."); }));

    // The asset loads in spite of the fault: size holds large and huge without small, and colour
    // keeps its empty list, so three entries leave two keys.
    const Ref<ParameterStringValueByStringKeys> twice = Assets::Load<ParameterStringValueByStringKeys>("twice");
    EXPECT_EQ(twice->Parameters().at("size"), (std::vector<std::string>{"large", "huge"}));
    EXPECT_TRUE(twice->Parameters().at("colour").empty());
    EXPECT_EQ(twice->Parameters().size(), 2U);
}

}  // namespace
}  // namespace paxhaven
