/*
 * Registers the tutorial assets with the reflection system and checks blocks and funnels for
 * content that could not run. Each check reports through ContentCheck under the field at fault,
 * and the later checks still run after an earlier one has reported.
 */
#include "progression/tutorial/funnel_config.h"

#include <set>

#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(FTUETrigger);
REFLECT(FTUEUnlockCondition);
REFLECT(FTUECompletionEvent);
REFLECT(FTUEAutocompletionEvent);
REFLECT(FTUEAction);
REFLECT(FTUEBlockInfo, Actions, CompletionEvents);
REFLECT(FTUEFunnelInfo, Triggers, UnlockConditions, CanBeForced, ForceTriggerConditions, AutocompletionEvents, Blocks,
        FunnelType, Unskippable, OPTIONAL(RestAfter), FunnelsToAutoCompleteWhenSkipped);
REFLECT(FunnelManagerConfig, SkipButtonApparitionDelay, RestAfterSkip, AllFunnels);
REFLECT(MandatoryFunnels, Funnels);
REFLECT(FunnelListVariable, Items);
REFLECT(FunnelReference, Id);
REFLECT(FunnelIdListVariable, List);

namespace {

// Reports an empty entry by its place, counted from zero: with the second of three triggers empty,
// the message reads "Trigger 1 does not exist".
template <class Item>
void RequireEach(const ContentCheck& check, const std::vector<Ref<Item>>& items, std::string_view what) {
    for (std::size_t index = 0; index < items.size(); ++index)
        check.Require(static_cast<bool>(items[index]), fmt::format("{} {} does not exist", what, index));
}

}  // namespace

void FTUEBlockInfo::CheckContent(ContentCheck& check) const {
    // FunnelManager::Initialize looks the saved block up by this id, so a block without one could
    // not be resumed.
    check.Require(!Id().empty(), "A block needs an id, by which its checkpoint names it");
    RequireEach(check, Actions, "Action");
    RequireEach(check, CompletionEvents, "Completion event");
}

void FTUEFunnelInfo::CheckContent(ContentCheck& check) const {
    check.Require(!Id().empty(), "A funnel needs an id");
    RequireEach(check.InField("Triggers"), Triggers, "Trigger");
    RequireEach(check.InField("UnlockConditions"), UnlockConditions, "Condition");
    RequireEach(check.InField("ForceTriggerConditions"), ForceTriggerConditions, "Condition");
    RequireEach(check.InField("AutocompletionEvents"), AutocompletionEvents, "Event");
    RequireEach(check.InField("FunnelsToAutoCompleteWhenSkipped"), FunnelsToAutoCompleteWhenSkipped, "Funnel");
    // Forcing a funnel first brings the game where its first trigger would have found it.
    check.Require(!CanBeForced || ForceTriggerConditions.empty() || !Triggers.empty(),
                  "A funnel that can be forced needs a trigger");
    // Triggering a funnel runs block 0 without asking whether there is one.
    check.Require(!Blocks.empty(), "A funnel needs a block");
    const ContentCheck blocks = check.InField("Blocks");
    RequireEach(blocks, Blocks, "Block");
    std::set<std::string> ids;
    for (const Ref<FTUEBlockInfo>& block : Blocks) {
        // An empty entry was reported just above, and a block without an id is reported by its own
        // check; taking them in here would add a misleading duplicate.
        if (!block || block->Id().empty()) continue;
        // The insertion fails at the second block of the same id, so of three blocks with one id,
        // two are reported.
        blocks.Require(ids.insert(block->Id()).second,
                       fmt::format("Two blocks are called {}: a checkpoint could not tell them apart", block->Id()));
    }
}

// Keeps the order and the duplicates of the list, which is the order the funnels are made in.
std::vector<std::string> FunnelIdListVariable::Items() const {
    std::vector<std::string> ids;
    for (const FunnelReference& funnel : List) ids.push_back(funnel.Id);
    return ids;
}

}  // namespace paxhaven
