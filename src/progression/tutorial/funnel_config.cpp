#include "progression/tutorial/funnel_config.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(FTUETrigger);
REFLECT(FTUEUnlockCondition);
REFLECT(FTUECompletionEvent);
REFLECT(FTUEAutocompletionEvent);
REFLECT(FTUEAction);
REFLECT(FTUEBlockInfo, Actions, CompletionEvents);
REFLECT(FTUEFunnelInfo, Triggers, UnlockConditions, CanBeForced, ForceTriggerConditions, AutocompletionEvents, Blocks,
        FunnelType, Unskippable, FunnelsToAutoCompleteWhenSkipped);
REFLECT(FunnelManagerConfig, SkipButtonApparitionDelay, AllFunnels);
REFLECT(MandatoryFunnels, Funnels);
REFLECT(FunnelListVariable, Items);
REFLECT(FunnelReference, Id);
REFLECT(FunnelIdListVariable, List);

std::vector<std::string> FunnelIdListVariable::Items() const {
    std::vector<std::string> ids;
    for (const FunnelReference& funnel : List) ids.push_back(funnel.Id);
    return ids;
}

}  // namespace paxhaven
