/*
 * Writes a small content file of hints, runs the check over all content and compares the reported
 * faults with the options that do not fit. Four hints set an option that their kind does not take,
 * while the entry quiet sets options that suit their kinds. The test looks for each fault by line
 * and message and then counts them, so a missed fault and a false one both fail.
 */
#include <algorithm>

#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using HintBehaviours = EngineTest;

TEST_F(HintBehaviours, TheContentCheckRefusesAnOptionWrittenForAKindThatIgnoresIt) {
    // An arrow's focus defaults to true: only one written out is a fault. The inner action stands in a list of
    // another action's, as replays write them.
    WriteContent(
        "t/hints.assets.yaml",
        "type: FTUEShowHintAction\n"
        "base: { abstract: true, funnelComponent: HudContractsButton }\n"
        "quiet: { use: base, behaviours: [{ type: Arrow, direction: Left }, { type: Highlight, focus: false }] }\n"
        "arrowFocus: { use: base, behaviours: [{ type: Arrow, focus: true }] }\n"
        "highlightDirection: { use: base, behaviours: [{ type: Highlight, direction: Top }] }\n"
        "wavesAnimate:\n"
        "  use: base\n"
        "  behaviours:\n"
        "    - { type: RadarWaves, animate: false }\n"
        "replay: { type: CheckpointAction, actionsOnReload: [{ type: FTUEShowHintAction, funnelComponent: "
        "HudContractsButton, "
        "behaviours: [{ "
        "type: Arrow, focus: false }] }] }\n");
    Log::SetConsoleOutput(false);
    const std::vector<std::string> faults = CheckAllContent();
    Log::SetConsoleOutput(true);
    TakeErrors();

    const struct {
        const char* place;
        const char* fault;
    } expected[] = {
        {"t/hints.assets.yaml:4:", "a hint of the kind Arrow has no focus to set"},
        {"t/hints.assets.yaml:5:", "a hint of the kind Highlight has no direction to set"},
        {"t/hints.assets.yaml:9:", "a hint of the kind RadarWaves has no animate to set"},
        {"t/hints.assets.yaml:10:", "a hint of the kind Arrow has no focus to set"},
    };
    for (const auto& [place, fault] : expected) {
        EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& each) {
            return Contains(each, place) && Contains(each, fault);
        })) << place;
    }
    // Four and no more: neither the abstract base nor quiet may be reported. Faults in other
    // content are left out of the count.
    EXPECT_EQ(std::ranges::count_if(faults, [](const std::string& each) { return Contains(each, "t/hints"); }), 4);
}

}  // namespace
}  // namespace paxhaven
